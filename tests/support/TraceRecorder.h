#pragma once
// Receives the debugger trace text of this process while it lives, through the system's
// debug output buffer (the one a debug monitor listens on). Only one recorder may listen
// on a machine at a time: the tests that use it run under the desktop lock.
#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    // Every trace text this process sent since the recorder started (or since the last
    // Take), one element per call, and forgets them.
    std::vector<std::string> Take();

private:
    static DWORD WINAPI Listen(void* self);

    HANDLE mutex_ = nullptr;
    HANDLE mapping_ = nullptr;
    void* view_ = nullptr;
    HANDLE bufferReady_ = nullptr;
    HANDLE dataReady_ = nullptr;
    HANDLE thread_ = nullptr;
    CRITICAL_SECTION lock_;
    std::vector<std::string> texts_;
    volatile LONG stop_ = 0;
};

} // namespace testing_support
