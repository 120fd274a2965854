#pragma once
// The window of the benchmark's floor programs: a top-level window of about the main
// window's size at 96 dpi that paints only its empty client area, and ends the program's
// message loop when it is closed.
#include <windows.h>

namespace bench {

// Registers the window's class and makes the window, hidden; null when either failed.
HWND CreateBareFrame(HINSTANCE instance, const char* caption);
// Shows and paints the window, then runs the message loop until it is closed.
int RunBareFrame(HWND frame, int show);

} // namespace bench
