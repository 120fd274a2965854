/*
 * Keeps the desktop picture as a plain pixel array that is also a GDI+ drawing surface: the bitmap
 * lies directly over the vector's memory, so nothing is copied between drawing and reading.
 * Drawing through the graphics object uses layout units, while pixel access and saving work in
 * real pixels. The pixel accessors and Save flush the graphics first, so that the array holds what
 * has been drawn. Save chooses its encoder from the file name's extension.
 */
#include "runtime/render/Canvas.h"

#include "framework/Text.h"

namespace render {

namespace {

std::string Extension(const std::string& path)
{
    // A dot before the last backslash belongs to a directory: in "C:\a.b\c" the dot is at 4 and
    // the backslash at 6, so there is no extension.
    const size_t dot = text::FindLast(path, '.');
    const size_t slash = text::FindLast(path, '\\');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return path.substr(dot);
}

// Null marks an unsupported format. IsSupportedOutput and Save both ask here, so they agree on the
// extensions.
const wchar_t* MimeTypeOf(const std::string& path)
{
    const std::string extension = Extension(path);
    if (text::EqualsIgnoreCase(extension, ".bmp"))
        return L"image/bmp";
    if (text::EqualsIgnoreCase(extension, ".png"))
        return L"image/png";
    return nullptr;
}

bool FindEncoder(const wchar_t* mimeType, CLSID& clsid)
{
    UINT count = 0, bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
        return false;
    // GDI+ puts the strings that the records point to into the same block, so its size is `bytes`,
    // not count times the record size, and it must live through the comparison below.
    std::vector<BYTE> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, mimeType) == 0) {
            clsid = encoders[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

bool IsSupportedOutput(const std::string& path)
{
    return MimeTypeOf(path) != nullptr;
}

Canvas::Canvas(int width, int height) : Canvas(width, height, width, height) {}

Canvas::Canvas(int width, int height, int pixelWidth, int pixelHeight)
    : width_(width), height_(height), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight),
      pixels_(static_cast<size_t>(pixelWidth) * pixelHeight, 0xFF000000u)
{
    // The bitmap borrows the vector's memory, so pixels_ must never be resized. The member order
    // in the class matters too: graphics, bitmap and pixels are destroyed in that order, each
    // before what it uses.
    bitmap_ = std::make_unique<Gdiplus::Bitmap>(pixelWidth, pixelHeight, pixelWidth * 4, PixelFormat32bppPARGB,
                                                reinterpret_cast<BYTE*>(pixels_.data()));
    graphics_ = std::make_unique<Gdiplus::Graphics>(bitmap_.get());
    // A 1920 x 1080 layout on 480 x 270 pixels scales by 0.25, so x = 960 lands on pixel 240.
    if (pixelWidth != width || pixelHeight != height)
        graphics_->ScaleTransform(static_cast<Gdiplus::REAL>(pixelWidth) / width,
                                  static_cast<Gdiplus::REAL>(pixelHeight) / height);
    graphics_->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics_->SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
    graphics_->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics_->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

Canvas::~Canvas() = default;

const std::vector<std::uint32_t>& Canvas::Pixels()
{
    graphics_->Flush(Gdiplus::FlushIntentionSync);
    return pixels_;
}

std::uint32_t* Canvas::MutablePixels()
{
    // Without the flush, drawing still pending could land on top of what the caller writes.
    graphics_->Flush(Gdiplus::FlushIntentionSync);
    return pixels_.data();
}

bool Canvas::Save(const std::string& path)
{
    const wchar_t* mimeType = MimeTypeOf(path);
    CLSID encoder;
    if (!mimeType || !FindEncoder(mimeType, encoder))
        return false;
    graphics_->Flush(Gdiplus::FlushIntentionSync);

    // Wallpapers are read by every version of Windows as 24-bit pictures.
    Gdiplus::Bitmap out(pixelWidth_, pixelHeight_, PixelFormat24bppRGB);
    Gdiplus::Rect all(0, 0, pixelWidth_, pixelHeight_);
    Gdiplus::BitmapData data;
    if (out.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat24bppRGB, &data) != Gdiplus::Ok)
        return false;
    for (int y = 0; y < pixelHeight_; ++y) {
        // Rows are padded to a multiple of four bytes, so the stride can exceed 3 * width: 5
        // pixels take 15 bytes in a row of 16.
        BYTE* row = static_cast<BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride;
        const std::uint32_t* source = &pixels_[static_cast<size_t>(y) * pixelWidth_];
        for (int x = 0; x < pixelWidth_; ++x) {
            // Blue comes first in a 24-bit row: 0xFF112233 is stored as 33 22 11. Alpha is
            // dropped, and as the colours are premultiplied, a translucent pixel looks as if laid
            // over black.
            row[3 * x] = static_cast<BYTE>(source[x]);
            row[3 * x + 1] = static_cast<BYTE>(source[x] >> 8);
            row[3 * x + 2] = static_cast<BYTE>(source[x] >> 16);
        }
    }
    out.UnlockBits(&data);
    return out.Save(text::Widen(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

} // namespace render
