#pragma once
// The updater's application object: one run of the update, then the program ends.
#include "framework/WinApp.h"

namespace updater {

class CDeskUpdateApp : public fw::CWinAppEx {
public:
    // Runs the update for the addresses on the command line; always FALSE, which ends the
    // updater without a message loop.
    BOOL InitInstance() override;
};

} // namespace updater
