#pragma once
// What a window shows, read back pixel by pixel: its client area as it is drawn now, or as
// it prints itself.
#include <windows.h>

#include <vector>

namespace testing_support {

struct WindowPixels {
    int width = 0, height = 0;
    std::vector<DWORD> pixels; // row by row, 0x00RRGGBB

    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The same pixel as GDI gives colours.
    COLORREF ColourAt(int x, int y) const
    {
        const DWORD p = At(x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

// Paints everything of `window` that waits for it (its children too) and reads its client area.
WindowPixels CaptureClient(HWND window);
// What `window` draws of its own client area when asked to print it (WM_PRINTCLIENT) on
// a white page.
WindowPixels PrintClient(HWND window);

} // namespace testing_support
