#include "editor/preview/PreviewWorker.h"


namespace editor {

PreviewWorker::PreviewWorker(HWND window, UINT message)
    : m_window(window), m_message(message), m_thread(&PreviewWorker::Run, this)
{
}

PreviewWorker::~PreviewWorker()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stopping = true;
        m_pending.reset();
    }
    m_wake.notify_one();
    m_thread.join();
    MSG queued;
    while (PeekMessageA(&queued, m_window, m_message, m_message, PM_REMOVE))
        TakeFrame(queued.lParam);
}

void PreviewWorker::Submit(PreviewRequest request)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pending = std::move(request);
    }
    m_wake.notify_one();
}

std::unique_ptr<PreviewFrame> PreviewWorker::TakeFrame(LPARAM lParam)
{
    return std::unique_ptr<PreviewFrame>(reinterpret_cast<PreviewFrame*>(lParam));
}

void PreviewWorker::Run()
{
    for (;;) {
        PreviewRequest request;
        {
            std::unique_lock<std::mutex> hold(m_lock);
            m_wake.wait(hold, [this] { return m_stopping || m_pending; });
            if (m_stopping)
                return;
            request = std::move(*m_pending);
            m_pending.reset();
        }
        auto frame = std::make_unique<PreviewFrame>();
        frame->generation = request.generation;
        frame->render = std::move(request.render);
        frame->drawn = runtime::RenderPreview(frame->render);
        if (PostMessageA(m_window, m_message, 0, reinterpret_cast<LPARAM>(frame.get())))
            frame.release();
    }
}

} // namespace editor
