/*
 * Settles how wide a panel is and supplies the block drawn in place of a missing picture, whose
 * size is fixed and needs no measuring.
 */
#include "runtime/render/Panels.h"

#include <algorithm>

namespace render {

int PanelWidth(const PanelContext& context, Gdiplus::Bitmap* picture, int contentWidth)
{
    const int styleWidth = std::min(context.scene.partition.skin.styleWidth, kMaxPanelWidth);
    // A style width of zero or less leaves the choice to the picture, and wider content beats
    // both: style 300 with content 340 gives 340.
    return std::max(styleWidth > 0 ? styleWidth : WidthOf(picture), contentWidth);
}

Block MissingPictureBlock()
{
    constexpr int kWidth = 160, kHeight = 120;
    return {kWidth, kHeight, [](Canvas& canvas, int x, int y) {
                Gdiplus::Graphics& graphics = canvas.Graphics();
                Gdiplus::SolidBrush fill(Gdiplus::Color(160, 128, 128, 128));
                graphics.FillRectangle(&fill, x, y, kWidth, kHeight);
                Gdiplus::Pen pen(Gdiplus::Color(255, 220, 0, 0), 3);
                graphics.DrawRectangle(&pen, x, y, kWidth - 1, kHeight - 1);
                graphics.DrawLine(&pen, x, y, x + kWidth - 1, y + kHeight - 1);
                graphics.DrawLine(&pen, x + kWidth - 1, y, x, y + kHeight - 1);
            }};
}

} // namespace render
