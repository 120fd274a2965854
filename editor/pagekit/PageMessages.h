#pragma once
// The messages between the configuration window and what it hosts or what works for it.
#include <windows.h>

namespace editor {

enum PageMessage : UINT {
    // To the configuration window: store every page, write desk.ini and offer the test
    // run. WPARAM, LPARAM: 0. Its number is fixed because the icon page sends it too.
    WM_SAVE_CONFIG = 0x2B1A,

    // To the configuration window from itself: create the next page not created yet.
    // WPARAM, LPARAM: 0. Clear of runtime::WM_DESK_RUN_ENDED, which the test run posts to
    // the window that started it.
    WM_CREATE_NEXT_PAGE = WM_APP + 4,
};

} // namespace editor
