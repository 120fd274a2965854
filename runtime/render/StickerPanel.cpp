// The holiday sticker: shown from its start date to its end date, both included. "自动"
// takes the picture of the festival nearest to today among those 数据\贴图 has a picture
// for (named after the festival: 春节.png).
#include "runtime/render/Panels.h"

#include "program/ProgramFiles.h"
#include "runtime/render/Festivals.h"

namespace render {

namespace {

// An empty or unreadable date limits nothing on its side.
bool WithinDates(const storage::StickerSettings& settings, const Date& today)
{
    Date start, end;
    if (ParseDateText(settings.startDate, start) && today < start)
        return false;
    if (ParseDateText(settings.endDate, end) && end < today)
        return false;
    return true;
}

} // namespace

Block StickerPanel(const PanelContext& context)
{
    const storage::StickerSettings& settings = context.scene.partition.sticker;
    if (!settings.enabled || !WithinDates(settings, context.facts.today))
        return {};
    const std::string dir = context.Dir(program::names::kStickerDir);
    std::string name = settings.picture;
    if (settings.autoPicture)
        name = NearestFestival(context.facts.today,
                               [&](const std::string& festival) { return context.pictures.LoadNamed(dir, festival, false) != nullptr; });
    Gdiplus::Bitmap* picture = context.pictures.LoadNamed(dir, name, !settings.autoPicture);
    if (!picture)
        return context.facts.markMissing && !settings.autoPicture && !name.empty() ? MissingPictureBlock() : Block();
    return {WidthOf(picture), HeightOf(picture),
            [picture](Canvas& canvas, int x, int y) { DrawPicture(canvas, *picture, x, y); }};
}

} // namespace render
