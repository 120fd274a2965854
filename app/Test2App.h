#pragma once
// The application object: chooses between the wallpaper-centre mode, in which the desktop
// runtime's windows live in this process, and the configuration program.
#include "framework/WinApp.h"

namespace app {

class CTest2App : public fw::CWinAppEx {
public:
    // TRUE only in the wallpaper-centre mode once the runtime was started; the program
    // then runs its message loop until the runtime posts the quit message. In the
    // configuration mode FALSE once the main window has closed, which ends the program.
    BOOL InitInstance() override;

private:
    BOOL RunConfiguration();
};

// The switch that selects the wallpaper-centre mode; matched anywhere in the command
// line, letter case included.
inline constexpr char kPaperCenterSwitch[] = "/papercenter";

} // namespace app
