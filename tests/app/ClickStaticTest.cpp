// The hyperlink labels of the main window: what a click opens, the underline while the
// mouse is over a label, the hand cursor and the label's colours.
#include "MainWindowTestSupport.h"

#include "resources/Links.h"
#include "resources/ResourceIds.h"

namespace {

using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;

void Click(HWND label)
{
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// What the label sets up for drawing its text, as its parent asks it before each paint.
struct Drawing {
    HBRUSH brush;
    LOGFONTA font;
    COLORREF text;
    int backgroundMode;
    COLORREF background;
};

Drawing ColourQuery(HWND dialog, HWND label)
{
    HDC dc = CreateCompatibleDC(nullptr);
    Drawing d = {};
    d.brush = reinterpret_cast<HBRUSH>(
        SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof d.font, &d.font);
    d.text = GetTextColor(dc);
    d.backgroundMode = GetBkMode(dc);
    d.background = GetBkColor(dc);
    DeleteDC(dc);
    return d;
}

void MouseMove(HWND label, int x, int y)
{
    SendMessageA(label, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

TEST_F(MainWindowTest, LinkOpensItsAddressOrElseItsOwnTextOnEveryClick)
{
    struct Case {
        int id;
        const char* opens;
    };
    const Case cases[] = {
        {IDC_MAIN_TUTORIAL_LINK, LINK_TUTORIAL},
        {IDC_MAIN_SITE_LINK, LINK_SITE_TEXT},
        {IDC_MAIN_SUPPORT_LINK, LINK_SUPPORT_GROUP_JOIN},
    };
    RunMainWindow([&](MainWindow& w) {
        EXPECT_EQ(LINK_SITE_TEXT, w.Text(IDC_MAIN_SITE_LINK));
        EXPECT_EQ(LINK_SUPPORT_GROUP_NUMBER, w.Text(IDC_MAIN_SUPPORT_LINK));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            opened_.clear();
            Click(w.Item(c.id));
            Click(w.Item(c.id));
            EXPECT_EQ((std::vector<std::string>{c.opens, c.opens}), opened_);
        }
    });
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MainWindowTest, LinkIsUnderlinedWhileTheMouseIsOverItAndLetsTheMouseGo)
{
    RunMainWindow([&](MainWindow& w) {
        HWND label = w.Item(IDC_MAIN_SUPPORT_LINK);
        RECT client;
        GetClientRect(label, &client);
        ASSERT_FALSE(ColourQuery(w.hwnd, label).font.lfUnderline);
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            MouseMove(label, 1, 1);
            EXPECT_EQ(label, GetCapture());
            EXPECT_TRUE(ColourQuery(w.hwnd, label).font.lfUnderline);
            MouseMove(label, client.right - 1, client.bottom - 1);
            EXPECT_EQ(label, GetCapture()) << "a move inside the label changes nothing";
            EXPECT_TRUE(ColourQuery(w.hwnd, label).font.lfUnderline);
            MouseMove(label, client.right + 3, client.bottom / 2);
            EXPECT_EQ(nullptr, GetCapture());
            EXPECT_FALSE(ColourQuery(w.hwnd, label).font.lfUnderline);
        }
    });
}

// The label's pixels on the screen that are not the background under its first pixel.
int InkedPixels(HWND label)
{
    RECT client;
    GetClientRect(label, &client);
    HDC screen = GetDC(label);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP copy = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    const COLORREF background = GetPixel(memory, 0, 0);
    int inked = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            inked += GetPixel(memory, x, y) != background;
    SelectObject(memory, old);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(label, screen);
    return inked;
}

TEST_F(MainWindowTest, UnderlineLeavesTheScreenWithTheMouse)
{
    RunMainWindow([&](MainWindow& w) {
        HWND label = w.Item(IDC_MAIN_SUPPORT_LINK);
        RedrawWindow(w.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RECT client;
        GetClientRect(label, &client);
        const int plain = InkedPixels(label);
        ASSERT_GT(plain, 0) << "the label's text is not on the screen";
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            MouseMove(label, 1, 1);
            EXPECT_GT(InkedPixels(label), plain) << "no underline drawn";
            MouseMove(label, client.right + 3, client.bottom / 2);
            EXPECT_EQ(plain, InkedPixels(label)) << "the label does not look as before";
        }
    });
}

TEST_F(MainWindowTest, LinkIsBlueOnTheParentsBackgroundWithTheHandCursor)
{
    RunMainWindow([&](MainWindow& w) {
        HWND label = w.Item(IDC_MAIN_SUPPORT_LINK);
        const Drawing d = ColourQuery(w.hwnd, label);
        EXPECT_EQ(GetStockObject(NULL_BRUSH), d.brush);
        EXPECT_EQ(RGB(0, 0, 255), d.text);
        EXPECT_EQ(TRANSPARENT, d.backgroundMode);
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), d.background);
        LOGFONTA gui = {};
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
        EXPECT_STREQ(gui.lfFaceName, d.font.lfFaceName);
        EXPECT_EQ(gui.lfHeight, d.font.lfHeight);

        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        EXPECT_EQ(TRUE, SendMessageA(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label),
                                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(LoadCursorA(nullptr, IDC_HAND), GetCursor());
    });
}

} // namespace
