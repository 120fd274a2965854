/*
 * Finds, decodes and caches picture files, and draws them onto the canvas. The store decodes a
 * path once and keeps the pixels together with the GDI+ bitmap laid over them; callers get plain
 * pointers that the store owns. The drawing functions lock such a bitmap, work out which source
 * pixel belongs to each target pixel and write into the canvas's own pixels, or go through GDI+
 * where panels and pictures meet a scaled canvas. Pixels are premultiplied throughout, which the
 * blending relies on.
 */
#include "runtime/render/Pictures.h"

#include "framework/Text.h"

#include <algorithm>
#include <cstdint>

namespace render {

namespace {

// In the order LoadNamed tries them: with both a .png and a .jpg of one name, the .png is used.
const char* const kExtensions[] = {".png", ".jpg", ".jpeg", ".bmp"};

bool EndsWithIgnoreCase(const std::string& name, const std::string& ending)
{
    // The name must be longer than the ending, so a bare ".png" does not match and the subtraction
    // cannot wrap below zero.
    return name.size() > ending.size() &&
           text::EqualsIgnoreCase(name.substr(name.size() - ending.size()), ending);
}

bool IsFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WithinBounds(long long width, long long height)
{
    // The sides are tested before the product: a PNG header can state sides of up to 32 bits,
    // whose product might not fit in a long long.
    return width <= kMaxPictureSide && height <= kMaxPictureSide && width * height <= kMaxPicturePixels;
}

// The corner kept unstretched: a sixth of the picture's smaller side, at most 16 pixels.
int CornerOf(int width, int height)
{
    // A 200 x 48 picture keeps corners of 8; one with a side under 6 pixels keeps none.
    return std::min(16, std::min(width, height) / 6);
}

// For one axis: the source coordinate of each target coordinate, the first and last
// `corner` pixels kept, the middle scaled.
std::vector<int> AxisMap(int source, int target, int corner)
{
    // With source 20, target 50 and corner 3, targets 0 to 2 read 0 to 2, targets 47 to 49 read 17
    // to 19, and the 44 between spread over the 14 source pixels from 3 to 16: target 25 reads 3 +
    // (22 * 14 + 7) / 44 = 10. The added half samples at pixel centres.
    std::vector<int> map(target);
    const int middle = target - 2 * corner, sourceMiddle = source - 2 * corner;
    for (int t = 0; t < target; ++t) {
        if (t < corner)
            map[t] = t;
        else if (t >= target - corner)
            map[t] = source - (target - t);
        else
            map[t] = corner + static_cast<int>((static_cast<long long>(t - corner) * sourceMiddle + sourceMiddle / 2) /
                                               std::max(1, middle));
        map[t] = std::clamp(map[t], 0, source - 1);
    }
    return map;
}

// DrawCover's shrinking: `out` (width x height) covered by the source, centred, each pixel
// the mean of the source pixels under it.
void CoverByBoxes(const Gdiplus::BitmapData& source, int sourceWidth, int sourceHeight, double scale, int width,
                  int height, std::uint32_t* out)
{
    // Gives the borders of the source boxes along one axis; box t runs from edge[t] up to but not
    // including edge[t + 1]. A source of 1000 for a target of 100 at scale 0.2 shows 500 pixels
    // from offset 250 on, in boxes of 5.
    const auto edges = [scale](int target, int sourceSize) {
        std::vector<int> edge(target + 1);
        const double offset = (sourceSize - target / scale) / 2;
        for (int t = 0; t <= target; ++t)
            edge[t] = std::clamp(static_cast<int>(offset + t / scale), 0, sourceSize);
        // Widens an empty box to one source pixel as long as the source has one left.
        for (int t = 0; t < target; ++t)
            edge[t + 1] = std::max(edge[t + 1], std::min(edge[t] + 1, sourceSize));
        return edge;
    };
    const std::vector<int> columns = edges(width, sourceWidth), rows = edges(height, sourceHeight);
    // Four running channel sums for each pixel of one output row, so that the source is read row
    // by row in memory order.
    std::vector<std::uint32_t> sums(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = rows[y]; sy < rows[y + 1]; ++sy) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(source.Scan0) +
                                                                      static_cast<ptrdiff_t>(sy) * source.Stride);
            for (int x = 0; x < width; ++x)
                for (int sx = columns[x]; sx < columns[x + 1]; ++sx) {
                    const std::uint32_t p = line[sx];
                    // Premultiplied channels can be averaged separately: a transparent pixel adds
                    // no colour of its own to the mean.
                    sums[4 * x] += p & 0xFF;
                    sums[4 * x + 1] += (p >> 8) & 0xFF;
                    sums[4 * x + 2] += (p >> 16) & 0xFF;
                    sums[4 * x + 3] += p >> 24;
                }
        }
        for (int x = 0; x < width; ++x) {
            const std::uint32_t count =
                std::max(1, (rows[y + 1] - rows[y]) * (columns[x + 1] - columns[x]));
            out[static_cast<size_t>(y) * width + x] = (sums[4 * x + 3] / count) << 24 | (sums[4 * x + 2] / count) << 16 |
                                                      (sums[4 * x + 1] / count) << 8 | sums[4 * x] / count;
        }
    }
}

} // namespace

