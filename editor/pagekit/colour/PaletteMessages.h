#pragma once
// The messages between a colour button and the palette window it opens.
#include <windows.h>

namespace editor {

enum PaletteMessage : UINT {
    // To the colour palette window (its class is the program's own, so the first private
    // user message is free there): WPARAM = the colour (COLORREF) the palette starts with;
    // LPARAM = 1 when a key opened it (the highlight moves to that colour's cell), else 0.
    WM_PALETTE_INITIAL_COLOUR = WM_USER,

    // From the colour palette to the colour button that owns it: the palette closes with
    // the colour in WPARAM (COLORREF). The button then sets its colour and tells its page
    // with WM_COMMAND / BN_CLICKED, as a click of the button.
    WM_PALETTE_COLOUR_CHOSEN = WM_APP + 1,
};

} // namespace editor
