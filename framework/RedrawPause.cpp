#include "framework/RedrawPause.h"

namespace fw {

RedrawPause::RedrawPause(HWND control) : m_control(control)
{
    SendMessageA(m_control, WM_SETREDRAW, FALSE, 0);
}

// Turning painting back on does not repaint by itself.
RedrawPause::~RedrawPause()
{
    SendMessageA(m_control, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(m_control, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

} // namespace fw
