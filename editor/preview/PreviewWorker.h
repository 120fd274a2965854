#pragma once
// Renders the preview away from the user-interface thread. Only the newest request is
// kept: one submitted while another renders replaces any that has not started, and the
// frame of each finished render is posted to the window, which drops frames older than
// the last request it made.
#include "editor/preview/PreviewFrame.h"

#include <windows.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace editor {

class PreviewWorker {
public:
    // Each frame is posted to `window` as `message` with a PreviewFrame* in LPARAM that the
    // window takes over (TakeFrame).
    PreviewWorker(HWND window, UINT message);
    // Waits for a render in progress; frames still queued for the window are freed.
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    void Submit(PreviewRequest request);

    static std::unique_ptr<PreviewFrame> TakeFrame(LPARAM lParam);

private:
    void Run();

    HWND m_window;
    UINT m_message;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::optional<PreviewRequest> m_pending;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace editor
