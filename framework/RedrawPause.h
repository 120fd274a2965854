#pragma once
// Holds a shown control's painting off while it changes many times, and repaints it once
// when the pause ends. A list view filled row by row otherwise updates its scroll bars
// and repaints after every cell: 200 rows of five cells take some 50 ms hidden and most
// of a second on the screen, against a few milliseconds paused.
#include <windows.h>

namespace fw {

class RedrawPause {
public:
    explicit RedrawPause(HWND control);
    ~RedrawPause();
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    HWND m_control;
};

} // namespace fw
