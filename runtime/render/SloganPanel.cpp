// The slogan: one line on its background picture, which stretches to the text.
#include "runtime/render/Panels.h"

#include "program/ProgramFiles.h"

#include <algorithm>

namespace render {

// Measures the text now and leaves the drawing to a function stored in the block, so the layout
// knows the size before a position is chosen.
Block SloganPanel(const PanelContext& context)
{
    const storage::SloganSettings& settings = context.scene.partition.slogan;
    if (!settings.visible)
        return {};
    const std::string text = context.Expand(settings.text);
    const TextLook look{settings.size, false, settings.italic, settings.colour, settings.shadow};
    const TextSize size = context.painter.Measure(text, look);
    // The expanded text is tested, not the setting, because expansion may leave nothing to show.
    if (text.empty())
        return {};
    Gdiplus::Bitmap* background =
        context.pictures.LoadNamed(context.Dir(program::names::kBackgroundDir), settings.background);

    constexpr int kSidePadding = 24;
    Block block;
    block.width = size.width + 2 * kSidePadding;
    block.height = std::max(HeightOf(background), size.height + kPadding);
    // The text, look and sizes are copied, but `context` is held by reference and the background
    // as a plain pointer, so the context and its picture store must outlive the block.
    block.draw = [=, &context, width = block.width, height = block.height](Canvas& canvas, int x, int y) {
        Gdiplus::Graphics& graphics = canvas.Graphics();
        if (background)
            DrawPanelPicture(canvas, *background, {x, y, width, height});
        context.painter.Draw(graphics, text, look, x + kSidePadding, y + (height - size.height) / 2);
    };
    return block;
}

} // namespace render
