#pragma once
// Every message box of the program goes through ShowMessageBox, so that tests can answer
// it from a script and see what it asked.
#include <windows.h>

#include <functional>
#include <string>

namespace fw {

struct MessageBoxRequest {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type; // MB_* flags: buttons | icon
};

// Shows a message box (MessageBoxA) and returns the button pressed (IDYES, IDOK, ...).
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);

// A test installs a script; while one is installed no box is shown and the script's answer
// is returned instead. An empty function restores the real message box.
using MessageBoxScript = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxScript(MessageBoxScript script);

} // namespace fw
