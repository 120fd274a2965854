// The renderer's own PNG reader against GDI+'s, on the same files: every kind it reads
// gives GDI+'s premultiplied pixels, the kinds it leaves to the imaging component still
// load, and damaged files are no picture.
#include "RenderFixture.h"

#include "framework/Text.h"
#include "runtime/render/Pictures.h"
#include "runtime/render/PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/Scratch.h"

namespace {

// The callback for tests that want no picture turned away; the last check of the file passes one
// that returns false and expects kRefused.
bool AcceptAll(long long, long long)
{
    return true;
}

// The pixels GDI+ reads from the file, premultiplied.
std::vector<std::uint32_t> GdiplusPixels(const std::string& path, int& width, int& height)
{
    // GDI+ must already be running, so the caller keeps a GdiplusSession alive around this call.
    Gdiplus::Bitmap bitmap(text::Widen(path).c_str());
    width = static_cast<int>(bitmap.GetWidth());
    height = static_cast<int>(bitmap.GetHeight());
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data;
    data.Width = width;
    data.Height = height;
    // The buffer is the vector itself, with rows packed without padding. Size, stride, format and
    // address must be set before LockBits, because ImageLockModeUserInputBuf makes GDI+ write
    // there and not into memory of its own.
    data.Stride = width * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = pixels.data();
    EXPECT_EQ(Gdiplus::Ok, bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                           PixelFormat32bppPARGB, &data));
    bitmap.UnlockBits(&data);
    return pixels;
}

// A picture of `format` with a pattern that changes from pixel to pixel (so that every
// row filter is chosen somewhere), alpha included, written as PNG.
void WritePattern(const std::string& path, int width, int height, Gdiplus::PixelFormat format)
{
    Gdiplus::Bitmap bitmap(width, height, format);
    // A fixed seed gives the same pattern on each run, so a failure can be repeated.
    std::srand(7);
    if (format == PixelFormat8bppIndexed) {
        // ColorPalette already holds one entry, so 255 more make room for 256.
        std::vector<BYTE> buffer(sizeof(Gdiplus::ColorPalette) + 255 * sizeof(Gdiplus::ARGB));
        auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.data());
        palette->Flags = Gdiplus::PaletteFlagsHasAlpha;
        palette->Count = 256;
        // 37 is odd, so i * 37 % 256 takes each alpha from 0 to 255 once. Entry 10, for example,
        // gets alpha 370 - 256 = 114, red 30, green 245 and blue 10.
        for (int i = 0; i < 256; ++i)
            palette->Entries[i] = static_cast<Gdiplus::ARGB>((i * 37 % 256) << 24 | (i * 3 % 256) << 16 | (255 - i) << 8 | i);
        bitmap.SetPalette(palette);
        Gdiplus::Rect all(0, 0, width, height);
        Gdiplus::BitmapData data;
        bitmap.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat8bppIndexed, &data);
        // Rows are stepped by Stride and not by width, as GDI+ pads them to whole groups of four
        // bytes: 61 pixels take 64.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                static_cast<BYTE*>(data.Scan0)[y * data.Stride + x] = static_cast<BYTE>((x * 7 + y * 13 + std::rand()) % 256);
        bitmap.UnlockBits(&data);
    } else {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The first argument of Color is alpha: it rises from left to right with some
                // noise and wraps at 256, so 250 + 15 becomes 9. Nearly clear and opaque pixels
                // thus both occur.
                const int r = std::rand() % 256, noise = std::rand() % 16;
                bitmap.SetPixel(x, y, Gdiplus::Color(static_cast<BYTE>((x * 255 / width + noise) % 256),
                                                     static_cast<BYTE>(r), static_cast<BYTE>(y * 4 % 256),
                                                     static_cast<BYTE>(x * y % 256)));
            }
    }
    CLSID png{};
    UINT count = 0, bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    // Sized in bytes and not in entries: the strings the entries point to lie in the same buffer,
    // so it must outlive the search below.
    std::vector<BYTE> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, bytes, encoders);
    for (UINT i = 0; i < count; ++i)
        if (wcscmp(encoders[i].MimeType, L"image/png") == 0)
            png = encoders[i].Clsid;
    // A failed ASSERT leaves only this function; the test that called it goes on and then fails on
    // the missing file.
    ASSERT_EQ(Gdiplus::Ok, bitmap.Save(text::Widen(path).c_str(), &png, nullptr));
}

// Stops at the first difference and describes it in `where`, which is left untouched when the
// pictures agree. A difference of 1 is allowed, as two readers may round premultiplied colours
// differently.
bool NearPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, std::string& where)
{
    if (a.size() != b.size()) {
        where = "sizes differ";
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!render_test::Near(a[i], b[i], 1)) {
            where = text::Format("pixel %u: %08X against %08X", static_cast<unsigned>(i), a[i], b[i]);
            return false;
        }
    }
    return true;
}

