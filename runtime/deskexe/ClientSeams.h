#pragma once
// What desk.exe asks of this PC that a test cannot arrange: its addresses, its display
// modes, which shell it has. The defaults ask the running system.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace client {

struct ClientSeams {
    std::function<std::vector<std::string>()> localAddresses;
    std::function<std::vector<std::string>()> displayModes;    // as sys::DisplayModeTexts
    std::function<std::string()> currentDisplayMode;           // as sys::CurrentDisplayModeText
    std::function<bool(const std::string&)> switchDisplayMode; // as sys::SwitchPrimaryDisplay
    bool onWow64 = false;                                      // the shell's chain, as sys::IsWow64
    // Between two attempts of the icon layout: the shell places its icons late after logon.
    DWORD layoutPauseMs = 3000;
};

// The running system's answers.
ClientSeams SystemSeams();

} // namespace client
