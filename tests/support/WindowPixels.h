#pragma once
// What a window shows, read back pixel by pixel: its client area as it is drawn now.
#include <windows.h>

#include <vector>

namespace testing_support {

struct WindowPixels {
    int width = 0, height = 0;
    std::vector<DWORD> pixels; // row by row, 0x00RRGGBB

    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Paints everything of `window` that waits for it (its children too) and reads its client area.
WindowPixels CaptureClient(HWND window);

} // namespace testing_support
