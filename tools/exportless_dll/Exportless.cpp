// A library that loads but exports nothing: tests copy it as desk.dll to stand for a
// runtime that lacks its exports.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
