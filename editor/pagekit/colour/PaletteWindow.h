#pragma once
// The popup palette of a colour button. It shows the 228 colours and works as an
// eyedropper: while it holds the mouse capture, the pointer over a cell or anywhere else
// on the screen sets the current colour from the pixel under it. When the choice is made
// it posts WM_PALETTE_COLOUR_CHOSEN with the current colour to the button, which closes
// it. Only one palette is open at a time, so its state is the process's.
#include <windows.h>

namespace editor::palette {

extern const char kClassName[];

// The class is registered for each opening and unregistered when the palette closes; a
// class the system refused shows as a palette that cannot be created.
void RegisterWindowClass();
void UnregisterWindowClass();

// A visible, topmost popup at `topLeft` (screen) owned by `button`'s window, or nullptr.
// It starts from the colour that WM_PALETTE_INITIAL_COLOUR brings.
HWND CreatePaletteWindow(HWND button, POINT topLeft);

} // namespace editor::palette
