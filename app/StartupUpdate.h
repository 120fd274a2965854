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
// thread, waits for its answer and says what the operator is to see: the network error,
// then the update question. On kEndProcess (the operator accepted) HandOver starts the
// updater, or says it is missing, once the main window is gone: the updater starts right
// before the program ends, as it waits for that end. Neither ends the process itself, so
// that everything they do can be observed in-process; the caller then ends the process
// with exit code 0.
class StartupUpdate {
public:
    StartupUpdate();
    // Called once.
    StartupUpdateResult Finish();
    // kEndProcess either way.
    StartupUpdateResult HandOver();

private:
    update::PendingCheck check_;
    std::vector<std::string> accepted_; // the addresses of the accepted update
};

// Starts the copy of the updater in the update directory with `addresses`, or says that the
// updater is missing; kEndProcess either way.
StartupUpdateResult HandOverToUpdater(const std::vector<std::string>& addresses);

} // namespace app
