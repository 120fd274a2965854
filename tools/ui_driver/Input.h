#pragma once
// Real mouse and keyboard input, for what a message cannot do across processes: a double
// click on a list row (its notification carries a pointer), a right click that opens a
// context menu, a key press inside a menu.
#include <windows.h>

#include <string>

#include "tools/ui_driver/Options.h"

namespace uidriver {

enum class Click { Left, Right, Double };

// "left", "right" or "double".
Click ParseClick(const std::string& name);

// Brings the top-level window of `target` to the front and clicks at `screenPoint`, once
// the point shows `target` or one of its children; fails when something else stays there.
void ClickAt(HWND target, POINT screenPoint, Click click, const Options& options);

// The centre of a window, in screen coordinates.
POINT CentreOf(HWND window);

// Presses and releases keys named "enter", "escape", "tab", "space", "up", "down", "left",
// "right", or given as virtual-key codes (decimal or 0x-hex); they go to the focus.
void PressKey(const std::string& name);

} // namespace uidriver
