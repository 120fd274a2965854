#pragma once
// The update step of the configuration mode's start-up: learn of newer product files while
// the main window is made, then ask the operator, and hand over to the updater.
#include <string>
#include <vector>

#include "update/UpdateCheck.h"

namespace app {

enum class StartupUpdateResult {
    kNothingToUpdate = 0, // start-up continues
    kDeclined = 1,        // the operator answered no; start-up continues
    kEndProcess,          // the updater was started, or is missing: end with exit code 0
};

// The check starts with the object, on a thread of its own. Finish, on the user-interface
// thread, waits for its answer and then says what the operator is to see, in this order:
// the network error, the update question, the missing updater. It never ends the process
// itself, so that everything it does can be observed in-process; on kEndProcess the
// caller ends the process with exit code 0.
class StartupUpdate {
public:
    StartupUpdate();
    // Called once.
    StartupUpdateResult Finish();

private:
    update::PendingCheck check_;
};

// Starts the copy of the updater in the update directory with `addresses`, or says that the
// updater is missing; kEndProcess either way.
StartupUpdateResult HandOverToUpdater(const std::vector<std::string>& addresses);

} // namespace app
