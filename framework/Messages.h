#pragma once
// The program's private window messages.
#include <windows.h>

namespace fw {

enum AppMessage : UINT {
    // To the configuration window: store every page and write the configuration.
    // WPARAM: the path (const char*) of the file to write, or 0 for the partition's own
    // file, which also offers the test run. LPARAM: 0. Its number is fixed because other
    // windows send it to the configuration window (theme export, icon page).
    WM_SAVE_CONFIG = 0x2B1A,

    // To the colour palette window (its class is the program's own, so the first private
    // user message is free there): WPARAM = the colour (COLORREF) the palette starts with.
    WM_PALETTE_INITIAL_COLOUR = WM_USER,

    // From the colour palette to the colour button that owns it: the palette closes with
    // the colour in WPARAM (COLORREF). The button then sets its colour and tells its page
    // with WM_COMMAND / BN_CLICKED, as a click of the button.
    WM_PALETTE_COLOUR_CHOSEN = WM_APP + 1,
};

} // namespace fw