// Results are cached by path, failures included: a null entry keeps a file that could not be
// loaded from being decoded again.
Gdiplus::Bitmap* PictureStore::Load(const std::string& path)
{
    auto found = loaded_.find(path);
    if (found != loaded_.end())
        return found->second ? found->second->bitmap.get() : nullptr;
    auto picture = std::make_unique<Picture>();
    if (decoder_.Decode(path, &WithinBounds, picture->decoded)) {
        DecodedPicture& d = picture->decoded;
        // The bitmap does not copy the pixels but reads them from the decoded vector. Both sit in
        // one Picture, and the vector must not be resized or freed while the bitmap is in use.
        picture->bitmap = std::make_unique<Gdiplus::Bitmap>(d.width, d.height, d.width * 4, PixelFormat32bppPARGB,
                                                            reinterpret_cast<BYTE*>(d.pixels.data()));
        if (picture->bitmap->GetLastStatus() != Gdiplus::Ok)
            picture.reset();
    } else {
        // Only an absent file is noted. One that exists but is damaged or too large yields null
        // without a note.
        if (!IsFile(path))
            NoteMissing(path);
        picture.reset();
    }
    Gdiplus::Bitmap* result = picture ? picture->bitmap.get() : nullptr;
    // Moving the owner into the map leaves the Picture where it is on the heap, so `result` stays
    // valid.
    loaded_[path] = std::move(picture);
    return result;
}

Gdiplus::Bitmap* PictureStore::LoadNamed(const std::string& dir, const std::string& name, bool noteMissing)
{
    if (name.empty())
        return nullptr;
    // The names tried are not missing pictures: only the name itself is, when none exists.
    const size_t missingBefore = missing_.size();
    Gdiplus::Bitmap* found = nullptr;
    for (const char* extension : kExtensions) {
        if ((found = Load(dir + "\\" + name + extension)))
            break;
    }
    if (!found)
        found = Load(dir + "\\" + name);
    // Cuts off whatever the attempts above noted; this works because NoteMissing only appends.
    missing_.resize(missingBefore);
    // Checked against the disk again, so that a file which exists but cannot be decoded is not
    // reported as missing. The attempts cannot tell, as a cached failure looks the same for both.
    if (!found && noteMissing && !IsFile(dir + "\\" + name) &&
        std::none_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](const char* e) { return IsFile(dir + "\\" + name + e); }))
        NoteMissing(dir + "\\" + name);
    return found;
}

void PictureStore::NoteMissing(const std::string& path)
{
    // Keeps each path once, in the order first noted.
    if (std::find(missing_.begin(), missing_.end(), path) == missing_.end())
        missing_.push_back(path);
}

// File names with their extensions, from this directory alone; empty when it cannot be searched.
std::vector<std::string> ListPictures(const std::string& dir, bool pngOnly)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const std::string name = found.cFileName;
        const bool picture = pngOnly ? EndsWithIgnoreCase(name, ".png")
                                     : std::any_of(std::begin(kExtensions), std::end(kExtensions),
                                                   [&](const char* e) { return EndsWithIgnoreCase(name, e); });
        if (picture)
            names.push_back(name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    // The search returns names in the file system's order, so they are sorted to give the same
    // list everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// A premultiplied pixel over another: the source plus what its alpha leaves of the pixel
// under it, each channel rounded.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t under)
{
    const std::uint32_t alpha = source >> 24;
    if (alpha == 255)
        return source;
    if (alpha == 0)
        return under;
    const std::uint32_t keep = 255 - alpha;
    // Two channels are handled at once, each in its own 16 bits. Adding 128 and then the value's
    // own high byte before the shift divides by 255 with rounding: 200 * 127 = 25400, plus 128 is
    // 25528, plus 99 is 25627, and >> 8 gives 100 for the exact 99.6.
    std::uint32_t rb = (under & 0x00FF00FF) * keep + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t ag = ((under >> 8) & 0x00FF00FF) * keep + 0x00800080;
    // No final shift here: alpha and green already stand in the high bytes where the result needs
    // them.
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    // No channel carries into the next as long as the source is premultiplied: its channels are at
    // most alpha, and what is added is at most 255 - alpha.
    return source + (rb | ag);
}

// The part of `target` on the canvas, as left, top, right, bottom; false when none.
bool VisiblePart(const Canvas& canvas, const Rect& target, int& left, int& top, int& right, int& bottom)
{
    left = std::max(target.x, 0);
    top = std::max(target.y, 0);
    // Summed in 64 bits, so a far-off position plus a large width cannot overflow. A target at x =
    // -20 with width 100 leaves columns 0 to 79.
    right = std::min<long long>(target.x + static_cast<long long>(target.width), canvas.Width());
    bottom = std::min<long long>(target.y + static_cast<long long>(target.height), canvas.Height());
    return left < right && top < bottom;
}

// The picture's pixels, premultiplied, row by row `stride` pixels apart.
struct LockedPixels {
    Gdiplus::Bitmap& picture;
    Gdiplus::BitmapData data{};
    bool locked = false;

    // Locking can fail, so callers must test `locked` before they read a row. The row pointers
    // hold only while this object lives.
    explicit LockedPixels(Gdiplus::Bitmap& p) : picture(p)
    {
        Gdiplus::Rect all(0, 0, picture.GetWidth(), picture.GetHeight());
        locked = picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) == Gdiplus::Ok;
    }
    ~LockedPixels()
    {
        if (locked)
            picture.UnlockBits(&data);
    }
    const std::uint32_t* Row(int y) const
    {
        // Stride counts bytes and may be negative for a bitmap stored bottom up, hence the signed
        // offset.
        return reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                      static_cast<ptrdiff_t>(y) * data.Stride);
    }
};

} // namespace

