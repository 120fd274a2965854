/*
 * Runs the palette window: it paints the colour grid, follows the pointer or the arrow keys, and
 * posts the chosen colour to the button. All handlers work on one shared state, in which the
 * current colour is what the preview shows and what gets reported. The button must register the
 * class, create the window and then post the initial colour, since creation itself only sets a
 * placeholder colour. The palette does not destroy itself on a choice; the button does that when
 * the report arrives.
 */
#include "editor/pagekit/colour/PaletteWindow.h"

#include "editor/pagekit/colour/PaletteLayout.h"
#include "editor/pagekit/colour/PaletteMessages.h"
#include "editor/pagekit/colour/PickerPens.h"
#include "storage/ColourText.h"

#include <windowsx.h>

#include <string>

namespace editor::palette {

const char kClassName[] = "ColorPalette";

namespace {

const char kCaption[] = "Palatte";
const char kFontFace[] = "宋体";

// One instance serves whichever palette is open, so two palettes at once would overwrite each
// other's owner, font and colours.
struct PaletteState {
    HWND owner = nullptr; // the colour button
    COLORREF initial = 0;
    COLORREF current = 0;
    int highlighted = kNoCell; // kept from one opening to the next
    POINT press = {};
    bool moved = false;
    HFONT font = nullptr;
};

PaletteState& State()
{
    static PaletteState state;
    return state;
}

bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// The returned stock brush follows the DC's colour, so it has to be used before the next call on
// the same DC changes it.
HBRUSH ColourBrush(HDC dc, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

// The pixel at `screen` as the window there has drawn it.
COLORREF PixelOf(HWND window, POINT screen)
{
    RECT frame;
    GetWindowRect(window, &frame);
    // A window DC starts at the window's outer corner, title bar and border included, which is why
    // the frame's corner is subtracted and not the client area's.
    HDC dc = GetWindowDC(window);
    const COLORREF pixel = GetPixel(dc, screen.x - frame.left, screen.y - frame.top);
    ReleaseDC(window, dc);
    return pixel;
}

void InvalidateCell(HWND hwnd, int cell)
{
    // The whole square, because the focus frame runs over the grid lines too; erasing brings those
    // lines back.
    const RECT square = CellSquare(cell);
    InvalidateRect(hwnd, &square, TRUE);
}

// The preview and the colour text follow the current colour.
void SetCurrent(HWND hwnd, COLORREF colour)
{
    PaletteState& s = State();
    if (colour == s.current)
        return;
    s.current = colour;
    InvalidateRect(hwnd, &kInfoBandUpdate, TRUE);
}

void Report()
{
    const PaletteState& s = State();
    // Posted so that the handler calling this finishes before the button destroys the window.
    PostMessageA(s.owner, WM_PALETTE_COLOUR_CHOSEN, s.current, 0);
}

void OnCreate(const CREATESTRUCTA& create)
{
    PaletteState& s = State();
    // The button arrives as the last argument of CreateWindowExA.
    s.owner = static_cast<HWND>(create.lpCreateParams);
    s.current = GetSysColor(COLOR_BTNFACE);
    // A negative height asks for characters of 12 pixels rather than a line cell of 12.
    s.font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_STROKE_PRECIS,
                         CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH, kFontFace);
}

void OnDestroy()
{
    PaletteState& s = State();
    if (s.font)
        DeleteObject(s.font);
    s.font = nullptr;
}

// The button posts its press in screen coordinates, so a release over the palette never
// matches it and the palette stays open for a click; a press inside the palette comes in
// client coordinates like its release, so a click there selects.
void OnPress(HWND hwnd, LPARAM position)
{
    PaletteState& s = State();
    s.press = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    s.moved = false;
    InvalidateRect(hwnd, &kPreview, TRUE);
}

// Reports after a drag, or after a click that ends where it began. For a palette at (480, 310), a
// press on the button at (500, 300) is stored as such, while its release arrives as client (19,
// -11). They differ, so without a move the palette stays open.
void OnRelease(LPARAM position)
{
    const PaletteState& s = State();
    if (s.moved || POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)} == s.press)
        Report();
}

// Turns a pointer position into a colour. Outside the palette it takes the screen's pixel, over
// the info band the starting colour, and over a grid line the current colour stays. For a palette
// at (480, 310), the pointer at (525, 337) is at (45, 27) in the window, which is column 4 of row
// 2, cell 42.
void Track(HWND hwnd, POINT screen)
{
    PaletteState& s = State();
    s.moved = true;
    HWND under = WindowFromPoint(screen);
    if (!under)
        return;
    RECT frame;
    GetWindowRect(hwnd, &frame);
    const Hit hit = HitTest({screen.x - frame.left, screen.y - frame.top});
    if (hit.place == Hit::Place::Outside) {
        SetCurrent(hwnd, PixelOf(under, screen));
        return;
    }
    if (hit.place == Hit::Place::InfoBand)
        SetCurrent(hwnd, s.initial);
    if (hit.cell == s.highlighted)
        return;
    if (s.highlighted != kNoCell)
        InvalidateCell(hwnd, s.highlighted);
    if (hit.cell != kNoCell) {
        // Read on entering the cell, before the focus frame is drawn on it.
        SetCurrent(hwnd, PixelOf(under, screen));
        InvalidateCell(hwnd, hit.cell);
    }
    s.highlighted = hit.cell;
}

