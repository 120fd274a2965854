/*
 * Turns an asynchronous desk run into a blocking call: a message-only window receives the end
 * message, a loop dispatches the thread's other messages meanwhile, and the run's thread is waited
 * for before the window is destroyed.
 */
#include "tests/support/DeskRuns.h"

#include <windows.h>

#include "runtime/DeskRuntime.h"

namespace testing_support {

bool RunDeskToEnd(const std::string& partitionName)
{
    HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    bool called = false;
    if (owner && runtime::StartRunDesk(owner, partitionName)) {
        MSG message;
        // WM_QUIT (0) and an error (-1) also end the loop, leaving called false.
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (message.hwnd == owner && message.message == runtime::WM_DESK_RUN_ENDED) {
                called = message.wParam == TRUE;
                break;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // The run's thread has ended too.
    runtime::WaitForDeskRuns();
    if (owner)
        DestroyWindow(owner);
    return called;
}

} // namespace testing_support
