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
    const int corner = std::min(CornerOf(width, height), std::min(target.width, target.height) / 2);
    // Source and target edges of the three columns and rows.
    const int sx[] = {0, corner, width - corner, width};
    const int sy[] = {0, corner, height - corner, height};
    const int tx[] = {target.x, target.x + corner, target.Right() - corner, target.Right()};
    const int ty[] = {target.y, target.y + corner, target.Bottom() - corner, target.Bottom()};
    // Edge pixels are repeated, not blended with transparency, where a piece is stretched.
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int w = tx[column + 1] - tx[column], h = ty[row + 1] - ty[row];
            const int sw = sx[column + 1] - sx[column], sh = sy[row + 1] - sy[row];
            if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
                continue;
            graphics.DrawImage(&picture, Gdiplus::Rect(tx[column], ty[row], w, h), sx[column], sy[row], sw, sh,
                               Gdiplus::UnitPixel, &attributes);
        }
    }
}

void DrawPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, int x, int y)
{
    graphics.DrawImage(&picture, Gdiplus::Rect(x, y, picture.GetWidth(), picture.GetHeight()), 0, 0,
                       picture.GetWidth(), picture.GetHeight(), Gdiplus::UnitPixel);
}

void DrawCover(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, int width, int height)
{
    const double w = picture.GetWidth(), h = picture.GetHeight();
    const double scale = std::max(width / w, height / h);
    const double sourceWidth = width / scale, sourceHeight = height / scale;
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&picture, Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height)),
                       static_cast<Gdiplus::REAL>((w - sourceWidth) / 2), static_cast<Gdiplus::REAL>((h - sourceHeight) / 2),
                       static_cast<Gdiplus::REAL>(sourceWidth), static_cast<Gdiplus::REAL>(sourceHeight),
                       Gdiplus::UnitPixel, &attributes);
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
