#pragma once
// The pens of the colour button and its palette, created once and kept for the process.
#include <windows.h>

namespace editor {

HPEN DarkShadowPen();
HPEN WhitePen();
HPEN BlackPen();

} // namespace editor
