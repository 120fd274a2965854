#pragma once
// The update step of the configuration mode's start-up: learn of newer product files, ask
// the operator, and hand over to the updater.
#include <string>
#include <vector>

namespace app {

enum class StartupUpdateResult {
    kNothingToUpdate = 0, // start-up continues
    kDeclined = 1,        // the operator answered no; start-up continues
    kEndProcess,          // the updater was started, or is missing: end with exit code 0
};

// Runs the step. It never ends the process itself, so that everything it does can be
// observed in-process; on kEndProcess the caller ends the process with exit code 0.
StartupUpdateResult RunStartupUpdate();

// Starts the copy of the updater in the update directory with `addresses`, or says that the
// updater is missing; kEndProcess either way.
StartupUpdateResult HandOverToUpdater(const std::vector<std::string>& addresses);

} // namespace app
