// What the main window costs the platform by itself: the program's own main window
// template, with its menu, drawn labels and common controls and the program's manifest,
// made by the framework's dialog as the program makes it, with nothing of the program
// around it (no settings read, no list filled, no update check). The window benchmark
// starts it beside the bare window and the program; it ends when the window is closed.
#include "framework/Dialog.h"
#include "resources/ResourceIds.h"

#include <windows.h>

#include <commctrl.h>

namespace {

class TemplateWindow : public fw::CDialog {
public:
    TemplateWindow() : CDialog(IDD_MAIN_WINDOW) { DrawPlainLabels(); }

protected:
    BOOL OnInitDialog() override
    {
        // The template is not visible by itself, as the program's window shows once
        // start-up lets it.
        ShowWindow(m_hWnd, SW_SHOWNORMAL);
        return TRUE;
    }
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The classes the program registers at start.
    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    InitCommonControlsEx(&controls);
    TemplateWindow window;
    window.DoModal(nullptr);
    return 0;
}
