#pragma once
// The desktop picture being composed: 32-bit pixels that GDI+ draws on and that can be
// read back and saved. GDI+ must be started while a canvas lives.
#include "runtime/render/Gdiplus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {

class Canvas {
public:
    // Opaque black.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Gdiplus::Graphics& Graphics() { return *graphics_; }

    // The pixels (0xAARRGGBB, row by row) after everything drawn so far.
    const std::vector<std::uint32_t>& Pixels();
    std::uint32_t Pixel(int x, int y) { return Pixels()[static_cast<size_t>(y) * width_ + x]; }
    // The same pixels to write, premultiplied by their alpha.
    std::uint32_t* MutablePixels();
    // As a BMP or PNG file, chosen by the name's extension (".bmp" or ".png", any letter
    // case), 24 bits a pixel. False when the format is unknown or writing failed.
    bool Save(const std::string& path);

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<Gdiplus::Bitmap> bitmap_;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
};

// True when the name ends in ".bmp" or ".png", letter case ignored.
bool IsSupportedOutput(const std::string& path);

} // namespace render
