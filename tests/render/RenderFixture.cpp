#include "RenderFixture.h"

#include "framework/Text.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/Gdiplus.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace render_test {

namespace {

bool FindEncoder(const wchar_t* mimeType, CLSID& clsid)
{
    UINT count = 0, bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    std::vector<BYTE> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, bytes, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, mimeType) == 0) {
            clsid = encoders[i].Clsid;
            return true;
        }
    }
    return false;
}

void MakeDirectories(const std::string& path)
{
    for (size_t at = text::Find(path, '\\'); at != std::string::npos; at = text::Find(path, '\\', at + 1))
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
}

} // namespace

void WritePicture(const std::string& dir, const std::string& relative, int width, int height,
                  const std::function<std::uint32_t(int x, int y)>& colourAt)
{
    const std::string path = dir + relative;
    MakeDirectories(path);
    // A ".jpg" or ".bmp" name gives a photograph's 24-bit picture, any other a PNG file.
    const std::string extension = path.size() > 4 ? path.substr(path.size() - 4) : "";
    const wchar_t* mimeType = extension == ".jpg" ? L"image/jpeg" : extension == ".bmp" ? L"image/bmp" : L"image/png";
    const bool opaque = extension == ".jpg" || extension == ".bmp";
    Gdiplus::Bitmap picture(width, height, opaque ? PixelFormat24bppRGB : PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, Gdiplus::Color(colourAt(x, y)));
    CLSID encoder;
    if (!FindEncoder(mimeType, encoder) || picture.Save(text::Widen(path).c_str(), &encoder, nullptr) != Gdiplus::Ok)
        throw std::runtime_error("cannot write " + path);
}

RenderFixture::RenderFixture()
{
    scene_.programDir = dir_.path();
    scene_.global = {"测试网吧", "北京市", "", "微软雅黑"};
    scene_.partition = *storage::NewDesktopConfig(sys::SystemFacts());
    scene_.partition.name = "测试区";
    storage::DesktopConfig& p = scene_.partition;
    p.wallpaper.randomWallpaper = false;
    p.wallpaper.fixedWallpaper = "wall.png";
    p.nameBar.cafeNameStyle.visible = false;
    p.nameBar.machineNumber.visible = false;
    p.nameBar.priceList.visible = false;
    p.weather.visible = false;
    p.notice.visible = false;
    p.slogan.visible = false;
    p.sticker.enabled = false;
    p.illustration.enabled = false;
    facts_.today = {2024, 5, 8};
    facts_.machine = {"PC-012", "192.168.1.12"};
    facts_.seed = 7;
    Picture("壁纸\\wall.png", 64, 48, kWallpaperColour);
}

render::Canvas& RenderFixture::Render(int width, int height)
{
    canvas_ = std::make_unique<render::Canvas>(width, height);
    render::RenderDesktop(scene_, facts_, *canvas_);
    return *canvas_;
}

render::Rect RenderFixture::BoundingBox(const std::function<bool(std::uint32_t)>& match)
{
    const std::vector<std::uint32_t>& pixels = canvas_->Pixels();
    const int width = canvas_->PixelWidth(), height = canvas_->PixelHeight();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!match(pixels[static_cast<size_t>(y) * width + x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

std::function<bool(std::uint32_t)> Colour(std::uint32_t argb, int tolerance)
{
    return [=](std::uint32_t pixel) { return Near(pixel, argb, tolerance); };
}

} // namespace render_test
