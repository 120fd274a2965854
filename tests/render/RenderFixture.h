#pragma once
// A program directory of solid-colour pictures in a scratch directory, a partition that
// shows nothing until a test switches a panel on, and the pixels of its rendering.
#include "runtime/render/Canvas.h"
#include "runtime/render/GdiplusSession.h"
#include "runtime/render/Placement.h"
#include "runtime/render/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/Scratch.h"

namespace render_test {

// 0xAARRGGBB
constexpr std::uint32_t kWallpaperColour = 0xFF204060;

// A picture file at `relative` below `dir` whose pixels `colourAt` gives (0xAARRGGBB):
// a 24-bit JPEG or BMP file for a ".jpg" or ".bmp" name, else a PNG file.
void WritePicture(const std::string& dir, const std::string& relative, int width, int height,
                  const std::function<std::uint32_t(int x, int y)>& colourAt);

class RenderFixture : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // The wallpaper 壁纸\wall.png in kWallpaperColour, every panel off, no illustrations.
    RenderFixture();

    // A picture below the program directory.
    void Picture(const std::string& relative, int width, int height, std::uint32_t argb)
    {
        WritePicture(dir_.path(), relative, width, height, [=](int, int) { return argb; });
    }
    // Renders the scene at kWidth x kHeight, or at the size given.
    render::Canvas& Render(int width = kWidth, int height = kHeight);

    std::uint32_t Pixel(int x, int y) { return canvas_->Pixel(x, y); }
    // The smallest rectangle holding every pixel that `match` accepts; empty when none.
    render::Rect BoundingBox(const std::function<bool(std::uint32_t)>& match);

    render::GdiplusSession gdiplus_;
    testing_support::ScratchDir dir_;
    render::Scene scene_;
    render::RenderFacts facts_;
    std::unique_ptr<render::Canvas> canvas_;
};

// Colours compared with a tolerance for blending and rounding.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 3);
// A pixel whose colour is `argb` within the tolerance.
std::function<bool(std::uint32_t)> Colour(std::uint32_t argb, int tolerance = 3);

} // namespace render_test
