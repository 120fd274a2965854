#pragma once
// The colour button beside a page's colour edit: an owner-drawn push button of the page's
// template, bound with SubclassDlgItem, that shows its colour as a swatch. Pressing it
// opens the palette (PaletteWindow.h); the operator drags onto a cell or any pixel of the
// screen and lets go, or clicks the button and then clicks the colour. Every colour set,
// by the palette or by SetColour, is posted to the page as WM_COMMAND / BN_CLICKED from
// the button, so the page can write GetColourText() into its edit.
#include "framework/Wnd.h"

#include <string>

namespace editor {

class CColorPicker : public fw::CWnd {
public:
    CColorPicker();

    // Stores the colour, tells the page and draws the button anew.
    void SetColour(COLORREF colour);
    // Stores the colour and draws the button anew without telling the page, for a colour
    // the page's edit already holds.
    void ShowColour(COLORREF colour);
    COLORREF GetColour() const { return m_colour; }
    // "#" and red, green, blue in two upper-case hexadecimal digits each.
    std::string GetColourText() const;

    // Space or Enter opens the palette; while it is open the button hands it the arrow
    // keys, Enter, Space and Escape, so that Escape closes the palette and not the window.
    bool PreTranslateMessage(MSG& msg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // `press` is where the button was pressed (client coordinates), or nullptr for a key.
    void OpenPalette(const POINT* press);
    void OnColourChosen(COLORREF colour);
    void ClosePalette();
    void DrawFace(HDC dc) const;
    void Redraw();

    COLORREF m_colour;
    HWND m_palette = nullptr;
    bool m_paletteOpen = false;
};

} // namespace editor
