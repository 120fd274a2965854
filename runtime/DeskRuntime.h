#pragma once
// The two calls into the desktop runtime library desk.dll.
#include <windows.h>

#include <string>

namespace runtime {

enum RuntimeMessage : UINT {
    // To the window that started a test run, once the run has ended. WPARAM: TRUE when
    // desk.dll was called, FALSE when it or its export was missing (the user was told).
    // LPARAM: 0.
    WM_DESK_RUN_ENDED = WM_APP + 3,
};

// Starts a test run and returns at once, so that the window keeps answering: on a thread
// of its own the run loads desk.dll, calls RunDesk with the partition name (code page 936)
// and unloads the library, then posts WM_DESK_RUN_ENDED to `owner` (unless it is null).
// Runs follow one another in the order they were started. When the library or its export
// is not found, the run tells the user that files are missing. False when no thread could
// be started: nothing is called and nothing posted.
bool StartRunDesk(HWND owner, const std::string& partitionName);

// Returns once every test run started so far has ended, answering the messages sent to this
// thread's windows meanwhile (posted ones stay queued). The program waits so before it
// ends, so that no run is cut off.
void WaitForDeskRuns();

// Calls StartPaperCenter(0) and keeps desk.dll loaded: the windows it opens live on in
// this process. False, after the same message as a test run, when it cannot be called.
bool StartPaperCenter();

} // namespace runtime
