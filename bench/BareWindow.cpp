// The platform's floor for the window benchmark: a program that only creates a top-level
// window of the main window's size, shows it and paints its empty client area, and ends
// when the window is closed. It imports kernel32 and user32 and nothing else of ours.
#include "BareFrame.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    HWND frame = bench::CreateBareFrame(instance, "bare window");
    return frame ? bench::RunBareFrame(frame, show) : 1;
}
