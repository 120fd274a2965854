// The palette as it opens from a colour button: its window, its 228 cells and grid, the
// info band with the preview and the colour text, and the focus rectangle of the cell
// under the pointer, all read back from the palette's pixels.
#include "tests/pagekit/PickerTestSupport.h"

#include "editor/pagekit/colour/PaletteWindow.h"
#include "framework/Wnd.h"

#include <string>

namespace {

using editor_tests::ColourPickerTest;
using editor_tests::DragMouse;
using editor_tests::WindowPixels;

constexpr int kColumns = 19;
constexpr int kRows = 12;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kOrange = RGB(255, 128, 0);
// The client area: the window's 191 by 150 pixels inside a one-pixel border.
constexpr int kClientWidth = 189;
constexpr int kClientHeight = 148;

// Column 0 holds twelve greys; the other columns hold the 6x6x6 cube, band by band (rows
// 0-5, then 6-11), column by column, each column top to bottom, blue changing fastest.
std::vector<COLORREF> ExpectedCells()
{
    const int greys[kRows] = {255, 232, 209, 186, 163, 140, 117, 94, 71, 48, 23, 0};
    const int steps[6] = {0, 51, 102, 153, 204, 255};
    std::vector<COLORREF> cells(kColumns * kRows);
    for (int row = 0; row < kRows; ++row)
        cells[row * kColumns] = RGB(greys[row], greys[row], greys[row]);
    int red = 0, green = 0, blue = 0;
    for (int band = 0; band < 2; ++band)
        for (int column = 1; column < kColumns; ++column)
            for (int row = band * 6; row < band * 6 + 6; ++row) {
                cells[row * kColumns + column] = RGB(steps[red], steps[green], steps[blue]);
                if (++blue == 6) {
                    blue = 0;
                    if (++green == 6) {
                        green = 0;
                        ++red;
                    }
                }
            }
    return cells;
}

// The palette's client pixels.
struct Client {
    const WindowPixels& pixels;
    COLORREF At(int x, int y) const { return pixels.At(x + 1, y + 1); }
};

std::string Hex(COLORREF c)
{
    char text[16];
    wsprintfA(text, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// Every cell in its colour and every grid line black; no focus rectangle anywhere.
void ExpectPlainGrid(const Client& client)
{
    const std::vector<COLORREF> cells = ExpectedCells();
    int wrong = 0;
    for (int y = 0; y < kRows * 10; ++y)
        for (int x = 0; x < kClientWidth; ++x) {
            const bool line = x % 10 == 9 || y % 10 == 9;
            const COLORREF expected = line ? kBlack : cells[y / 10 * kColumns + x / 10];
            if (client.At(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << Hex(client.At(x, y)) << ", not "
                              << Hex(expected);
        }
    EXPECT_EQ(0, wrong) << "wrong pixels in the grid";
}

// The band below the grid as it must look for `colour`: light grey, the preview in a
// black frame, and the colour text in the palette's font at (80,127).
void ExpectInfoBand(const Client& client, COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kClientWidth, kClientHeight);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const RECT band = {0, 120, kClientWidth, kClientHeight};
    FillRect(memory, &band, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, FALSE, FALSE, FALSE, 134, 3, 2, 1, 2, "宋体");
    HGDIOBJ oldFont = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    const std::string text = "#" + Hex(colour);
    TextOutA(memory, 80, 127, text.c_str(), static_cast<int>(text.size()));
    int inked = 0;
    int wrong = 0;
    for (int y = 120; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x) {
            COLORREF expected = GetPixel(memory, x, y);
            const bool inFrame = x >= 4 && x <= 40 && y >= 124 && y <= 143;
            if (inFrame)
                expected = (x == 4 || x == 40 || y == 124 || y == 143) ? kBlack : colour;
            else
                inked += expected != kLightGrey;
            if (client.At(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << Hex(client.At(x, y)) << ", not "
                              << Hex(expected);
        }
    EXPECT_EQ(0, wrong) << "wrong pixels in the info band for " << text;
    EXPECT_GT(inked, 20) << "the colour text drew nothing";
    SelectObject(memory, oldFont);
    DeleteObject(font);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(ColourPickerTest, PaletteOpensAsATopmostPopupBelowTheButtonHoldingTheMouse)
{
    const RECT button = ButtonRect();
    PressOnButton();
    HWND palette = Palette();
    EXPECT_TRUE(PaletteClassRegistered());
    char className[64] = "";
    GetClassNameA(palette, className, sizeof className);
    EXPECT_STREQ("ColorPalette", className);
    EXPECT_EQ("Palatte", fw::WindowText(palette));
    const LONG style = static_cast<LONG>(GetWindowLongPtrA(palette, GWL_STYLE));
    EXPECT_EQ(WS_POPUP | WS_VISIBLE | WS_BORDER, style & (WS_POPUP | WS_VISIBLE | WS_BORDER | WS_CAPTION));
    EXPECT_TRUE(GetWindowLongPtrA(palette, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(page.m_hWnd, GetWindow(palette, GW_OWNER));
    EXPECT_EQ(palette, GetCapture());

    const RECT frame = PaletteRect();
    EXPECT_EQ(button.left, frame.left);
    EXPECT_EQ(button.bottom - 1, frame.top);
    EXPECT_EQ(191, frame.right - frame.left);
    EXPECT_EQ(150, frame.bottom - frame.top);
    RECT client;
    GetClientRect(palette, &client);
    EXPECT_EQ(kClientWidth, client.right);
    EXPECT_EQ(kClientHeight, client.bottom);

    WNDCLASSA registered = {};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "ColorPalette", &registered));
    EXPECT_EQ(UINT(CS_HREDRAW | CS_VREDRAW), registered.style);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), registered.hbrBackground);
    EXPECT_EQ(nullptr, registered.hCursor);
}

TEST_F(ColourPickerTest, PaletteShowsTheCellsOnTheirGridAndTheColourItOpenedWith)
{
    picker.SetColour(kOrange);
    PressOnButton();
    // The band clears the highlight that an earlier opening may have left.
    DragMouse(OnPalette(150, 140));
    const WindowPixels pixels(Palette());
    ASSERT_EQ(191, pixels.Width());
    const Client client{pixels};
    ExpectPlainGrid(client);
    ExpectInfoBand(client, kOrange);

    // A few cells spelled out.
    const std::vector<COLORREF> cells = ExpectedCells();
    EXPECT_EQ(RGB(0, 0, 0), cells[1]);
    EXPECT_EQ(RGB(255, 255, 255), cells[11 * kColumns + 18]);
    EXPECT_EQ(RGB(0, 255, 255), cells[5 * kColumns + 6]);
    EXPECT_EQ(RGB(51, 0, 0), cells[7]);
    EXPECT_EQ(RGB(153, 0, 0), cells[6 * kColumns + 1]);
    EXPECT_EQ(RGB(23, 23, 23), cells[10 * kColumns]);
}

TEST_F(ColourPickerTest, CellUnderThePointerHasTheFocusRectangleAndFillsThePreview)
{
    picker.SetColour(kOrange);
    PressOnButton();
    DragMouse(OnPalette(150, 140));
    const WindowPixels plain(Palette());
    const std::vector<COLORREF> cells = ExpectedCells();

    struct Case {
        int column, row;
    };
    const Case cases[] = {{5, 3}, {6, 3}, {0, 0}, {18, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.column << "," << c.row);
        DragMouse(OnCell(c.column, c.row));
        const WindowPixels now(Palette());
        const Client client{now};
        ExpectInfoBand(client, cells[c.row * kColumns + c.column]);

        // The square's outline changes, dotted, on all four sides; nothing else in the
        // grid does, so the cell highlighted before is plain again.
        const int left = c.column * 10, top = c.row * 10;
        int sides[4] = {};
        int elsewhere = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < kClientWidth; ++x) {
                if (now.At(x + 1, y + 1) == plain.At(x + 1, y + 1))
                    continue;
                const bool inSquare = x >= left && x < left + 10 && y >= top && y < top + 10;
                const bool onOutline = x == left || x == left + 9 || y == top || y == top + 9;
                if (!inSquare || !onOutline) {
                    ++elsewhere;
                    continue;
                }
                sides[0] += y == top;
                sides[1] += y == top + 9;
                sides[2] += x == left;
                sides[3] += x == left + 9;
            }
        EXPECT_EQ(0, elsewhere);
        EXPECT_GE(sides[0], 3);
        EXPECT_GE(sides[1], 3);
        EXPECT_GE(sides[2], 3);
        if (left + 9 < kClientWidth) { // the last column's right edge is under the border
            EXPECT_GE(sides[3], 3);
        }
    }
}

} // namespace
