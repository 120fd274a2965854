#pragma once
// The first step of the configuration mode's start-up, before the update check: a renewal
// of the product files that the updater did not finish (it was ended while it replaced
// them) is handed to the updater, which completes it; this program cannot replace its own
// file while it runs.
#include "app/StartupUpdate.h"

namespace app {

// kEndProcess when an unfinished renewal was handed over (or the updater is missing);
// otherwise removes the downloads that no renewal uses and gives kNothingToUpdate.
StartupUpdateResult HandOverUnfinishedRenewal();

} // namespace app
