/*
 * Decodes a whole PNG file held in memory into premultiplied 32-bit pixels. The header is checked
 * first and settles whether the file is handled here at all, then its size is offered to the
 * caller's `accept`. After that the chunks are walked to gather the palette and the compressed
 * data, which is inflated in one go, unfiltered in place and converted pixel by pixel. The output
 * is written only at the very end, so any result other than kRead leaves it as it was.
 */
#include "runtime/render/PngReader.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace render {

namespace {

// Reads four bytes, highest first. The first byte is cast before its shift because 0x80 or more
// moved up 24 bits does not fit a signed int.
std::uint32_t BigEndian(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest to a + b - c. Ties go to a, then b, an order the format fixes. For 10, 20 and 15 the
// estimate is 15, so c is chosen.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the row filters in place; false for an unknown filter.
bool Unfilter(std::vector<unsigned char>& data, size_t rowBytes, size_t rows, size_t pixelBytes)
{
    // Stands in for the row above the first one, which the format takes as all zeros.
    const std::vector<unsigned char> zero(rowBytes, 0);
    for (size_t y = 0; y < rows; ++y) {
        // Each row is stored as one filter byte followed by rowBytes of data, hence the stride of
        // rowBytes + 1 and the filter at row[-1].
        unsigned char* row = &data[y * (rowBytes + 1) + 1];
        const unsigned char* up = y ? &data[(y - 1) * (rowBytes + 1) + 1] : zero.data();
        const unsigned char filter = row[-1];
        // Rows run top down and bytes left to right because a, b and c must already be unfiltered
        // when they are used. Sums wrap at 256 through the casts, as the format requires.
        for (size_t x = 0; x < rowBytes; ++x) {
            const int a = x >= pixelBytes ? row[x - pixelBytes] : 0;
            const int b = up[x];
            const int c = x >= pixelBytes ? up[x - pixelBytes] : 0;
            switch (filter) {
            case 0: break;
            case 1: row[x] = static_cast<unsigned char>(row[x] + a); break;
            case 2: row[x] = static_cast<unsigned char>(row[x] + b); break;
            // The sum is made in int, so a + b keeps its ninth bit before the halving.
            case 3: row[x] = static_cast<unsigned char>(row[x] + (a + b) / 2); break;
            case 4: row[x] = static_cast<unsigned char>(row[x] + Paeth(a, b, c)); break;
            default: return false;
            }
        }
    }
    return true;
}

// Multiplies each colour by its alpha, and the 127 rounds to the nearest value: 200 at alpha 128
// gives 25727 / 255 = 100. Alpha 255 leaves a colour unchanged, and alpha 0 gives a pixel of all
// zeros.
std::uint32_t Premultiplied(unsigned r, unsigned g, unsigned b, unsigned a)
{
    const auto scale = [a](unsigned v) { return (v * a + 127) / 255; };
    return a << 24 | scale(r) << 16 | scale(g) << 8 | scale(b);
}

} // namespace

PngResult ReadPng(const std::string& bytes, bool (*accept)(long long width, long long height), DecodedPicture& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the signature (8) and the whole header chunk (25: length, type, 13 bytes of
    // data, checksum), so the fixed offsets read below stay inside the file.
    if (bytes.size() < 33 || std::memcmp(p, kSignature, 8) != 0 || BigEndian(p + 8) != 13 ||
        std::memcmp(p + 12, "IHDR", 4) != 0)
        return PngResult::kOtherKind;
    const std::uint32_t width = BigEndian(p + 16), height = BigEndian(p + 20);
    const int depth = p[24], colourType = p[25], interlace = p[28];
    if (depth != 8 || interlace != 0 || p[26] != 0 || p[27] != 0 ||
        (colourType != 0 && colourType != 2 && colourType != 3 && colourType != 4 && colourType != 6))
        return PngResult::kOtherKind;
    if (width == 0 || height == 0)
        return PngResult::kDamaged;
    // Asked before anything is allocated for the picture. The casts to int at the end rely on
    // `accept` refusing sides that an int cannot hold.
    if (!accept(width, height))
        return PngResult::kRefused;

    // The chunks after the header: the palette, its transparency, the image data.
    std::vector<std::uint32_t> palette;
    std::string compressed;
    bool ended = false;
    for (size_t at = 8 + 25; !ended;) {
        // A chunk takes 12 bytes besides its data: length, type and checksum. This test must come
        // before the next one, whose subtraction would otherwise wrap below zero.
        if (at + 12 > bytes.size())
            return PngResult::kDamaged;
        const std::uint32_t length = BigEndian(p + at);
        if (length > bytes.size() - at - 12)
            return PngResult::kDamaged;
        const unsigned char* type = p + at + 4;
        const unsigned char* data = p + at + 8;
        if (std::memcmp(type, "PLTE", 4) == 0) {
            if (length % 3 != 0 || length / 3 > 256)
                return PngResult::kDamaged;
            palette.clear();
            // Entries start opaque; a later tRNS chunk may lower the alpha of the first ones, and
            // those it does not reach stay opaque.
            for (std::uint32_t i = 0; i < length; i += 3)
                palette.push_back(0xFF000000u | data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            // Transparency of a palette's entries is read here; of grey or RGB, elsewhere.
            if (colourType != 3)
                return PngResult::kOtherKind;
            for (std::uint32_t i = 0; i < length && i < palette.size(); ++i)
                palette[i] = (palette[i] & 0x00FFFFFF) | static_cast<std::uint32_t>(data[i]) << 24;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The image data may be split over several chunks at any byte, so the pieces are
            // joined before they are inflated.
            compressed.append(reinterpret_cast<const char*>(data), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + length;
    }
    if (colourType == 3 && palette.empty())
        return PngResult::kDamaged;

    // At 8 bits a channel this is also the number of bytes per pixel, which is the distance the
    // filters look back.
    const size_t channels = colourType == 0 || colourType == 3 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    std::vector<unsigned char> raw((rowBytes + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The data must fill the buffer exactly: more makes uncompress fail, less shows in rawSize.
    // Unfilter runs only once both tests have passed.
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size() || !Unfilter(raw, rowBytes, height, channels))
        return PngResult::kDamaged;

    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = &raw[y * (rowBytes + 1) + 1];
        std::uint32_t* to = &pixels[y * width];
        for (size_t x = 0; x < width; ++x) {
            const unsigned char* v = row + x * channels;
            switch (colourType) {
            case 0: to[x] = 0xFF000000u | v[0] << 16 | v[0] << 8 | v[0]; break;
            case 2: to[x] = 0xFF000000u | v[0] << 16 | v[1] << 8 | v[2]; break;
            case 3: {
                // An index past the palette's end makes the file damaged, since a palette may hold
                // fewer than 256 entries.
                if (v[0] >= palette.size())
                    return PngResult::kDamaged;
                const std::uint32_t c = palette[v[0]];
                to[x] = Premultiplied(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF, c >> 24);
                break;
            }
            case 4: to[x] = Premultiplied(v[0], v[0], v[0], v[1]); break;
            default: to[x] = Premultiplied(v[0], v[1], v[2], v[3]); break;
            }
        }
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels = std::move(pixels);
    return PngResult::kRead;
}

} // namespace render
