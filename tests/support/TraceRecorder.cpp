/*
 * Plays the listening side of the OutputDebugString protocol: a named mutex, a shared buffer and
 * two events. The thread in Listen announces a free buffer, waits for data and appends this
 * process's texts to texts_ under lock_. Take sends a mark down the same channel and polls until
 * it shows up behind the earlier texts. The destructor ends the thread before it releases what the
 * thread uses.
 */
#include "tests/support/TraceRecorder.h"

#include <cstring>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr DWORD kBufferSize = 4096;
// Sent by Take so that it knows every earlier text has arrived.
constexpr char kMark[] = "\x01trace recorder mark\x01";

// The system fixes this layout: the sender's process id, then the text, 4096 bytes together.
struct DebugBuffer {
    DWORD processId;
    char text[kBufferSize - sizeof(DWORD)];
};

} // namespace

TraceRecorder::TraceRecorder()
{
    InitializeCriticalSection(&lock_);
    mutex_ = CreateMutexA(nullptr, FALSE, "DBWinMutex");
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferSize, "DBWIN_BUFFER");
    // Opening an existing mapping also succeeds and shows only in the last error, which must be
    // read before another call changes it.
    if (mapping_ && GetLastError() == ERROR_ALREADY_EXISTS)
        throw std::runtime_error("another debug monitor is listening");
    view_ = mapping_ ? MapViewOfFile(mapping_, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kBufferSize) : nullptr;
    bufferReady_ = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_BUFFER_READY");
    dataReady_ = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY");
    if (!mutex_ || !view_ || !bufferReady_ || !dataReady_)
        throw std::runtime_error("cannot listen to the debug output");
    thread_ = CreateThread(nullptr, 0, Listen, this, 0, nullptr);
}

TraceRecorder::~TraceRecorder()
{
    InterlockedExchange(&stop_, 1);
    // Wakes Listen from its endless wait; stop_ is set first so that the woken thread sees it.
    SetEvent(dataReady_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(dataReady_);
    CloseHandle(bufferReady_);
    UnmapViewOfFile(view_);
    CloseHandle(mapping_);
    CloseHandle(mutex_);
    DeleteCriticalSection(&lock_);
}

DWORD WINAPI TraceRecorder::Listen(void* self)
{
    auto* recorder = static_cast<TraceRecorder*>(self);
    auto* buffer = static_cast<DebugBuffer*>(recorder->view_);
    for (;;) {
        SetEvent(recorder->bufferReady_);
        WaitForSingleObject(recorder->dataReady_, INFINITE);
        if (recorder->stop_)
            return 0;
        if (buffer->processId != GetCurrentProcessId())
            continue; // other programs of the test run trace too
        std::string text(buffer->text, strnlen(buffer->text, sizeof buffer->text));
        EnterCriticalSection(&recorder->lock_);
        recorder->texts_.push_back(std::move(text));
        LeaveCriticalSection(&recorder->lock_);
    }
}

std::vector<std::string> TraceRecorder::Take()
{
    OutputDebugStringA(kMark);
    // 500 rounds of 10 ms allow about five seconds before Take throws.
    for (int i = 0; i < 500; ++i) {
        EnterCriticalSection(&lock_);
        auto mark = texts_.end();
        for (auto it = texts_.begin(); it != texts_.end(); ++it) {
            if (*it == kMark)
                mark = it;
        }
        if (mark != texts_.end()) {
            // The range stops short of the mark, so callers do not see it.
            std::vector<std::string> taken(texts_.begin(), mark);
            texts_.clear();
            LeaveCriticalSection(&lock_);
            return taken;
        }
        LeaveCriticalSection(&lock_);
        Sleep(10);
    }
    throw std::runtime_error("the debug output did not arrive");
}

} // namespace testing_support