// A PNG file from its parts: the header's fields, the raw rows (each with its filter
// byte), and chunks to put before the image data.
std::string MakePng(int width, int height, int colourType, const std::string& rows, const std::string& extra = "")
{
    // PNG stores its numbers with the highest byte first, whatever the machine's own order.
    const auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // The length counts the data alone, while the checksum covers the type and the data.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return be(static_cast<std::uint32_t>(data.size())) + body +
               be(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                   static_cast<uInt>(body.size()))));
    };
    std::string compressed(compressBound(static_cast<uLong>(rows.size())), '\0');
    // In and out: the room available before the call, the bytes used after it. The string is then
    // cut to that size, or spare zeros would end up in the chunk.
    uLongf size = static_cast<uLongf>(compressed.size());
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    compressed.resize(size);
    // 13 bytes: width, height, 8 bits a channel, the colour type, and zeros for compression,
    // filter method and no interlacing.
    const std::string header = be(width) + be(height) + std::string{8, static_cast<char>(colourType), 0, 0, 0};
    // `extra` must be made of whole chunks. It stands between header and image data, where a
    // palette has to be.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + extra + chunk("IDAT", compressed) +
           chunk("IEND", "");
}

TEST(PngReaderTest, ReadsAsGdiplusDoes)
{
    // Declared first so that it is destroyed last: the bitmaps and the store must be gone before
    // GDI+ shuts down.
    render::GdiplusSession gdiplus;
    testing_support::ScratchDir dir;
    struct Case {
        const char* name;
        Gdiplus::PixelFormat format;
        // Whether ReadPng itself takes the file. Where it does not, the store must still load the
        // picture.
        bool readHere;
    };
    const Case cases[] = {
        {"rgba.png", PixelFormat32bppARGB, true},
        {"rgb.png", PixelFormat24bppRGB, true},
        {"palette.png", PixelFormat8bppIndexed, true},
        {"two colours.png", PixelFormat1bppIndexed, false}, // 1 bit a pixel: the imaging component's
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + c.name;
        // 61 is odd, so rows of one or three bytes a pixel do not end on a four-byte boundary, and
        // a mistaken row length would slant the picture.
        WritePattern(path, 61, 23, c.format);
        const std::string bytes = testing_support::ReadFileBytes(path);
        render::DecodedPicture ours;
        EXPECT_EQ(c.readHere, render::ReadPng(bytes, &AcceptAll, ours) == render::PngResult::kRead) << c.name;
        // Through the picture store, whichever reader reads it.
        render::PictureStore store;
        // The store keeps ownership, so the bitmap is not deleted here and is used only while
        // `store` lives.
        Gdiplus::Bitmap* loaded = store.Load(path);
        ASSERT_NE(nullptr, loaded) << c.name;
        int width = 0, height = 0;
        const std::vector<std::uint32_t> expected = GdiplusPixels(path, width, height);
        ASSERT_EQ(width, static_cast<int>(loaded->GetWidth())) << c.name;
        Gdiplus::Rect all(0, 0, width, height);
        Gdiplus::BitmapData data;
        ASSERT_EQ(Gdiplus::Ok, loaded->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data));
        std::vector<std::uint32_t> actual(static_cast<size_t>(width) * height);
        // GDI+ chose the stride of this lock, so the rows are copied one at a time into the packed
        // layout of `expected`.
        for (int y = 0; y < height; ++y)
            std::memcpy(&actual[static_cast<size_t>(y) * width], static_cast<BYTE*>(data.Scan0) + y * data.Stride,
                        static_cast<size_t>(width) * 4);
        loaded->UnlockBits(&data);
        std::string where;
        EXPECT_TRUE(NearPixels(expected, actual, where)) << c.name << ": " << where;
    }
}

