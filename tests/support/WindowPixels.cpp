#include "tests/support/WindowPixels.h"

#include <functional>

namespace testing_support {

namespace {

// Reads what `draw` puts on a bitmap of `window`'s client size.
WindowPixels Read(HWND window, const std::function<void(HDC, const RECT&)>& draw)
{
    RECT client;
    GetClientRect(window, &client);
    WindowPixels shot;
    shot.width = client.right;
    shot.height = client.bottom;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, shot.width, shot.height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory, client);
    SelectObject(memory, old);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = shot.width;
    format.bmiHeader.biHeight = -shot.height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    shot.pixels.assign(static_cast<size_t>(shot.width) * shot.height, 0);
    GetDIBits(memory, bitmap, 0, shot.height, shot.pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return shot;
}

} // namespace

WindowPixels CaptureClient(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return Read(window, [window](HDC memory, const RECT& client) {
        HDC screen = GetDC(window);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        ReleaseDC(window, screen);
    });
}

WindowPixels PrintClient(HWND window)
{
    return Read(window, [window](HDC memory, const RECT& client) {
        FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    });
}

} // namespace testing_support
