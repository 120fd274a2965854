// The weather box (the main weather icon, the city and weather lines, the three days'
// columns) beside the calendar sheet (the date lines). The template's lines go to the
// places their labels name:
//   第一行, 第二行          beside the icon (city, weather and wind)
//   第三行 to 第七行        on the calendar sheet (month, day, weekday, lunar year and date)
//   第八行 to 第十三行      three columns of two lines (today, tomorrow, the day after)
// Any other line is stacked below the icon's lines. With the icon on the left ("靠左")
// the sheet is on the box's right, with the icon on the right on its left.
#include "runtime/render/Panels.h"

#include "program/ProgramFiles.h"
#include "runtime/render/TemplateLines.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {

struct Line {
    std::string text;
    TextLook look;
    TextSize size;
};

// Lines stacked and centred on a column of the given width.
struct Stack {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;

    void Add(const Line& line)
    {
        height += (lines.empty() ? 0 : kLineGap) + line.size.height;
        width = std::max(width, line.size.width);
        lines.push_back(line);
    }
    void Draw(const PanelContext& context, Gdiplus::Graphics& graphics, int x, int y, int columnWidth, bool centred) const
    {
        for (const Line& line : lines) {
            context.painter.Draw(graphics, line.text, line.look, centred ? x + (columnWidth - line.size.width) / 2 : x, y);
            y += line.size.height + kLineGap;
        }
    }
};

constexpr int kColumnGap = 16;
constexpr int kFirstDateLine = 3, kLastDateLine = 7, kFirstDayLine = 8, kLastDayLine = 13;

} // namespace

Block WeatherPanel(const PanelContext& context)
{
    const storage::WeatherSettings& settings = context.scene.partition.weather;
    if (!settings.visible)
        return {};

    Stack header, dates, days[3];
    const std::vector<storage::TemplateLine>& lines = context.scene.weatherTemplate.lines;
    for (size_t i = 0; i < std::min(lines.size(), kMaxTemplateLines); ++i) {
        const storage::TemplateLine& raw = lines[i];
        std::string rest;
        const int place = WeatherLinePlace(raw, rest);
        const StyledLine styled = ParseStyledLine(rest, settings.colour, settings.size);
        Line line{context.Expand(styled.text), {styled.size, styled.bold, false, styled.colour, settings.shadow}, {}};
        line.size = context.painter.Measure(line.text, line.look);
        if (line.text.empty())
            continue;
        if (place >= kFirstDateLine && place <= kLastDateLine)
            dates.Add(line);
        else if (place >= kFirstDayLine && place <= kLastDayLine)
            days[(place - kFirstDayLine) / 2].Add(line);
        else
            header.Add(line);
    }

    Gdiplus::Bitmap* icon = context.pictures.LoadNamed(context.Dir(program::names::kWeatherDir) + "\\" + settings.iconStyle,
                                                      context.facts.weather[0].condition);
    const bool iconLeft = settings.alignment == "-右";
    const int iconWidth = WidthOf(icon), iconHeight = HeightOf(icon);

    int daysWidth = 0, daysHeight = 0;
    for (const Stack& day : days) {
        if (day.lines.empty())
            continue;
        daysWidth += (daysWidth ? kColumnGap : 0) + day.width;
        daysHeight = std::max(daysHeight, day.height);
    }
    const int topWidth = iconWidth + (icon && header.width ? kPadding : 0) + header.width;
    const int topHeight = std::max(iconHeight, header.height);
    const int contentWidth = std::max(topWidth, daysWidth);
    const int contentHeight = topHeight + (topHeight && daysHeight ? kPadding : 0) + daysHeight;

    const std::string backgrounds = context.Dir(program::names::kBackgroundDir);
    Gdiplus::Bitmap* box = context.pictures.LoadNamed(backgrounds, settings.weatherBackground);
    Gdiplus::Bitmap* sheet = context.pictures.LoadNamed(backgrounds, settings.calendarBackground);
    const bool hasBox = contentWidth > 0, hasSheet = !dates.lines.empty();
    if (!hasBox && !hasSheet)
        return {};
    const int boxWidth = hasBox ? std::max(WidthOf(box), contentWidth + 2 * kPadding) : 0;
    const int boxHeight = hasBox ? std::max(HeightOf(box), contentHeight + 2 * kPadding) : 0;
    const int sheetWidth = hasSheet ? std::max(WidthOf(sheet), dates.width + 2 * kPadding) : 0;
    const int sheetHeight = hasSheet ? std::max(HeightOf(sheet), dates.height + 2 * kPadding) : 0;

    Block block;
    const int width = boxWidth + (hasBox && hasSheet ? kPadding : 0) + sheetWidth;
    block.width = width;
    block.height = std::max(boxHeight, sheetHeight);
    block.draw = [=, &context](Canvas& canvas, int x, int y) {
        Gdiplus::Graphics& graphics = canvas.Graphics();
        const int boxX = iconLeft ? x : x + width - boxWidth;
        const int sheetX = iconLeft ? x + width - sheetWidth : x;
        if (hasBox) {
            if (box)
                DrawPanelPicture(canvas, *box, {boxX, y, boxWidth, boxHeight});
            const int left = boxX + (boxWidth - contentWidth) / 2, top = y + (boxHeight - contentHeight) / 2;
            const int iconX = iconLeft ? left : left + contentWidth - iconWidth;
            const int iconGap = icon ? kPadding : 0;
            const int headerX = iconLeft ? iconX + iconWidth + iconGap : iconX - iconGap - header.width;
            if (icon)
                DrawPicture(canvas, *icon, iconX, top + (topHeight - iconHeight) / 2);
            header.Draw(context, graphics, headerX, top + (topHeight - header.height) / 2, header.width, false);
            int dayX = left + (contentWidth - daysWidth) / 2;
            const int daysTop = top + topHeight + (topHeight ? kPadding : 0);
            for (const Stack& day : days) {
                if (day.lines.empty())
                    continue;
                day.Draw(context, graphics, dayX, daysTop, day.width, true);
                dayX += day.width + kColumnGap;
            }
        }
        if (hasSheet) {
            if (sheet)
                DrawPanelPicture(canvas, *sheet, {sheetX, y, sheetWidth, sheetHeight});
            dates.Draw(context, graphics, sheetX, y + (sheetHeight - dates.height) / 2, sheetWidth, true);
        }
    };
    return block;
}

} // namespace render
