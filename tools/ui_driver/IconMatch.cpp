#include "tools/ui_driver/IconMatch.h"

#include <cstdlib>
#include <vector>

#include "tools/ui_driver/Windows.h"

namespace uidriver {

namespace {

// Mean difference per colour channel (0 to 255) below which two drawings are the same
// icon; different standard icons differ by far more.
constexpr double kSameIcon = 12.0;

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<DWORD> data;  // top-down rows of 0x00RRGGBB

    DWORD At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};

// A 32-bit top-down device-independent bitmap selected into a memory device context.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    Pixels Read() const
    {
        GdiFlush();
        Pixels pixels;
        pixels.width = width_;
        pixels.height = height_;
        const DWORD* bits = static_cast<const DWORD*>(bits_);
        for (int i = 0; i < width_ * height_; ++i)
            pixels.data.push_back(bits[i] & 0xFFFFFF);
        return pixels;
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// The control and a one-pixel border of what surrounds it, as shown on screen.
Pixels CaptureWithBorder(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    Canvas canvas(rect.right - rect.left + 2, rect.bottom - rect.top + 2);
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.Dc(), 0, 0, rect.right - rect.left + 2, rect.bottom - rect.top + 2, screen, rect.left - 1,
           rect.top - 1, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Read();
}

// `icon` drawn over `background` in a width x height area, the way an icon control draws it.
Pixels DrawStandardIcon(HICON icon, int width, int height, DWORD background)
{
    Canvas canvas(width, height);
    HBRUSH brush = CreateSolidBrush(RGB(background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF));
    RECT all = {0, 0, width, height};
    FillRect(canvas.Dc(), &all, brush);
    DeleteObject(brush);
    DrawIconEx(canvas.Dc(), 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    return canvas.Read();
}

// Mean channel difference between the icon drawing and the inside of the bordered capture.
double Difference(const Pixels& drawn, const Pixels& bordered)
{
    long long sum = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            DWORD a = drawn.At(x, y);
            DWORD b = bordered.At(x + 1, y + 1);
            for (int shift = 0; shift < 24; shift += 8)
                sum += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
        }
    }
    return static_cast<double>(sum) / (3.0 * drawn.width * drawn.height);
}

// The best-matching standard icon's name, or "" when none is close.
std::string MatchOnce(HWND control)
{
    static const struct {
        LPCSTR id;
        const char* name;
    } kIcons[] = {{IDI_QUESTION, "question"},
                  {IDI_EXCLAMATION, "exclamation"},
                  {IDI_HAND, "error"},
                  {IDI_ASTERISK, "information"}};
    Pixels shown = CaptureWithBorder(control);
    if (shown.width <= 2 || shown.height <= 2)
        return "";
    double best = kSameIcon;
    std::string name;
    for (const auto& candidate : kIcons) {
        HICON icon = LoadIconA(nullptr, candidate.id);
        double difference =
            Difference(DrawStandardIcon(icon, shown.width - 2, shown.height - 2, shown.At(0, 0)), shown);
        if (difference < best) {
            best = difference;
            name = candidate.name;
        }
    }
    return name;
}

} // namespace

std::string IdentifyIcon(HWND iconControl, const Options& options)
{
    if (!iconControl || !IsWindowVisible(iconControl) || !SendOrFail(iconControl, STM_GETICON, 0, 0, options))
        return "none";
    std::string name;
    WaitUntil(options.timeoutMs, [&] { return !(name = MatchOnce(iconControl)).empty(); });
    return name.empty() ? "unknown" : name;
}

} // namespace uidriver
