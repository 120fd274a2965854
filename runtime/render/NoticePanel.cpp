// The notice board: the title on its picture with the "NEW" tag, and the template's lines
// on the body picture, with their gaps and divider bands.
#include "runtime/render/Panels.h"

#include "program/ProgramFiles.h"
#include "runtime/render/TemplateLines.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {

// A template line that takes up height, with its variables already expanded and its text measured.
// `text`, `look` and `size` are filled for text rows only; other kinds carry just their kind and
// height.
struct Row {
    NoticeLine::Kind kind;
    std::string text;
    TextLook look;
    TextSize size;
    int height;
};

const TextLook kTagLook{11, true, false, "#FFFFFF", false};
const char kTagText[] = "NEW";

// The tag: white bold letters on a red rounded badge.
TextSize TagSize(const TextPainter& painter)
{
    const TextSize letters = painter.Measure(kTagText, kTagLook);
    // Four pixels at each side and one above and below: letters of 26 x 14 give a badge of 34 x
    // 16.
    return {letters.width + 8, letters.height + 2};
}

void DrawTag(const TextPainter& painter, Gdiplus::Graphics& graphics, int x, int y)
{
    const TextSize size = TagSize(painter);
    Gdiplus::GraphicsPath badge;
    // Angles run clockwise from the right with y pointing down, so the first arc goes from the
    // bottom over the left side to the top and the second from the top over the right side back
    // down. GDI+ joins them along the top and CloseFigure adds the bottom edge.
    const int r = size.height / 2;
    badge.AddArc(x, y, 2 * r, 2 * r, 90, 180);
    badge.AddArc(x + size.width - 2 * r, y, 2 * r, 2 * r, 270, 180);
    badge.CloseFigure();
    Gdiplus::SolidBrush red(Gdiplus::Color(255, 230, 40, 40));
    graphics.FillPath(&red, &badge);
    const TextSize letters = painter.Measure(kTagText, kTagLook);
    painter.Draw(graphics, kTagText, kTagLook, x + (size.width - letters.width) / 2, y + (size.height - letters.height) / 2);
}

} // namespace

Block NoticePanel(const PanelContext& context)
{
    const storage::NoticeSettings& settings = context.scene.partition.notice;
    if (!settings.visible)
        return {};

    const storage::TextStyle& style = settings.titleStyle;
    // A hidden title becomes empty text, so the later tests for an empty title also drop its tag
    // and its height.
    const std::string titleText = style.visible ? context.Expand(settings.titleText) : std::string();
    const TextLook titleLook{style.size, style.bold, false, style.colour, style.shadow};
    const TextSize titleSize = context.painter.Measure(titleText, titleLook);
    const bool tag = !titleText.empty() && settings.showNewTag;
    const TextSize tagSize = tag ? TagSize(context.painter) : TextSize{};

    std::vector<Row> rows;
    // Title and tag share one line: a title of 100 with a tag of 34 needs 100 + 8 + 34 = 142.
    int contentWidth = titleSize.width + (tag ? kPadding + tagSize.width : 0);
    const std::vector<storage::TemplateLine>& lines = context.scene.noticeTemplate.lines;
    for (size_t i = 0; i < std::min(lines.size(), kMaxTemplateLines); ++i) {
        const storage::TemplateLine& raw = lines[i];
        const NoticeLine line = ParseNoticeLine(raw, settings.colour, settings.size);
        // The parsed pixel height stands for gaps and dividers; a text row replaces it with its
        // measured height below.
        Row row{line.kind, {}, {}, {}, line.pixels};
        if (line.kind == NoticeLine::kText) {
            row.text = context.Expand(line.text.text);
            row.look = {line.text.size, line.text.bold, false, line.text.colour, settings.shadow};
            row.size = context.painter.Measure(row.text, row.look);
            row.height = row.size.height;
            contentWidth = std::max(contentWidth, row.size.width);
        }
        // Rows without height are dropped here, so a template made of nothing else counts as empty
        // and gets no body padding.
        if (row.height > 0)
            rows.push_back(row);
    }
    if (titleText.empty() && rows.empty())
        return {};

    const std::string dir = context.Dir(program::names::kBackgroundDir);
    Gdiplus::Bitmap* title = context.pictures.LoadNamed(dir, settings.titleBackground);
    Gdiplus::Bitmap* body = context.pictures.LoadNamed(dir, settings.bodyBackground);
    Gdiplus::Bitmap* divider = context.pictures.LoadNamed(dir, settings.divider);

    const int width = PanelWidth(context, title ? title : body, contentWidth + 2 * kPadding);
    // The title picture's own height, unless the taller of text and tag plus the padding needs
    // more: picture 30, title 20 and tag 16 give max(30, 28) = 30.
    const int titleHeight =
        titleText.empty() ? 0 : std::max(HeightOf(title), std::max(titleSize.height, tagSize.height) + kPadding);
    // Padding above and below the rows: heights 16, 4 and 16 make a body of 52.
    int bodyHeight = rows.empty() ? 0 : 2 * kPadding;
    for (const Row& row : rows)
        bodyHeight += row.height;
    // 1 is "靠左"; every other value centres, as a new record's 0 does.
    const bool left = settings.alignment == 1;

    Block block;
    block.width = width;
    block.height = titleHeight + bodyHeight;
    // Rows and sizes are copied, but the context is held by reference and the pictures by plain
    // pointer. The context and its picture store must therefore outlive the block.
    block.draw = [=, &context](Canvas& canvas, int x, int y) {
        Gdiplus::Graphics& graphics = canvas.Graphics();
        if (titleHeight > 0) {
            if (title)
                DrawPanelPicture(canvas, *title, {x, y, width, titleHeight});
            const int lineWidth = titleSize.width + (tag ? kPadding + tagSize.width : 0);
            const int textX = x + (width - lineWidth) / 2;
            context.painter.Draw(graphics, titleText, titleLook, textX, y + (titleHeight - titleSize.height) / 2);
            if (tag)
                DrawTag(context.painter, graphics, textX + titleSize.width + kPadding, y + (titleHeight - tagSize.height) / 2);
        }
        if (bodyHeight <= 0)
            return;
        if (body)
            DrawPanelPicture(canvas, *body, {x, y + titleHeight, width, bodyHeight});
        int top = y + titleHeight + kPadding;
        for (const Row& row : rows) {
            if (row.kind == NoticeLine::kText) {
                const int textX = left ? x + kPadding : x + (width - row.size.width) / 2;
                context.painter.Draw(graphics, row.text, row.look, textX, top);
            } else if (row.kind == NoticeLine::kDivider && divider) {
                // A divider keeps its own height, centred in its band, and is squeezed only when
                // the band is lower: 6 pixels in a band of 20 start 7 down. Without a picture the
                // band stays as a blank gap.
                const int lineHeight = std::min(HeightOf(divider), row.height);
                DrawPanelPicture(canvas, *divider,
                                 {x + kPadding, top + (row.height - lineHeight) / 2, width - 2 * kPadding, lineHeight});
            }
            // Rows that draw nothing move the position on too, which is how gaps come about.
            top += row.height;
        }
    };
    return block;
}

} // namespace render
