#include "app/ClickStatic.h"

#include "app/ShellOpen.h"

#include <windowsx.h>

namespace app {

CClickStatic::CClickStatic()
{
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof m_logFont, &m_logFont);
    m_logFont.lfUnderline = FALSE;
    m_font = CreateFontIndirectA(&m_logFont);
    m_handCursor = LoadCursorA(nullptr, IDC_HAND);
}

CClickStatic::~CClickStatic()
{
    if (m_font)
        DeleteObject(m_font);
}

void CClickStatic::SetAddress(const std::string& address)
{
    m_address = address;
}

LRESULT CClickStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        break;
    case WM_SETCURSOR:
        if (m_handCursor) {
            SetCursor(m_handCursor);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return DefaultProc(message, wParam, lParam);
}

// The label holds the mouse capture while the mouse is over it, so that it also sees the
// move that leaves it.
void CClickStatic::OnMouseMove(LPARAM point)
{
    if (m_hovering && GetCapture() == m_hWnd) {
        RECT client;
        GetClientRect(m_hWnd, &client);
        POINT p = {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
        if (!PtInRect(&client, p)) {
            SetHovering(false);
            ReleaseCapture();
        }
        return;
    }
    SetHovering(true);
    SetCapture(m_hWnd);
}

void CClickStatic::SetHovering(bool hovering)
{
    m_hovering = hovering;
    m_logFont.lfUnderline = hovering ? TRUE : FALSE;
    RecreateFont();
    // The label has no background of its own: the parent draws it anew beneath the label,
    // or the underline would stay on the screen after the mouse has left.
    HWND parent = GetParent(m_hWnd);
    RECT area;
    GetWindowRect(m_hWnd, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CClickStatic::RecreateFont()
{
    HFONT old = m_font;
    m_font = CreateFontIndirectA(&m_logFont);
    if (old)
        DeleteObject(old);
}

bool CClickStatic::OnReflectedMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) != STN_CLICKED)
            return false;
        OnClicked();
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC:
        OnColourQuery(reinterpret_cast<HDC>(wParam));
        [[fallthrough]];
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
        // The parent's background shows through.
        result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    default:
        return false;
    }
}

void CClickStatic::OnClicked()
{
    if (m_address.empty())
        m_address = GetText();
    ShellOpen(m_address);
}

void CClickStatic::OnColourQuery(HDC dc)
{
    // Some static controls select their own font after asking for the colours: the label's
    // font is made theirs as well.
    if (reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)) != m_font)
        SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    SelectObject(dc, m_font);
    SetTextColor(dc, m_colour);
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
}

} // namespace app
