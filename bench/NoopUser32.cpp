// A Windows program that asks user32 one question and ends: what every program with a
// window-system call pays under Wine before its first line, desk.exe included.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return GetSystemMetrics(SM_CXSCREEN) < 0;
}
