/*
 * Composes one partition's desktop from back to front: the wallpaper, the illustrations, then the
 * panels. RenderDesktop gathers what the steps share, such as text variables, loaded pictures, the
 * text painter and the random generator, into one context handed to each of them. A panel first
 * returns a measured block, which is then placed and drawn, and its rectangle becomes the
 * reference for the next position. When a report is given, it collects these rectangles as they
 * are drawn.
 */
#include "runtime/render/Desktop.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "runtime/render/Panels.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {

std::string PickRandom(const std::vector<std::string>& names, std::mt19937& random)
{
    // With no names, size() - 1 would wrap round to the largest size_t. The generator is not
    // advanced in this case.
    if (names.empty())
        return "";
    return names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)];
}

bool IsAbsolute(const std::string& path)
{
    // Accepts a drive letter form such as "C:\a" or a path that starts with two backslashes. A
    // single leading backslash counts as relative.
    return (path.size() > 1 && path[1] == ':') || path.compare(0, 2, "\\\\") == 0;
}

// The whole screen grey with a red cross, for a wallpaper that is missing.
void DrawMissingWallpaper(Canvas& canvas)
{
    Gdiplus::SolidBrush fill(Gdiplus::Color(255, 72, 72, 72));
    canvas.Graphics().FillRectangle(&fill, 0, 0, canvas.Width(), canvas.Height());
    Gdiplus::Pen pen(Gdiplus::Color(255, 160, 0, 0), 6);
    canvas.Graphics().DrawLine(&pen, 0, 0, canvas.Width(), canvas.Height());
    canvas.Graphics().DrawLine(&pen, canvas.Width(), 0, 0, canvas.Height());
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
        // The directory is appended to programDir as it is, with no separator added between them.
        if (!dir.empty() && !IsAbsolute(dir))
            dir = context.scene.programDir + dir;
        std::vector<std::string> names = dir.empty() ? std::vector<std::string>() : ListPictures(dir, false);
        // Reached when no directory is set as well as when the set one has no pictures. Both dir
        // and names must change, because the path is built from the two together.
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
    // A picture that loads covers the canvas. If it does not load, the cross appears only when
    // marking is on and the file is absent; a file that exists but cannot be loaded leaves the
    // canvas as it was, as does an empty path.
    if (Gdiplus::Bitmap* picture = path.empty() ? nullptr : context.pictures.Load(path))
        DrawCover(canvas, *picture);
    else if (!path.empty() && context.facts.markMissing && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        DrawMissingWallpaper(canvas);
}

// Entries past this many are not drawn.
constexpr size_t kMaxIllustrations = 64;

// "<picture>_<x>_<y>" entries joined by '|'; the picture "随机" is a random PNG of 数据\插图.
void DrawIllustrations(const PanelContext& context, Canvas& canvas, RenderReport* report)
{
    const storage::IllustrationSettings& settings = context.scene.partition.illustration;
    if (!settings.enabled)
        return;
    const std::string dir = context.Dir(program::names::kIllustrationDir);
    Placed previous;
    const std::string& content = settings.content;
    // Entry by entry, stepping through characters ('|' can be a trail byte).
    size_t from = 0;
    // The limit counts entries read, including those skipped below. After the last entry `from` is
    // size + 1, which ends the loop; a trailing '|' yields one more empty entry that is dropped
    // for having too few parts.
    for (size_t count = 0; count < kMaxIllustrations && from <= content.size(); ++count) {
        size_t bar = from;
        // The bound on bar + 1 keeps a lead byte at the very end of the text from stepping past
        // it.
        while (bar < content.size() && content[bar] != '|')
            bar += text::IsLeadByte(content[bar]) && bar + 1 < content.size() ? 2 : 1;
        const std::string entry = content.substr(from, bar - from);
        from = bar + 1;
        std::vector<std::string> parts = text::SplitText(entry, '_');
        if (parts.size() < 3)
            continue;
        // The coordinates are taken from the end because a picture's name may itself contain '_':
        // "a_b_10_20" is picture "a_b" at x "10" and y "20".
        const storage::ScreenPosition position{0, parts[parts.size() - 2], 0, parts[parts.size() - 1]};
        parts.resize(parts.size() - 2);
        std::string name = text::JoinText(parts, '_');
        // If the directory has no pictures the name becomes empty, and the entry is skipped
        // without even a placeholder.
        if (name == "随机")
            name = PickRandom(ListPictures(dir, true), context.random);
        Gdiplus::Bitmap* picture = name.empty() ? nullptr : context.pictures.Load(dir + "\\" + name);
        if (picture) {
            // `previous` changes only when something is drawn, so the next entry is placed
            // relative to the last visible one and not to a skipped one.
            previous = Place(position, WidthOf(picture), HeightOf(picture), canvas.Width(), canvas.Height(), previous);
            DrawPicture(canvas, *picture, previous.rect.x, previous.rect.y);
        } else if (context.facts.markMissing && !name.empty()) {
            const Block placeholder = MissingPictureBlock();
            previous = Place(position, placeholder.width, placeholder.height, canvas.Width(), canvas.Height(), previous);
            placeholder.draw(canvas, previous.rect.x, previous.rect.y);
        } else {
            continue;
        }
        if (report)
            report->drawn.push_back({Element::kIllustration, previous.rect});
    }
}

} // namespace

