#pragma once
// The desktop picture being composed: 32-bit pixels that GDI+ draws on and that can be
// read back and saved. GDI+ must be started while a canvas lives. A canvas may hold a
// desktop smaller than it is laid out: everything is placed on the layout's screen and
// drawn through a scale transform, so that text breaks and panels fit as on the client.
#include "runtime/render/Gdiplus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {

class Canvas {
public:
    // Opaque black, laid out and drawn at the same size.
    Canvas(int width, int height);
    // Opaque black pixels of pixelWidth x pixelHeight showing a screen of width x height.
    Canvas(int width, int height, int pixelWidth, int pixelHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The screen the desktop is laid out for.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixels that hold it.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // True when the pixels are not the screen's size: what is drawn goes through the
    // scale transform.
    bool Scaled() const { return pixelWidth_ != width_ || pixelHeight_ != height_; }
    Gdiplus::Graphics& Graphics() { return *graphics_; }

    // The pixels (0xAARRGGBB, row by row) after everything drawn so far.
    const std::vector<std::uint32_t>& Pixels();
    std::uint32_t Pixel(int x, int y) { return Pixels()[static_cast<size_t>(y) * pixelWidth_ + x]; }
    // The same pixels to write, premultiplied by their alpha.
    std::uint32_t* MutablePixels();
    // As a BMP or PNG file, chosen by the name's extension (".bmp" or ".png", any letter
    // case), 24 bits a pixel. False when the format is unknown or writing failed.
    bool Save(const std::string& path);

private:
    int width_;
    int height_;
    int pixelWidth_;
    int pixelHeight_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<Gdiplus::Bitmap> bitmap_;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
};

// True when the name ends in ".bmp" or ".png", letter case ignored.
bool IsSupportedOutput(const std::string& path);

} // namespace render