// The pictures are blended into the canvas's pixels here: GDI+ under Wine takes about a
// millisecond for each picture it draws, whatever its size.
void DrawPanelPicture(Canvas& canvas, Gdiplus::Bitmap& picture, const Rect& target)
{
    const int width = static_cast<int>(picture.GetWidth()), height = static_cast<int>(picture.GetHeight());
    int left, top, right, bottom;
    if (target.width <= 0 || target.height <= 0 || !VisiblePart(canvas, target, left, top, right, bottom))
        return;
    const LockedPixels source(picture);
    if (!source.locked)
        return;
    // Limited to half the target's smaller side so that opposite corners cannot overlap: a corner
    // of 8 in a target 10 high becomes 5.
    const int corner = std::min(CornerOf(width, height), std::min(target.width, target.height) / 2);
    const std::vector<int> columns = AxisMap(width, target.width, corner);
    const std::vector<int> rows = AxisMap(height, target.height, corner);
    if (canvas.Scaled()) {
        // Made at the screen's size and drawn through the canvas's scale transform.
        Gdiplus::Bitmap stretched(right - left, bottom - top, PixelFormat32bppPARGB);
        Gdiplus::Rect whole(0, 0, right - left, bottom - top);
        Gdiplus::BitmapData out;
        if (stretched.LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB, &out) != Gdiplus::Ok)
            return;
        for (int y = top; y < bottom; ++y) {
            // The maps cover the whole target and are indexed from its origin, so a panel partly
            // off the canvas is cut off rather than squeezed into what shows.
            const std::uint32_t* from = source.Row(rows[y - target.y]);
            auto* to = reinterpret_cast<std::uint32_t*>(static_cast<BYTE*>(out.Scan0) +
                                                        static_cast<ptrdiff_t>(y - top) * out.Stride);
            for (int x = left; x < right; ++x)
                to[x - left] = from[columns[x - target.x]];
        }
        // GDI+ does not draw a bitmap that is still locked.
        stretched.UnlockBits(&out);
        canvas.Graphics().DrawImage(&stretched, left, top, right - left, bottom - top);
        return;
    }
    std::uint32_t* out = canvas.MutablePixels();
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* from = source.Row(rows[y - target.y]);
        std::uint32_t* to = out + static_cast<size_t>(y) * canvas.Width();
        for (int x = left; x < right; ++x)
            to[x] = Over(from[columns[x - target.x]], to[x]);
    }
}

void DrawPicture(Canvas& canvas, Gdiplus::Bitmap& picture, int x, int y)
{
    const Rect target{x, y, static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight())};
    int left, top, right, bottom;
    if (!VisiblePart(canvas, target, left, top, right, bottom))
        return;
    if (canvas.Scaled()) {
        // The size is passed explicitly because GDI+ would otherwise scale by the resolution
        // stored with the picture.
        canvas.Graphics().DrawImage(&picture, x, y, target.width, target.height);
        return;
    }
    const LockedPixels source(picture);
    if (!source.locked)
        return;
    std::uint32_t* out = canvas.MutablePixels();
    for (int row = top; row < bottom; ++row) {
        // Shifted by x so that canvas columns index the source directly: with x = -20, column 0
        // reads source pixel 20.
        const std::uint32_t* from = source.Row(row - y) - x;
        std::uint32_t* to = out + static_cast<size_t>(row) * canvas.Width();
        for (int column = left; column < right; ++column)
            to[column] = Over(from[column], to[column]);
    }
}