void RenderDesktop(const Scene& scene, const RenderFacts& facts, Canvas& canvas, RenderReport* report)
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
                              partition.skin.shadowTransparency, canvas.Width());
    // One generator serves the whole render and each pick advances it, so the wallpaper's pick
    // affects the illustrations' picks. The same seed with the same pictures on disk repeats these
    // choices.
    std::mt19937 random(facts.seed);
    const PanelContext context{scene, facts, variables, pictures, painter, random};

    DrawWallpaper(context, canvas);
    DrawIllustrations(context, canvas, report);

    // Each page's numbers count as its hint tells the operator: the name, weather and
    // notice pages count Y from the top only, the name page counts an X below 1 from the
    // right; the slogan and sticker pages count a negative number from the far edge.
    using C = Counting;
    const PositionRules nameRules{C::kBelowOneFromEnd, C::kFromStartOnly};
    const PositionRules topOnly{C::kNegativeFromEnd, C::kFromStartOnly};
    struct Panel {
        Block (*make)(const PanelContext&);
        const storage::ScreenPosition& position;
        Element element;
        PositionRules rules;
    };
    // Reordering these entries changes both which panel covers which and what a position relative
    // to the previous panel refers to.
    const Panel panels[] = {
        {&NamePanel, partition.nameBar.position, Element::kName, nameRules},
        {&WeatherPanel, partition.weather.position, Element::kWeather, topOnly},
        {&NoticePanel, partition.notice.position, Element::kNotice, topOnly},
        {&SloganPanel, partition.slogan.position, Element::kSlogan, {}},
        {&StickerPanel, partition.sticker.position, Element::kSticker, {}},
    };
    // A block of 0 x 0 at the name panel's position serves as the reference until a panel is
    // shown. If the name and weather panels are empty, the notice board is placed relative to this
    // point. The illustrations keep a chain of their own and do not affect it.
    Placed previous = Place(partition.nameBar.position, 0, 0, canvas.Width(), canvas.Height(), Placed(), nameRules);
    for (const Panel& panel : panels) {
        // The block is made before it is placed because Place needs its size. An empty one leaves
        // `previous` untouched, so the chain passes over it.
        const Block block = panel.make(context);
        if (block.Empty())
            continue;
        previous = Place(panel.position, block.width, block.height, canvas.Width(), canvas.Height(), previous,
                         panel.rules);
        block.draw(canvas, previous.rect.x, previous.rect.y);
        if (report)
            report->drawn.push_back({panel.element, previous.rect});
    }
    // Asked for last, once every step has had its chance to load pictures.
    if (report)
        report->missingPictures = pictures.Missing();
}

} // namespace render
