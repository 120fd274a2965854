#include "runtime/render/Desktop.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "runtime/render/Panels.h"

#include <vector>

namespace render {

namespace {

std::string PickRandom(const std::vector<std::string>& names, std::mt19937& random)
{
    if (names.empty())
        return "";
    return names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)];
}

bool IsAbsolute(const std::string& path)
{
    return (path.size() > 1 && path[1] == ':') || path.compare(0, 2, "\\\\") == 0;
}

// The fixed wallpaper from 壁纸\, or with "随机壁纸" a picture from the wallpaper
// directory, or from 壁纸\ when that names none. Black when there is no picture.
void DrawWallpaper(const PanelContext& context, Canvas& canvas)
{
    const storage::WallpaperSettings& settings = context.scene.partition.wallpaper;
    const std::string shipped = context.Dir(program::names::kWallpaperDir);
    std::string path;
    if (settings.randomWallpaper) {
        std::string dir = settings.wallpaperDirectory;
        if (!dir.empty() && !IsAbsolute(dir))
            dir = context.scene.programDir + dir;
        std::vector<std::string> names = dir.empty() ? std::vector<std::string>() : ListPictures(dir, false);
        if (names.empty()) {
            dir = shipped;
            names = ListPictures(dir, false);
        }
        const std::string name = PickRandom(names, context.random);
        if (!name.empty())
            path = dir + "\\" + name;
    } else if (!settings.fixedWallpaper.empty()) {
        path = IsAbsolute(settings.fixedWallpaper) ? settings.fixedWallpaper : shipped + "\\" + settings.fixedWallpaper;
    }
    if (Gdiplus::Bitmap* picture = path.empty() ? nullptr : context.pictures.Load(path))
        DrawCover(canvas, *picture);
}

// "<picture>_<x>_<y>" entries joined by '|'; the picture "随机" is a random PNG of 数据\插图.
void DrawIllustrations(const PanelContext& context, Canvas& canvas)
{
    const storage::IllustrationSettings& settings = context.scene.partition.illustration;
    if (!settings.enabled)
        return;
    const std::string dir = context.Dir(program::names::kIllustrationDir);
    Placed previous;
    for (const std::string& entry : text::SplitText(settings.content, '|')) {
        std::vector<std::string> parts = text::SplitText(entry, '_');
        if (parts.size() < 3)
            continue;
        const storage::ScreenPosition position{0, parts[parts.size() - 2], 0, parts[parts.size() - 1]};
        parts.resize(parts.size() - 2);
        std::string name = text::JoinText(parts, '_');
        if (name == "随机")
            name = PickRandom(ListPictures(dir, true), context.random);
        Gdiplus::Bitmap* picture = name.empty() ? nullptr : context.pictures.Load(dir + "\\" + name);
        if (!picture)
            continue;
        previous = Place(position, WidthOf(picture), HeightOf(picture), canvas.Width(), canvas.Height(), previous);
        DrawPicture(canvas.Graphics(), *picture, previous.rect.x, previous.rect.y);
    }
}

} // namespace

void RenderDesktop(const Scene& scene, const RenderFacts& facts, Canvas& canvas)
{
    const storage::DesktopConfig& partition = scene.partition;
    VariableContext variables;
    variables.partition = partition.name;
    variables.city = scene.global.city;
    variables.today = facts.today;
    variables.machine = facts.machine;
    variables.numberOffset = partition.nameBar.numberOffset;
    variables.weather = facts.weather;

    PictureStore pictures;
    const TextPainter painter(scene.global.defaultFont, partition.skin.textEffect, partition.skin.shadowColour,
                              partition.skin.shadowTransparency);
    std::mt19937 random(facts.seed);
    const PanelContext context{scene, facts, variables, pictures, painter, random};

    DrawWallpaper(context, canvas);
    DrawIllustrations(context, canvas);

    struct Panel {
        Block (*make)(const PanelContext&);
        const storage::ScreenPosition& position;
    };
    const Panel panels[] = {
        {&NamePanel, partition.nameBar.position}, {&WeatherPanel, partition.weather.position},
        {&NoticePanel, partition.notice.position}, {&SloganPanel, partition.slogan.position},
        {&StickerPanel, partition.sticker.position},
    };
    Placed previous = Place(partition.nameBar.position, 0, 0, canvas.Width(), canvas.Height(), Placed());
    for (const Panel& panel : panels) {
        const Block block = panel.make(context);
        if (block.Empty())
            continue;
        previous = Place(panel.position, block.width, block.height, canvas.Width(), canvas.Height(), previous);
        block.draw(canvas.Graphics(), previous.rect.x, previous.rect.y);
    }
}

} // namespace render
