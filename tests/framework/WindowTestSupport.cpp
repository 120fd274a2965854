/*
 * Empties the calling thread's message queue without waiting for more, and registers the common
 * control classes before each window test's body runs.
 */
#include "WindowTestSupport.h"

#include <commctrl.h>

namespace framework_tests {

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void WindowTest::SetUp()
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
}

} // namespace framework_tests