void OnPointerMove(HWND hwnd, LPARAM position)
{
    const PaletteState& s = State();
    // Converted because the button's press was stored in screen coordinates; a move reported at
    // that very point must not count as a drag.
    POINT screen = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ClientToScreen(hwnd, &screen);
    if (!(screen == s.press))
        Track(hwnd, screen);
    // The palette has no cursor of its own; the button shows the arrow.
    PostMessageA(s.owner, WM_SETCURSOR, reinterpret_cast<WPARAM>(s.owner), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

// The arrow keys move the highlight over the cells and make its colour the current one;
// Enter and Space choose it; Escape closes the palette with the colour it opened with.
void OnKey(HWND hwnd, WPARAM key)
{
    PaletteState& s = State();
    int dx = 0;
    int dy = 0;
    switch (key) {
    case VK_LEFT:
        dx = -1;
        break;
    case VK_RIGHT:
        dx = 1;
        break;
    case VK_UP:
        dy = -1;
        break;
    case VK_DOWN:
        dy = 1;
        break;
    case VK_RETURN:
    case VK_SPACE:
        Report();
        return;
    case VK_ESCAPE:
        // The button gets back the colour it already has, so it closes the palette without telling
        // its page.
        s.current = s.initial;
        Report();
        return;
    default:
        return;
    }
    // Without a highlight, an arrow key leads to cell 0. Otherwise Down from cell 42 gives 61, and
    // Right from 18, the end of the first row, stays at 18.
    const int next = StepCell(s.highlighted, dx, dy);
    if (s.highlighted != kNoCell)
        InvalidateCell(hwnd, s.highlighted);
    s.highlighted = next;
    InvalidateCell(hwnd, next);
    SetCurrent(hwnd, CellColour(next));
}

// What does not change while the palette is open.
void DrawBackground(HDC dc)
{
    HGDIOBJ oldPen = SelectObject(dc, BlackPen());
    // Lines stand at x = 9, 19 and so on to 179. The last column gets none, since x = 189 lies
    // beyond the 189 client pixels inside the border.
    for (int x = kCellFill; x < kGridWidth - kCellPitch; x += kCellPitch) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, kGridHeight);
    }
    for (int y = kCellFill; y < kGridHeight; y += kCellPitch) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, kGridWidth, y);
    }
    SelectObject(dc, oldPen);
    FillRect(dc, &kInfoBand, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    RECT frame = kPreview;
    // Drawn one pixel outside the preview, so filling the preview on each paint leaves the frame
    // intact.
    InflateRect(&frame, 1, 1);
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void Paint(HWND hwnd)
{
    const PaletteState& s = State();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // Only the 9 by 9 coloured parts are filled; the grid lines between them come from the
    // background erase.
    for (int cell = 0; cell < kCellCount; ++cell) {
        const RECT fill = CellFill(cell);
        FillRect(dc, &fill, ColourBrush(dc, CellColour(cell)));
    }
    // DrawFocusRect inverts pixels, so a second drawing over the first would remove the frame.
    // Changes of highlight therefore invalidate the square with erasing, which resets its pixels
    // first.
    if (s.highlighted != kNoCell) {
        const RECT square = CellSquare(s.highlighted);
        DrawFocusRect(dc, &square);
    }
    FillRect(dc, &kPreview, ColourBrush(dc, s.current));
    const std::string text = storage::ColourText(GetRValue(s.current), GetGValue(s.current), GetBValue(s.current));
    HGDIOBJ oldFont = SelectObject(dc, s.font);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, kColourTextAt.x, kColourTextAt.y, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK PaletteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    PaletteState& s = State();
    switch (message) {
    case WM_CREATE:
        OnCreate(*reinterpret_cast<const CREATESTRUCTA*>(lParam));
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_PALETTE_INITIAL_COLOUR:
        s.initial = s.current = static_cast<COLORREF>(wParam);
        // Opened by a key: the keys start from that colour's cell.
        if (lParam) {
            if (s.highlighted != kNoCell)
                InvalidateCell(hwnd, s.highlighted);
            // Becomes kNoCell when the grid lacks the colour. After opening with the mouse, the
            // highlight of the previous opening stays until the pointer moves it.
            s.highlighted = CellOfColour(s.initial);
            if (s.highlighted != kNoCell)
                InvalidateCell(hwnd, s.highlighted);
        }
        return 0;
    case WM_KEYDOWN:
        OnKey(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnPress(hwnd, lParam);
        return 0;
    case WM_MOUSEMOVE:
        OnPointerMove(hwnd, lParam);
        return 0;
    case WM_LBUTTONUP:
        OnRelease(lParam);
        return 0;
    case WM_ACTIVATE:
        // Losing the activation ends the choice as a release does.
        if (LOWORD(wParam) == WA_INACTIVE && s.moved)
            Report();
        break;
    case WM_ERASEBKGND:
        DrawBackground(reinterpret_cast<HDC>(wParam));
        return TRUE;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

// Called by the button before it creates the window; UnregisterWindowClass takes it back once the
// window is destroyed.
void RegisterWindowClass()
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &PaletteProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
}

void UnregisterWindowClass()
{
    UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
}

// The button is passed twice: for a popup, Windows makes the top-level window above a child
// control the owner, so the button itself has to travel as the creation parameter. Null on
// failure, which the caller must check.
HWND CreatePaletteWindow(HWND button, POINT topLeft)
{
    return CreateWindowExA(WS_EX_TOPMOST, kClassName, kCaption, WS_POPUP | WS_VISIBLE | WS_BORDER, topLeft.x,
                           topLeft.y, kWindowWidth, kWindowHeight, button, nullptr, GetModuleHandleA(nullptr),
                           button);
}

} // namespace editor::palette
