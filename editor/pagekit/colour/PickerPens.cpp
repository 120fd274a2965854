#include "editor/pagekit/colour/PickerPens.h"

namespace editor {

HPEN DarkShadowPen()
{
    static const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
    return pen;
}

HPEN WhitePen()
{
    static const HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    return pen;
}

HPEN BlackPen()
{
    static const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    return pen;
}

} // namespace editor
