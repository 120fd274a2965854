// The café's name on the title picture, the machine number and price lines on the body
// picture below it.
#include "runtime/render/Panels.h"

#include "program/ProgramFiles.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {

// Text after expansion with its look and measured size, kept together so that layout and drawing
// rely on the same measurement.
struct Line {
    std::string text;
    TextLook look;
    TextSize size;
};

Line CaptionOf(const PanelContext& context, const storage::CaptionLine& caption)
{
    Line line{context.Expand(caption.text), {caption.size, caption.bold, false, caption.colour, caption.shadow}, {}};
    line.size = context.painter.Measure(line.text, line.look);
    return line;
}

} // namespace

// Works in two passes: the texts are measured and the heights summed here, while the returned
// block's draw function paints them later at the position the caller has worked out from that
// size.
Block NamePanel(const PanelContext& context)
{
    const storage::NameSettings& settings = context.scene.partition.nameBar;
    const storage::TextStyle& style = settings.cafeNameStyle;

    const bool showName = style.visible;
    Line name{context.Expand(context.scene.global.cafeName), {style.size, style.bold, false, style.colour, style.shadow}, {}};
    name.size = context.painter.Measure(name.text, name.look);
    std::vector<Line> lines;
    for (const storage::CaptionLine* caption : {&settings.machineNumber, &settings.priceList}) {
        if (caption->visible) {
            Line line = CaptionOf(context, *caption);
            if (!line.text.empty())
                lines.push_back(line);
        }
    }
    // An empty block tells the caller to skip the panel altogether, pictures included.
    if ((!showName || name.text.empty()) && lines.empty())
        return {};

    // "显示背景" shows or hides both pictures of the panel.
    const std::string dir = context.Dir(program::names::kBackgroundDir);
    Gdiplus::Bitmap* title = style.backgroundVisible ? context.pictures.LoadNamed(dir, settings.titleBackground) : nullptr;
    Gdiplus::Bitmap* body = style.backgroundVisible ? context.pictures.LoadNamed(dir, settings.bodyBackground) : nullptr;

    int contentWidth = showName ? name.size.width : 0;
    // Starts one gap short because every line adds a gap, including the last. If kPadding were 8
    // and kLineGap 4, two lines of height 20 would give 12 + 24 + 24 = 60, which is 8 + 20 + 4 +
    // 20 + 8.
    int bodyHeight = lines.empty() ? 0 : 2 * kPadding - kLineGap;
    for (const Line& line : lines) {
        contentWidth = std::max(contentWidth, line.size.width);
        bodyHeight += line.size.height + kLineGap;
    }
    // The body picture is consulted for the width only when there is no title picture.
    const int width = PanelWidth(context, title ? title : body, contentWidth + 2 * kPadding);
    // Zero when the name is hidden or empty; the title picture is then not drawn either, and the
    // body starts at the top of the block.
    const int titleHeight = showName && !name.text.empty() ? std::max(HeightOf(title), name.size.height + kPadding) : 0;

    Block block;
    block.width = width;
    block.height = titleHeight + bodyHeight;
    // The function runs after NamePanel has returned, so the lines and sizes are captured by copy.
    // The pictures are copied only as pointers and the context is held by reference, so the
    // context and its pictures must outlive the block.
    block.draw = [=, &context](Canvas& canvas, int x, int y) {
        Gdiplus::Graphics& graphics = canvas.Graphics();
        if (titleHeight > 0) {
            if (title)
                DrawPanelPicture(canvas, *title, {x, y, width, titleHeight});
            context.painter.Draw(graphics, name.text, name.look, x + (width - name.size.width) / 2,
                                 y + (titleHeight - name.size.height) / 2);
        }
        if (bodyHeight > 0) {
            if (body)
                DrawPanelPicture(canvas, *body, {x, y + titleHeight, width, bodyHeight});
            // These steps mirror the sum in bodyHeight, so the last line ends kPadding above the
            // bottom edge; change both together.
            int top = y + titleHeight + kPadding;
            for (const Line& line : lines) {
                context.painter.Draw(graphics, line.text, line.look, x + (width - line.size.width) / 2, top);
                top += line.size.height + kLineGap;
            }
        }
    };
    return block;
}

} // namespace render
