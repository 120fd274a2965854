#include "runtime/render/Panels.h"

#include <algorithm>

namespace render {

int PanelWidth(const PanelContext& context, Gdiplus::Bitmap* picture, int contentWidth)
{
    const int styleWidth = std::min(context.scene.partition.skin.styleWidth, kMaxPanelWidth);
    return std::max(styleWidth > 0 ? styleWidth : WidthOf(picture), contentWidth);
}

} // namespace render
