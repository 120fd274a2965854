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

} // namespace

Gdiplus::Bitmap* PictureStore::Load(const std::string& path)
{
    auto found = loaded_.find(path);
    if (found != loaded_.end())
        return found->second.get();
    std::unique_ptr<Gdiplus::Bitmap> picture;
    if (IsFile(path)) {
        picture.reset(Gdiplus::Bitmap::FromFile(text::Widen(path).c_str()));
        if (picture && (picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0 ||
                        picture->GetHeight() == 0))
            picture.reset();
    }
    Gdiplus::Bitmap* result = picture.get();
    loaded_[path] = std::move(picture);
    return result;
}

Gdiplus::Bitmap* PictureStore::LoadNamed(const std::string& dir, const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const char* extension : kExtensions) {
        if (Gdiplus::Bitmap* picture = Load(dir + "\\" + name + extension))
            return picture;
    }
    return Load(dir + "\\" + name);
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
    const int width = canvas.Width(), height = canvas.Height();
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
    const std::vector<Tap> columns = taps(width, sourceWidth), rows = taps(height, sourceHeight);
    std::uint32_t* out = canvas.MutablePixels();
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