// Replaces the canvas's pixels instead of blending with them, so anything meant to lie on top must
// be drawn afterwards.
void DrawCover(Canvas& canvas, Gdiplus::Bitmap& picture)
{
    // Straight into the pixels: a canvas smaller than its screen is covered the same way.
    const int width = canvas.PixelWidth(), height = canvas.PixelHeight();
    const int sourceWidth = static_cast<int>(picture.GetWidth()), sourceHeight = static_cast<int>(picture.GetHeight());
    const LockedPixels source(picture);
    if (!source.locked)
        return;
    // Bilinear, written straight into the canvas: GDI+'s own scaling of a whole screen
    // takes several times as long under Wine. Each source row is scaled across once, into
    // the two rows that the output row being made mixes.
    const double scale = std::max(static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
    struct Tap {
        int first, second, weight; // weight of `second`, 0 to 256
    };
    const auto taps = [scale](int target, int sourceSize) {
        std::vector<Tap> result(target);
        // Centres the visible part. A 1000 x 500 picture on 1920 x 1080 has scale 2.16, shows
        // about 889 of its columns and skips some 55.6 at the left.
        const double offset = (sourceSize - target / scale) / 2;
        for (int t = 0; t < target; ++t) {
            // Maps pixel centre to pixel centre; the clamp repeats the border pixel where a centre
            // falls outside the source.
            const double s = std::clamp(offset + (t + 0.5) / scale - 0.5, 0.0, sourceSize - 1.0);
            const int first = static_cast<int>(s);
            // Position 10.25 mixes pixels 10 and 11 with weight 64. Rounding can give 256, which
            // takes `second` alone.
            result[t] = {first, std::min(first + 1, sourceSize - 1), static_cast<int>((s - first) * 256 + 0.5)};
        }
        return result;
    };
    if (scale < 0.5) {
        // Shrunk to less than half (a preview): each pixel the mean of the source box it
        // covers, where two taps would alias.
        CoverByBoxes(source.data, sourceWidth, sourceHeight, scale, width, height, canvas.MutablePixels());
        return;
    }
    const std::vector<Tap> columns = taps(width, sourceWidth), rows = taps(height, sourceHeight);
    const auto mix = [](std::uint32_t a, std::uint32_t b, int weight) {
        // The weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and stays
        // within its 16 bits.
        const std::uint32_t rb = ((a & 0x00FF00FF) * (256 - weight) + (b & 0x00FF00FF) * weight) >> 8;
        const std::uint32_t ag = (((a >> 8) & 0x00FF00FF) * (256 - weight) + ((b >> 8) & 0x00FF00FF) * weight) >> 8;
        return (rb & 0x00FF00FF) | ((ag & 0x00FF00FF) << 8);
    };
    // Two rows scaled across and the source rows they hold: each output row mixes two
    // neighbouring source rows, and the next one mostly the same two.
    std::vector<std::uint32_t> scaled[2] = {std::vector<std::uint32_t>(width), std::vector<std::uint32_t>(width)};
    // -1 matches no source row, so both slots are filled at first use.
    int held[2] = {-1, -1};
    const auto hold = [&](int slot, int sourceRow) {
        if (held[slot] == sourceRow)
            return;
        const std::uint32_t* from = source.Row(sourceRow);
        for (int x = 0; x < width; ++x)
            scaled[slot][x] = mix(from[columns[x].first], from[columns[x].second], columns[x].weight);
        held[slot] = sourceRow;
    };
    std::uint32_t* out = canvas.MutablePixels();
    for (int y = 0; y < height; ++y) {
        const Tap& r = rows[y];
        // Picks the slot for the upper row so that a row already scaled is reused. Going from rows
        // 4 and 5 to 5 and 6, slot 1 holds 5 and becomes the upper one, and only slot 0 is scaled
        // again, for row 6.
        const int upper = held[0] == r.first ? 0 : held[1] == r.first ? 1 : held[0] == r.second ? 1 : 0;
        hold(upper, r.first);
        hold(1 - upper, r.second);
        const std::vector<std::uint32_t>& top = scaled[upper];
        const std::vector<std::uint32_t>& bottom = scaled[1 - upper];
        std::uint32_t* row = out + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            row[x] = mix(top[x], bottom[x], r.weight);
    }
}

int WidthOf(Gdiplus::Bitmap* picture)
{
    // A null picture counts as 0 wide, so a failed load can be passed in unchecked.
    return picture ? static_cast<int>(picture->GetWidth()) : 0;
}

int HeightOf(Gdiplus::Bitmap* picture)
{
    return picture ? static_cast<int>(picture->GetHeight()) : 0;
}

} // namespace render
