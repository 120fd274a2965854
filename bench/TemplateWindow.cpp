// What the main window costs the platform by itself: the program's own main window
// template, with its menu, banner and common controls and the program's manifest, created
// and shown by the dialog manager as the program does it, with nothing of the program
// around it (no settings read, no list filled, no update check). The window benchmark
// starts it beside the bare window and the program; it ends when the window is closed.
#include <windows.h>

#include <commctrl.h>

#include "resources/ResourceIds.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The template is not visible by itself, as the program's window shows once
        // start-up lets it.
        ShowWindow(dialog, SW_SHOWNORMAL);
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The classes the program registers at start.
    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    InitCommonControlsEx(&controls);
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MAIN_WINDOW), nullptr, &DialogProc, 0);
    return 0;
}
