#include "runtime/render/Pictures.h"

#include "framework/Text.h"

#include <algorithm>

namespace render {

namespace {

const char* const kExtensions[] = {".png", ".jpg", ".jpeg", ".bmp"};

bool EndsWithIgnoreCase(const std::string& name, const std::string& ending)
{
    return name.size() > ending.size() &&
           text::EqualsIgnoreCase(name.substr(name.size() - ending.size()), ending);
}

bool IsFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The corner kept unstretched: a sixth of the picture's smaller side, at most 16 pixels.
int CornerOf(int width, int height)
{
    return std::min(16, std::min(width, height) / 6);
}

// For one axis: the source coordinate of each target coordinate, the first and last
// `corner` pixels kept, the middle scaled.
std::vector<int> AxisMap(int source, int target, int corner)
{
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
    const auto edges = [scale](int target, int sourceSize) {
        std::vector<int> edge(target + 1);
        const double offset = (sourceSize - target / scale) / 2;
        for (int t = 0; t <= target; ++t)
            edge[t] = std::clamp(static_cast<int>(offset + t / scale), 0, sourceSize);
        for (int t = 0; t < target; ++t)
            edge[t + 1] = std::max(edge[t + 1], std::min(edge[t] + 1, sourceSize));
        return edge;
    };
    const std::vector<int> columns = edges(width, sourceWidth), rows = edges(height, sourceHeight);
    std::vector<std::uint32_t> sums(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = rows[y]; sy < rows[y + 1]; ++sy) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(source.Scan0) +
                                                                      static_cast<ptrdiff_t>(sy) * source.Stride);
            for (int x = 0; x < width; ++x)
                for (int sx = columns[x]; sx < columns[x + 1]; ++sx) {
                    const std::uint32_t p = line[sx];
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

Gdiplus::Bitmap* PictureStore::Load(const std::string& path)
{
    auto found = loaded_.find(path);
    if (found != loaded_.end())
        return found->second.get();
    std::unique_ptr<Gdiplus::Bitmap> picture;
    if (!IsFile(path))
        NoteMissing(path);
    else {
        picture.reset(Gdiplus::Bitmap::FromFile(text::Widen(path).c_str()));
        if (picture && (picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0 ||
                        picture->GetHeight() == 0))
            picture.reset();
    }
    Gdiplus::Bitmap* result = picture.get();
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
    missing_.resize(missingBefore);
    if (!found && noteMissing && !IsFile(dir + "\\" + name) &&
        std::none_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](const char* e) { return IsFile(dir + "\\" + name + e); }))
        NoteMissing(dir + "\\" + name);
    return found;
}

void PictureStore::NoteMissing(const std::string& path)
{
    if (std::find(missing_.begin(), missing_.end(), path) == missing_.end())
        missing_.push_back(path);
}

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
    std::sort(names.begin(), names.end());
    return names;
}

void DrawPanelPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Rect& target)
{
    const int width = static_cast<int>(picture.GetWidth()), height = static_cast<int>(picture.GetHeight());
    if (target.width <= 0 || target.height <= 0)
        return;
    if (target.width == width && target.height == height) {
        DrawPicture(graphics, picture, target.x, target.y);
        return;
    }
    // Stretched here pixel by pixel and drawn once at its size: pieces drawn one by one
    // would blend their edges into visible seams.
    const int corner = std::min(CornerOf(width, height), std::min(target.width, target.height) / 2);
    const std::vector<int> columns = AxisMap(width, target.width, corner);
    const std::vector<int> rows = AxisMap(height, target.height, corner);
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData source;
    if (picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &source) != Gdiplus::Ok)
        return;
    Gdiplus::Bitmap stretched(target.width, target.height, PixelFormat32bppPARGB);
    Gdiplus::Rect whole(0, 0, target.width, target.height);
    Gdiplus::BitmapData out;
    if (stretched.LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB, &out) == Gdiplus::Ok) {
        for (int y = 0; y < target.height; ++y) {
            const auto* from = reinterpret_cast<const UINT32*>(static_cast<const BYTE*>(source.Scan0) +
                                                               static_cast<ptrdiff_t>(rows[y]) * source.Stride);
            auto* to = reinterpret_cast<UINT32*>(static_cast<BYTE*>(out.Scan0) + static_cast<ptrdiff_t>(y) * out.Stride);
            for (int x = 0; x < target.width; ++x)
                to[x] = from[columns[x]];
        }
        stretched.UnlockBits(&out);
    }
    picture.UnlockBits(&source);
    DrawPicture(graphics, stretched, target.x, target.y);
}

void DrawPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, int x, int y)
{
    graphics.DrawImage(&picture, Gdiplus::Rect(x, y, picture.GetWidth(), picture.GetHeight()), 0, 0,
                       picture.GetWidth(), picture.GetHeight(), Gdiplus::UnitPixel);
}

void DrawCover(Canvas& canvas, Gdiplus::Bitmap& picture)
{
    // Straight into the pixels: a canvas smaller than its screen is covered the same way.
    const int width = canvas.PixelWidth(), height = canvas.PixelHeight();
    const int sourceWidth = static_cast<int>(picture.GetWidth()), sourceHeight = static_cast<int>(picture.GetHeight());
    Gdiplus::Rect all(0, 0, sourceWidth, sourceHeight);
    Gdiplus::BitmapData source;
    if (picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &source) != Gdiplus::Ok)
        return;
    // Bilinear, written straight into the canvas: GDI+'s own scaling of a whole screen
    // takes several times as long under Wine.
    const double scale = std::max(static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
    struct Tap {
        int first, second, weight; // weight of `second`, 0 to 256
    };
    const auto taps = [scale](int target, int sourceSize) {
        std::vector<Tap> result(target);
        const double offset = (sourceSize - target / scale) / 2;
        for (int t = 0; t < target; ++t) {
            const double s = std::clamp(offset + (t + 0.5) / scale - 0.5, 0.0, sourceSize - 1.0);
            const int first = static_cast<int>(s);
            result[t] = {first, std::min(first + 1, sourceSize - 1), static_cast<int>((s - first) * 256 + 0.5)};
        }
        return result;
    };
    std::uint32_t* out = canvas.MutablePixels();
    if (scale < 0.5) {
        // Shrunk to less than half (a preview): each pixel the mean of the source box it
        // covers, where two taps would alias.
        CoverByBoxes(source, sourceWidth, sourceHeight, scale, width, height, out);
        picture.UnlockBits(&source);
        return;
    }
    const std::vector<Tap> columns = taps(width, sourceWidth), rows = taps(height, sourceHeight);
    const auto mix = [](std::uint32_t a, std::uint32_t b, int weight) {
        const std::uint32_t rb = ((a & 0x00FF00FF) * (256 - weight) + (b & 0x00FF00FF) * weight) >> 8;
        const std::uint32_t ag = (((a >> 8) & 0x00FF00FF) * (256 - weight) + ((b >> 8) & 0x00FF00FF) * weight) >> 8;
        return (rb & 0x00FF00FF) | ((ag & 0x00FF00FF) << 8);
    };
    for (int y = 0; y < height; ++y) {
        const auto* top = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(source.Scan0) +
                                                                 static_cast<ptrdiff_t>(rows[y].first) * source.Stride);
        const auto* bottom = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(source.Scan0) +
                                                                    static_cast<ptrdiff_t>(rows[y].second) * source.Stride);
        std::uint32_t* row = out + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Tap& c = columns[x];
            row[x] = mix(mix(top[c.first], top[c.second], c.weight), mix(bottom[c.first], bottom[c.second], c.weight),
                         rows[y].weight);
        }
    }
    picture.UnlockBits(&source);
}

int WidthOf(Gdiplus::Bitmap* picture)
{
    return picture ? static_cast<int>(picture->GetWidth()) : 0;
}

int HeightOf(Gdiplus::Bitmap* picture)
{
    return picture ? static_cast<int>(picture->GetHeight()) : 0;
}

} // namespace render