// Rows filtered each way the format has (none, left, up, average, the Paeth predictor),
// as an encoder makes them from known pixels, read back as those pixels.
TEST(PngReaderTest, EveryRowFilterReadsBack)
{
    constexpr int kWidth = 7, kHeight = 10, kBytes = 4;
    std::srand(11);
    std::vector<unsigned char> pixels(kWidth * kHeight * kBytes);
    for (unsigned char& v : pixels)
        v = static_cast<unsigned char>(std::rand() % 256);
    // x counts bytes, not pixels. Neighbours left of the row or above the first one count as 0, as
    // the format demands.
    const auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 ? 0 : pixels[(static_cast<size_t>(y) * kWidth * kBytes) + x];
    };
    std::string rows;
    for (int y = 0; y < kHeight; ++y) {
        // Ten rows over five filters use each filter twice. The row's filter byte goes in front of
        // its data.
        const int filter = y % 5;
        rows += static_cast<char>(filter);
        for (int x = 0; x < kWidth * kBytes; ++x) {
            // The same channel of the pixel to the left, the one above and the one above left;
            // hence the step of kBytes and not of 1.
            const int a = at(x - kBytes, y), b = at(x, y - 1), c = at(x - kBytes, y - 1);
            int predictor = 0;
            if (filter == 1)
                predictor = a;
            else if (filter == 2)
                predictor = b;
            else if (filter == 3)
                predictor = (a + b) / 2;
            else if (filter == 4) {
                // The predictor nearest to a + b - c, a first, then b, then c.
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                // With a 100, b 50 and c 60, p is 90 and the distances are 10, 40 and 30, so a is
                // taken. The <= settles ties in the order a, b, c, which a reader must share.
                predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            // The difference wraps at 256: 10 - 250 is stored as 16, and adding 250 again gives
            // 266, which is 10.
            rows += static_cast<char>(at(x, y) - predictor);
        }
    }
    render::DecodedPicture picture;
    ASSERT_EQ(render::PngResult::kRead, render::ReadPng(MakePng(kWidth, kHeight, 6, rows), &AcceptAll, picture));
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const unsigned char* v = &pixels[static_cast<size_t>(i) * kBytes];
        // Premultiplies and rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. The
        // comparison is exact, so the reader has to round the same way, and only after undoing the
        // filters on the raw bytes.
        const auto scale = [&](int c) { return static_cast<std::uint32_t>((c * v[3] + 127) / 255); };
        const std::uint32_t expected = static_cast<std::uint32_t>(v[3]) << 24 | scale(v[0]) << 16 | scale(v[1]) << 8 | scale(v[2]);
        ASSERT_EQ(expected, picture.pixels[i]) << "pixel " << i << " in a row of filter " << (i / kWidth) % 5;
    }
}

TEST(PngReaderTest, DamagedFilesAreNoPicture)
{
    // Two grey pixels a row, two rows, each row "filter, grey, grey".
    const std::string good = MakePng(2, 2, 0, std::string("\0\x10\x20\0\x30\x40", 6));
    render::DecodedPicture picture;
    ASSERT_EQ(render::PngResult::kRead, render::ReadPng(good, &AcceptAll, picture));
    // The last grey, 0x40, in all three channels; a picture without alpha comes out opaque.
    EXPECT_EQ(0xFF404040u, picture.pixels[3]);

    struct Case {
        const char* what;
        std::string bytes;
        render::PngResult result;
    };
    std::string longChunk = good;
    // The image data chunk starts at 33, after 8 bytes of signature and 25 of header chunk. Its
    // length becomes at least 127, far more than this small file has left.
    longChunk[33 + 3] = '\x7F'; // the image data's length beyond the file
    // The cut of 20 bytes takes the 12 of the end chunk, the 4 of the checksum and the last 4 of
    // the data. Three rows of three bytes would need 9, but 6 are given. The palette has one
    // entry, so index 5 is outside. A file without the signature is another kind, not a damaged
    // one.
    const Case cases[] = {
        {"cut in its image data", good.substr(0, good.size() - 20), render::PngResult::kDamaged},
        {"a chunk longer than the file", longChunk, render::PngResult::kDamaged},
        {"an unknown row filter", MakePng(2, 2, 0, std::string("\x07\x10\x20\0\x30\x40", 6)), render::PngResult::kDamaged},
        {"fewer rows than it says", MakePng(2, 3, 0, std::string("\0\x10\x20\0\x30\x40", 6)), render::PngResult::kDamaged},
        {"no size", MakePng(0, 2, 0, ""), render::PngResult::kDamaged},
        {"a palette index past the palette",
         MakePng(2, 1, 3, std::string("\0\0\x05", 3), std::string("\0\0\0\x03PLTE\xFF\0\0\0\0\0\0", 15)),
         render::PngResult::kDamaged},
        {"a palette picture without its palette", MakePng(2, 1, 3, std::string("\0\0\0", 3)), render::PngResult::kDamaged},
        {"no PNG file", std::string("GIF89a") + std::string(40, '\0'), render::PngResult::kOtherKind},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, render::ReadPng(c.bytes, &AcceptAll, picture)) << c.what;
    // The file is the good one from above, so the result can only come from the callback's answer.
    EXPECT_EQ(render::PngResult::kRefused,
              render::ReadPng(good, [](long long, long long) { return false; }, picture));
}

} // namespace
