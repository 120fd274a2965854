#include "editor/preview/PreviewPane.h"

#include <algorithm>

namespace editor {

namespace {

const char kClassName[] = "DeskPreviewPane";
constexpr UINT WM_PREVIEW_FRAME = WM_APP + 1;

} // namespace

bool PreviewPane::RegisterPaneClass()
{
    static const bool registered = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &PreviewPane::Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)); // IDC_HAND
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
        windowClass.lpszClassName = kClassName;
        return RegisterClassA(&windowClass) != 0;
    }();
    return registered;
}

PreviewPane::~PreviewPane()
{
    m_worker.reset();
    if (m_hwnd && IsWindow(m_hwnd)) {
        SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

bool PreviewPane::Create(HWND parent, int id, const RECT& place)
{
    if (!RegisterPaneClass())
        return false;
    m_hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VISIBLE, place.left, place.top,
                             place.right - place.left, place.bottom - place.top, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), this);
    if (!m_hwnd)
        return false;
    m_worker = std::make_unique<PreviewWorker>(m_hwnd, WM_PREVIEW_FRAME);
    return true;
}

RECT PreviewPane::PictureRect(int screenWidth, int screenHeight) const
{
    RECT client = {};
    GetClientRect(m_hwnd, &client);
    const int width = client.right, height = client.bottom;
    if (screenWidth <= 0 || screenHeight <= 0 || width <= 0 || height <= 0)
        return RECT{0, 0, 0, 0};
    int pictureWidth = width, pictureHeight = static_cast<int>(static_cast<long long>(width) * screenHeight / screenWidth);
    if (pictureHeight > height) {
        pictureHeight = height;
        pictureWidth = static_cast<int>(static_cast<long long>(height) * screenWidth / screenHeight);
    }
    const int left = (width - pictureWidth) / 2, top = (height - pictureHeight) / 2;
    return RECT{left, top, left + std::max(1, pictureWidth), top + std::max(1, pictureHeight)};
}

void PreviewPane::Render(runtime::PreviewRender render, int screenWidth, int screenHeight)
{
    if (!m_worker)
        return;
    const RECT picture = PictureRect(screenWidth, screenHeight);
    PreviewRequest request;
    request.render = std::move(render);
    request.render.screenWidth = screenWidth;
    request.render.screenHeight = screenHeight;
    request.render.pixelWidth = picture.right - picture.left;
    request.render.pixelHeight = picture.bottom - picture.top;
    request.generation = ++m_generation;
    m_worker->Submit(std::move(request));
}

void PreviewPane::OnFrame(std::unique_ptr<PreviewFrame> frame)
{
    // Frames come in the order they were asked for; one a newer request will follow is
    // still newer than the one shown.
    if (!frame || (m_frame && frame->generation <= m_frame->generation))
        return;
    m_frame = std::move(frame);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    if (onFrame)
        onFrame(*m_frame);
}

void PreviewPane::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (m_frame && m_frame->drawn) {
        const runtime::PreviewRender& frame = m_frame->render;
        const RECT picture = PictureRect(frame.screenWidth, frame.screenHeight);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = frame.pixelWidth;
        info.bmiHeader.biHeight = -frame.pixelHeight; // top-down, as the frame holds its rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetStretchBltMode(dc, HALFTONE);
        StretchDIBits(dc, picture.left, picture.top, picture.right - picture.left, picture.bottom - picture.top, 0, 0,
                      frame.pixelWidth, frame.pixelHeight, frame.pixels.data(), &info, DIB_RGB_COLORS,
                      SRCCOPY);
    }
    EndPaint(m_hwnd, &paint);
}

void PreviewPane::OnClick(int x, int y)
{
    if (!m_frame || !m_frame->drawn || !onElementClicked)
        return;
    const runtime::PreviewRender& frame = m_frame->render;
    const RECT picture = PictureRect(frame.screenWidth, frame.screenHeight);
    const int width = picture.right - picture.left, height = picture.bottom - picture.top;
    if (width <= 0 || height <= 0 || x < picture.left || y < picture.top || x >= picture.right || y >= picture.bottom)
        return;
    // The point on the previewed screen.
    const int screenX = static_cast<int>(static_cast<long long>(x - picture.left) * frame.screenWidth / width);
    const int screenY = static_cast<int>(static_cast<long long>(y - picture.top) * frame.screenHeight / height);
    for (auto e = frame.elements.rbegin(); e != frame.elements.rend(); ++e) {
        if (screenX >= e->x && screenX < e->x + e->width && screenY >= e->y && screenY < e->y + e->height) {
            onElementClicked(static_cast<DeskPreviewElementKind>(e->element));
            return;
        }
    }
}

LRESULT CALLBACK PreviewPane::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* pane = reinterpret_cast<PreviewPane*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_PREVIEW_FRAME) {
        std::unique_ptr<PreviewFrame> frame = PreviewWorker::TakeFrame(lParam);
        if (pane)
            pane->OnFrame(std::move(frame));
        return 0;
    }
    if (pane && message == WM_PAINT) {
        pane->OnPaint();
        return 0;
    }
    if (pane && message == WM_LBUTTONDOWN) {
        pane->OnClick(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace editor
