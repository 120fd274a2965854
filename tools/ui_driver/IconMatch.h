#pragma once
// Which standard icon a message box shows. Icon handles belong to the process that loaded
// them, so the icon is told by its pixels: the icon control as it appears on screen is
// compared with each standard icon drawn here over the same background.
#include <windows.h>

#include <string>

#include "tools/ui_driver/Options.h"

namespace uidriver {

// "question", "exclamation", "error", "information", "none" (no icon shown) or "unknown"
// (an icon that matches none of them by the end of the timeout).
std::string IdentifyIcon(HWND iconControl, const Options& options);

} // namespace uidriver
