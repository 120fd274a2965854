#pragma once
// The messages between the configuration window and what it hosts or what works for it.
#include <windows.h>

namespace editor {

enum PageMessage : UINT {
    // To the configuration window: store every page and write the configuration.
    // WPARAM: the path (const char*) of the file to write, or 0 for the partition's own
    // file, which also offers the test run. LPARAM: 0. Its number is fixed because other
    // windows send it to the configuration window (theme export, icon page).
    WM_SAVE_CONFIG = 0x2B1A,

    // To the configuration window: show its partition's record again on every page, after
    // the theme import changed it. WPARAM, LPARAM: 0.
    WM_RELOAD_PAGES = WM_APP + 2,
};

} // namespace editor
