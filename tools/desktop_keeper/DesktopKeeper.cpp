// Keeps the display's desktop in use for a whole test run, and so its desktop process
// alive. Under Wine that process ends about a second after the last program on the
// desktop has ended, and the next program that needs the desktop starts it again with
// its own standard handles: when that program is a test, the desktop process holds the
// test's output pipe open and ctest waits for it. Shows nothing; ends when it is ended.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Taking the desktop window makes this thread one of the desktop's.
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
