#pragma once
// The preview of the partition being edited: a child window that shows the last frame
// rendered, letterboxed to the previewed screen's aspect ratio, and tells its owner which
// element a click lands on.
#include "editor/preview/PreviewWorker.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace editor {

class PreviewPane {
public:
    PreviewPane() = default;
    ~PreviewPane();
    PreviewPane(const PreviewPane&) = delete;
    PreviewPane& operator=(const PreviewPane&) = delete;

    // Called with each frame shown, and with the element under a click (the topmost one
    // drawn there).
    std::function<void(const PreviewFrame&)> onFrame;
    std::function<void(DeskPreviewElementKind)> onElementClicked;

    bool Create(HWND parent, int id, const RECT& place);
    HWND Handle() const { return m_hwnd; }

    // Draws `render` (its configuration, day and seed given) laid out for a screen of the
    // size given, at the size the pane shows it.
    void Render(runtime::PreviewRender render, int screenWidth, int screenHeight);
    // The frame shown, or null before the first.
    const PreviewFrame* Frame() const { return m_frame.get(); }
    // The number of the last Render asked for; the frame of each carries its number.
    unsigned Requested() const { return m_generation; }
    // The rectangle of the pane the picture of a screen of that size fills.
    RECT PictureRect(int screenWidth, int screenHeight) const;

private:
    static bool RegisterPaneClass();
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnFrame(std::unique_ptr<PreviewFrame> frame);
    void OnPaint();
    void OnClick(int x, int y);

    HWND m_hwnd = nullptr;
    std::unique_ptr<PreviewWorker> m_worker;
    std::unique_ptr<PreviewFrame> m_frame;
    unsigned m_generation = 0;
};

} // namespace editor
