// The colour button itself: its face, and where its palette opens on the screen, at the
// screen's edges too.
#include "tests/pagekit/PickerTestSupport.h"

namespace {

using editor_tests::ColourPickerTest;
using editor_tests::WindowPixels;

constexpr COLORREF kOrange = RGB(255, 128, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST_F(ColourPickerTest, ButtonShowsItsColourInARaisedFrameWithAnArrowInTheCorner)
{
    picker.SetColour(kOrange);
    editor_tests::Settle();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_3DDKSHADOW);
    const WindowPixels closed(picker.m_hWnd);
    const int w = closed.Width(), h = closed.Height();
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 12);

    struct Pixel {
        const char* what;
        int x, y;
        COLORREF colour;
    };
    const Pixel pixels[] = {
        {"frame, top left", 0, 0, kWhite},
        {"frame, top", w / 2, 0, kWhite},
        {"frame, left", 0, h / 2, kWhite},
        {"frame, top right", w - 1, 0, shadow},
        {"frame, right", w - 1, h / 2, shadow},
        {"frame, bottom", w / 2, h - 1, shadow},
        {"inner frame", 1, 1, face},
        {"inner frame, bottom right", w - 2, h - 2, face},
        {"swatch edge, top", w / 2, 2, shadow},
        {"swatch edge, left", 2, h / 2, shadow},
        {"swatch edge, bottom", 4, h - 3, kWhite},
        {"swatch edge, right", w - 3, 3, kWhite},
        {"swatch, top left", 3, 3, kOrange},
        {"swatch, middle", w / 2, h / 2, kOrange},
        {"swatch, bottom left", 3, h - 4, kOrange},
        {"swatch, top right", w - 4, 3, kOrange},
        {"notch edge, left", w - 9, h - 4, kWhite},
        {"notch edge, top", w - 6, h - 7, kWhite},
        {"arrow, top row left", w - 8, h - 6, kBlack},
        {"arrow, top row right", w - 4, h - 6, kBlack},
        {"arrow, middle row", w - 5, h - 5, kBlack},
        {"beside the arrow's middle row", w - 4, h - 5, face},
        {"arrow's tip", w - 6, h - 4, kBlack},
        {"beside the tip", w - 5, h - 4, face},
        {"notch, bottom right", w - 3, h - 3, face},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(p.colour, closed.At(p.x, p.y)) << p.what << " (" << p.x << "," << p.y << ")";

    // Flat while its palette is open.
    PressOnButton();
    const WindowPixels open(picker.m_hWnd);
    EXPECT_EQ(face, open.At(0, 0));
    EXPECT_EQ(face, open.At(w - 1, h - 1));
    EXPECT_EQ(kOrange, open.At(w / 2, h / 2));
}

TEST_F(ColourPickerTest, PaletteStaysOnTheScreenAtItsRightEdgeAndGoesUpAtTheBottom)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* what;
        POINT button;
        bool leftToScreenEdge; // else at the button's left edge
        bool above;            // else just below the button
    };
    const Case cases[] = {
        {"in the open", {300, 300}, false, false},
        {"near the right edge", {width - 200, 300}, false, false},
        {"at the right edge", {width - 40, 300}, true, false},
        {"past the left edge", {-10, 300}, false, false},
        {"at the bottom", {300, height - 60}, false, true},
        {"in the bottom right corner", {width - 40, height - 60}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceButtonAt(c.button);
        const RECT button = ButtonRect();
        PressOnButton();
        const RECT palette = PaletteRect();
        const int left = c.leftToScreenEdge ? width - 191 : (button.left < 0 ? 0 : button.left);
        const int top = c.above ? button.bottom - 1 - 150 : button.bottom - 1;
        EXPECT_EQ(left, palette.left);
        EXPECT_EQ(top, palette.top);
        EXPECT_EQ(191, palette.right - palette.left);
        EXPECT_EQ(150, palette.bottom - palette.top);
        CloseWithoutChoice();
        ASSERT_EQ(nullptr, Palette());
    }
}

} // namespace
