#pragma once
// A static text of a dialog turned into a hyperlink: blue text, the hand cursor, underlined
// while the mouse is over it, and a click opens its address with the shell. The control
// needs the SS_NOTIFY style, or its clicks are not reported.
#include "framework/Static.h"

#include <string>

namespace app {

class CClickStatic : public fw::CStatic {
public:
    CClickStatic();
    ~CClickStatic() override;

    // Without an address a click opens the label's own text.
    void SetAddress(const std::string& address);

    bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnMouseMove(LPARAM point);
    // Underline on or off, and the label drawn again at once.
    void SetHovering(bool hovering);
    void RecreateFont();
    void OnClicked();
    void OnColourQuery(HDC dc);

    bool m_hovering = false;
    COLORREF m_colour = RGB(0, 0, 0xFF);
    HFONT m_font = nullptr;
    HCURSOR m_handCursor = nullptr;
    // The system's default GUI font; its underline flag follows the hovering.
    LOGFONTA m_logFont{};
    std::string m_address;
};

} // namespace app
