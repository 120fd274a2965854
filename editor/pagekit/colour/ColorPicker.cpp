/*
 * Draws a colour button and runs the palette it opens. A press or key creates the palette window
 * and posts it the starting colour; the palette answers with a posted message, on which the button
 * closes it, takes the colour and notifies its parent. The window handle and the open flag change
 * together in OpenPalette and ClosePalette, and the palette's window class is registered for just
 * as long as the palette exists. The open flag also decides whether the face gets its raised
 * frame.
 */
#include "editor/pagekit/colour/ColorPicker.h"

#include "editor/pagekit/colour/PaletteLayout.h"
#include "editor/pagekit/colour/PaletteWindow.h"
#include "editor/pagekit/colour/PickerPens.h"
#include "editor/pagekit/colour/PaletteMessages.h"
#include "storage/ColourText.h"

#include <windowsx.h>

namespace editor {

namespace {

// As with FillRect, the right and bottom edges are left out. The stock DC brush takes its colour
// from the DC, so there is no brush to delete.
void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    const RECT r = {left, top, right, bottom};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A one-pixel frame: `topLeft` along the top and left edges, `bottomRight` along the
// right and bottom edges, which own the corners they share with the others.
void Frame3d(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolid(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
    FillSolid(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
    FillSolid(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
    FillSolid(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
}

// LineTo leaves out the end point, so callers pass one pixel past the last one they want. The old
// pen goes back in because the pens are shared and must not stay selected.
void Line(HDC dc, HPEN pen, int x1, int y1, int x2, int y2)
{
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
}

SIZE ScreenSize()
{
    HDC screen = GetDC(nullptr);
    const SIZE size = {GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    ReleaseDC(nullptr, screen);
    return size;
}

} // namespace

CColorPicker::CColorPicker() : m_colour(GetSysColor(COLOR_BTNFACE)) {}

void CColorPicker::SetColour(COLORREF colour)
{
    m_colour = colour;
    // Posted, not sent: the parent handles it after this call has returned, when GetColourText
    // already gives the new colour.
    PostMessageA(GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(m_hWnd));
    Redraw();
}

void CColorPicker::ShowColour(COLORREF colour)
{
    m_colour = colour;
    Redraw();
}

std::string CColorPicker::GetColourText() const
{
    return storage::ColourText(GetRValue(m_colour), GetGValue(m_colour), GetBValue(m_colour));
}

LRESULT CColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The second press of a double click is a press like the first.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The button's own handling comes first because it takes the mouse capture; OpenPalette
        // then moves the capture to the palette. The other way round, the palette would lose the
        // drag.
        const LRESULT result = DefaultProc(WM_LBUTTONDOWN, wParam, lParam);
        const POINT press = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        OpenPalette(&press);
        return result;
    }
    case WM_PALETTE_COLOUR_CHOSEN:
        OnColourChosen(static_cast<COLORREF>(wParam));
        return 0;
    case WM_SETCURSOR:
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
    // The face replaces the button's own drawing.
    case WM_ERASEBKGND:
        DrawFace(reinterpret_cast<HDC>(wParam));
        return TRUE;
    default:
        break;
    }
    return DefaultProc(message, wParam, lParam);
}

bool CColorPicker::PreTranslateMessage(MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    if (m_paletteOpen && !IsWindow(m_palette))
        ClosePalette();
    const WPARAM key = msg.wParam;
    if (m_paletteOpen) {
        const bool paletteKey = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN ||
                                key == VK_RETURN || key == VK_SPACE || key == VK_ESCAPE;
        // Sent directly, since the focus need not be on the palette. Its answer is posted, so the
        // palette is not destroyed while it is still handling this key.
        if (paletteKey)
            SendMessageA(m_palette, WM_KEYDOWN, key, 0);
        return paletteKey;
    }
    if (msg.hwnd != m_hWnd || (key != VK_SPACE && key != VK_RETURN))
        return false;
    OpenPalette(nullptr);
    return true;
}

void CColorPicker::OpenPalette(const POINT* pressAt)
{
    // A palette closed behind the button's back (Alt+F4) must not keep it from opening one.
    if (m_paletteOpen && !IsWindow(m_palette))
        ClosePalette();
    if (!m_paletteOpen) {
        // Undone by ClosePalette, or below when the window cannot be created, so each registration
        // has its counterpart.
        palette::RegisterWindowClass();
        RECT button;
        GetWindowRect(m_hWnd, &button);
        m_palette = palette::CreatePaletteWindow(m_hWnd, palette::Placement(button, ScreenSize()));
        if (!m_palette) {
            palette::UnregisterWindowClass();
            return;
        }
    }
    // Posted ahead of the press below, so the palette knows its starting colour before a drag
    // begins. This also runs when the palette is already open, which starts the choice afresh from
    // the button's colour.
    PostMessageA(m_palette, WM_PALETTE_INITIAL_COLOUR, m_colour, pressAt ? 0 : 1);
    ShowWindow(m_palette, SW_SHOW);
    // With the capture, moves and the release reach the palette even when the pointer is elsewhere
    // on the screen during the drag.
    SetCapture(m_palette);
    m_paletteOpen = true;
    if (pressAt) {
        POINT press = *pressAt;
        ClientToScreen(m_hWnd, &press);
        PostMessageA(m_palette, WM_LBUTTONDOWN, m_colour, MAKELPARAM(press.x, press.y));
    }

    // Drawn again without its raised frame while the palette is open.
    HWND parent = GetParent(m_hWnd);
    RECT area;
    GetWindowRect(m_hWnd, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Closing first clears the open flag, so the redraw shows the raised frame again. An unchanged
// colour is not reported to the page, which is what makes Escape silent: the palette then returns
// the colour it was given.
void CColorPicker::OnColourChosen(COLORREF colour)
{
    ClosePalette();
    if (colour == m_colour)
        Redraw();
    else
        SetColour(colour);
}

void CColorPicker::ClosePalette()
{
    // The window must go first, because a class cannot be unregistered while a window of it
    // exists. If the window is already gone, the call merely fails and the state is still reset.
    DestroyWindow(m_palette);
    palette::UnregisterWindowClass();
    m_paletteOpen = false;
    m_palette = nullptr;
}

void CColorPicker::Redraw()
{
    // RDW_ERASE is essential, as the face is drawn in answer to WM_ERASEBKGND.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CColorPicker::DrawFace(HDC dc) const
{
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RECT r;
    GetClientRect(m_hWnd, &r);
    if (!m_paletteOpen) {
        Frame3d(dc, r, white, GetSysColor(COLOR_3DDKSHADOW));
        RECT inner = r;
        InflateRect(&inner, -1, -1);
        Frame3d(dc, inner, face, face);
    }
    // On a 40 by 20 button the swatch covers x 3 to 36 and y 3 to 16. The two frames take pixels 0
    // and 1, and the sunken edge takes pixel 2.
    RECT swatch = r;
    InflateRect(&swatch, -3, -3);
    FillSolid(dc, swatch.left, swatch.top, swatch.right, swatch.bottom, m_colour);

    // A sunken edge around the swatch, open at the lower right for a notch that holds a
    // small arrow pointing down.
    const int left = swatch.left - 1;
    const int top = swatch.top - 1;
    const int right = swatch.right;
    const int bottom = swatch.bottom;
    Line(dc, DarkShadowPen(), left, bottom, left, top);
    Line(dc, DarkShadowPen(), left, top, right, top);
    Line(dc, WhitePen(), left, bottom, right - 6, bottom);
    Line(dc, WhitePen(), right - 6, bottom, right - 6, bottom - 4);
    Line(dc, WhitePen(), right - 6, bottom - 4, right + 1, bottom - 4);
    Line(dc, WhitePen(), right, top, right, bottom - 3);
    FillSolid(dc, right - 5, bottom - 3, right + 1, bottom + 1, face);
    // The rows are 5, 3 and 1 pixels wide, each starting one pixel further right and ending one
    // further left.
    for (int row = 0; row < 3; ++row)
        Line(dc, BlackPen(), right - 5 + row, bottom - 3 + row, right - row, bottom - 3 + row);
}

} // namespace editor
