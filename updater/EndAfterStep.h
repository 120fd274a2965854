#pragma once
// For the tests of an updater ended at the worst moment: with the environment variable
// DESKUPDATE_END_AFTER naming a step of the file replacement ("journal", "backup N",
// "move N", "clean-up"; see FileSwap.h), the updater ends itself at once after that step,
// as a kill would end it.
namespace updater {

void EndAfterStepNamedInEnvironment();

} // namespace updater
