#pragma once
// The system's message boxes as another process sees them: a "#32770" dialog whose text
// is the static control 0xFFFF, with an icon control and push buttons.
#include <windows.h>

#include <string>

#include "tools/ui_driver/Options.h"

namespace uidriver {

struct BoxInfo {
    HWND box = nullptr;
    HWND owner = nullptr;
    std::string icon;     // as IdentifyIcon names it
    std::string buttons;  // the shown buttons, e.g. "yes,no" or "ok"
    std::string text;
};

// A visible message box (a dialog of nothing but texts, an icon and standard buttons) with
// this caption ("*": any caption), of the process `options.processId` unless 0, owned by
// `owner` unless null.
HWND FindBox(const std::string& caption, HWND owner, const Options& options);

BoxInfo DescribeBox(HWND box, const Options& options);

// Presses a shown button ("ok", "cancel", "yes", "no", "abort", "retry", "ignore",
// "tryagain", "continue", "help" or its id) and waits for the box to close.
void AnswerBox(HWND box, const std::string& button, const Options& options);

} // namespace uidriver
