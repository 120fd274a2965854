// Choosing a colour with the palette, by real mouse input: press on the button, drag and
// let go, or click the button and then a colour; over a cell, over any window on the
// screen, over a grid line or the info band. Every new colour reaches the page as one
// posted click of the button.
#include "tests/pagekit/PickerTestSupport.h"

#include "editor/pagekit/colour/PaletteLayout.h"
#include "storage/ColourText.h"
#include "tests/support/Scratch.h"

#include <functional>
#include <string>

namespace {

using editor_tests::ColourPickerTest;
using editor_tests::DragMouse;
using editor_tests::MoveMouse;
using editor_tests::Notification;
using editor_tests::PressMouse;
using editor_tests::ReleaseMouse;
using editor_tests::Settle;
using editor_tests::WindowPixels;

constexpr COLORREF kStart = RGB(1, 2, 3);
constexpr COLORREF kKnown = RGB(18, 154, 205);

std::string TextOf(COLORREF c)
{
    char text[16];
    wsprintfA(text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// A top-level window that shows nothing but one colour.
class Swatch {
public:
    Swatch(COLORREF colour, RECT at) : brush_(CreateSolidBrush(colour))
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = brush_;
        windowClass.lpszClassName = kClass;
        RegisterClassA(&windowClass);
        hwnd = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, at.left, at.top, at.right - at.left,
                               at.bottom - at.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Settle();
    }
    ~Swatch()
    {
        DestroyWindow(hwnd);
        UnregisterClassA(kClass, GetModuleHandleA(nullptr));
        DeleteObject(brush_);
    }
    Swatch(const Swatch&) = delete;
    Swatch& operator=(const Swatch&) = delete;

    POINT Centre() const
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    HWND hwnd = nullptr;

private:
    static constexpr const char* kClass = "PickerTestSwatch";
    HBRUSH brush_;
};

// The picker host tool in a process of its own, its window filled with one colour.
class OtherProcessWindow {
public:
    OtherProcessWindow(COLORREF colour, POINT at)
    {
        std::string command = "\"" + testing_support::ToolPath("picker_host.exe") + "\" --background=" +
                              TextOf(colour).substr(1) + " --at=" + std::to_string(at.x) + "," +
                              std::to_string(at.y);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_)) {
            ADD_FAILURE() << "cannot start " << command;
            return;
        }
        for (DWORD waited = 0; !hwnd && waited < 10000; waited += 20) {
            Sleep(20);
            HWND found = FindWindowA(nullptr, "PickerHost");
            DWORD owner = 0;
            GetWindowThreadProcessId(found, &owner);
            if (found && owner == process_.dwProcessId && IsWindowVisible(found))
                hwnd = found;
        }
        EXPECT_NE(nullptr, hwnd) << "the picker host shows no window";
        // Drawn once it waits for input.
        EXPECT_EQ(0u, WaitForInputIdle(process_.hProcess, 5000));
        Settle();
    }
    ~OtherProcessWindow()
    {
        if (!process_.hProcess)
            return;
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the picker host did not end";
            TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    OtherProcessWindow(const OtherProcessWindow&) = delete;
    OtherProcessWindow& operator=(const OtherProcessWindow&) = delete;

    // A point of its background, clear of its controls.
    POINT Background() const
    {
        POINT p = {3, 3};
        ClientToScreen(hwnd, &p);
        return p;
    }

    HWND hwnd = nullptr;

private:
    PROCESS_INFORMATION process_ = {};
};

class ColourChoiceTest : public ColourPickerTest {
protected:
    void SetUp() override
    {
        ColourPickerTest::SetUp();
        StartWith(kStart);
    }

    void StartWith(COLORREF colour)
    {
        picker.SetColour(colour);
        Settle();
        page.notifications.clear();
    }

    // The preview's colour as the palette shows it now.
    COLORREF Preview() const
    {
        if (!Palette()) {
            ADD_FAILURE() << "no palette";
            return CLR_INVALID;
        }
        return WindowPixels(Palette()).At(21, 135);
    }

    // The palette is gone, and the page heard of the new colour once, from the button.
    void ExpectChosen(COLORREF colour, const std::string& text)
    {
        EXPECT_EQ(nullptr, Palette());
        EXPECT_FALSE(PaletteClassRegistered());
        EXPECT_EQ(colour, picker.GetColour());
        EXPECT_EQ(text, picker.GetColourText());
        ASSERT_EQ(1u, page.notifications.size());
        const Notification& n = page.notifications[0];
        EXPECT_EQ(IDC_TEST_COLOUR_BUTTON, n.id);
        EXPECT_EQ(BN_CLICKED, n.code);
        EXPECT_EQ(picker.m_hWnd, n.from);
    }

    void ExpectUnchanged(COLORREF colour)
    {
        EXPECT_EQ(nullptr, Palette());
        EXPECT_FALSE(PaletteClassRegistered());
        EXPECT_EQ(colour, picker.GetColour());
        EXPECT_TRUE(page.notifications.empty()) << "the page heard of a colour it already has";
    }
};

struct Cell {
    int column, row;
    COLORREF colour;
    const char* text;
};
const Cell kCells[] = {
    {0, 0, RGB(255, 255, 255), "#FFFFFF"},
    {0, 10, RGB(23, 23, 23), "#171717"},
    {1, 0, RGB(0, 0, 0), "#000000"},
    {7, 2, RGB(51, 0, 102), "#330066"},
    {12, 9, RGB(204, 255, 153), "#CCFF99"},
    {18, 11, RGB(255, 255, 255), "#FFFFFF"},
};

TEST_F(ColourChoiceTest, PressDragAndReleaseOnACellTakesItsColour)
{
    for (const Cell& c : kCells) {
        SCOPED_TRACE(c.text);
        StartWith(kStart);
        PressOnButton();
        EXPECT_TRUE(PaletteClassRegistered());
        DragMouse(OnCell(c.column, c.row));
        EXPECT_EQ(c.colour, Preview());
        ReleaseMouse();
        ExpectChosen(c.colour, c.text);
    }
}

TEST_F(ColourChoiceTest, ClickOnTheButtonThenOnACellTakesItsColour)
{
    PressOnButton();
    ReleaseMouse();
    ASSERT_NE(nullptr, Palette()) << "a click on the button leaves the palette open";
    EXPECT_EQ(Palette(), GetCapture());
    EXPECT_TRUE(page.notifications.empty());

    MoveMouse(OnCell(7, 2));
    EXPECT_EQ(RGB(51, 0, 102), Preview());
    ASSERT_NE(nullptr, Palette()) << "moving alone chooses nothing";
    PressMouse();
    ReleaseMouse();
    ExpectChosen(RGB(51, 0, 102), "#330066");
}

TEST_F(ColourChoiceTest, APaletteClosedFromOutsideLetsTheButtonOpenAnother)
{
    PressOnButton();
    ReleaseMouse();
    ASSERT_NE(nullptr, Palette());
    SendMessageA(Palette(), WM_CLOSE, 0, 0); // as Alt+F4 closes it
    editor_tests::Settle();
    ASSERT_EQ(nullptr, Palette());

    PressOnButton();
    ASSERT_NE(nullptr, Palette()) << "the button still thought its palette was open";
    DragMouse(OnCell(7, 2));
    ReleaseMouse();
    ExpectChosen(RGB(51, 0, 102), "#330066");
}

TEST_F(ColourChoiceTest, DraggingOutOfThePaletteTakesThePixelOfAnyWindowThere)
{
    const Swatch swatch(kKnown, {700, 500, 820, 590});
    const COLORREF otherKnown = RGB(0x12, 0x34, 0x9A);
    const OtherProcessWindow other(otherKnown, {700, 650});
    struct Case {
        const char* what;
        std::function<POINT()> where;
        COLORREF colour;
        std::string text;
    };
    const Case cases[] = {
        {"another top-level window", [&] { return swatch.Centre(); }, kKnown, "#129ACD"},
        {"a window of another process", [&] { return other.Background(); }, otherKnown, "#12349A"},
        {"the page's empty colour edit",
         [&] {
             RECT edit;
             GetWindowRect(page.GetDlgItem(IDC_TEST_COLOUR_EDIT), &edit);
             return POINT{edit.left + 10, (edit.top + edit.bottom) / 2};
         },
         GetSysColor(COLOR_WINDOW), TextOf(GetSysColor(COLOR_WINDOW))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(kStart);
        PressOnButton();
        DragMouse(OnCell(3, 4));
        DragMouse(c.where());
        EXPECT_EQ(c.colour, Preview()) << "the preview follows the pixel under the pointer";
        ReleaseMouse();
        ExpectChosen(c.colour, c.text);
    }
}

TEST_F(ColourChoiceTest, InfoBandShowsTheStartingColourAgainAndChoosesNothing)
{
    const Swatch swatch(kKnown, {700, 500, 820, 590});
    struct Case {
        const char* what;
        std::function<POINT()> from;
    };
    const Case cases[] = {
        {"from a cell", [&] { return OnCell(9, 7); }},
        {"from another window", [&] { return swatch.Centre(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressOnButton();
        DragMouse(c.from());
        EXPECT_NE(kStart, Preview());
        MoveMouse(OnPalette(150, 138));
        EXPECT_EQ(kStart, Preview());
        ReleaseMouse();
        ExpectUnchanged(kStart);
    }
}

TEST_F(ColourChoiceTest, ReleaseOnAGridLineTakesTheColourLastShown)
{
    const Swatch swatch(kKnown, {700, 500, 820, 590});
    struct Case {
        const char* what;
        std::vector<std::function<POINT()>> path;
        COLORREF colour;
        const char* text;
    };
    const COLORREF cell42 = RGB(0, 153, 102); // column 4, row 2
    const Case cases[] = {
        {"the line right of a cell", {[&] { return OnCell(4, 2); }, [&] { return OnPalette(50, 25); }}, cell42,
         "#009966"},
        {"the line below a cell", {[&] { return OnCell(4, 2); }, [&] { return OnPalette(45, 30); }}, cell42,
         "#009966"},
        {"a line after another window",
         {[&] { return OnCell(4, 2); }, [&] { return swatch.Centre(); }, [&] { return OnPalette(100, 60); }},
         kKnown, "#129ACD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(kStart);
        PressOnButton();
        // Straight from one place to the next, over nothing else.
        for (const auto& point : c.path)
            MoveMouse(point());
        EXPECT_EQ(c.colour, Preview());
        ReleaseMouse();
        ExpectChosen(c.colour, c.text);
    }
}

TEST_F(ColourChoiceTest, ChoosingTheColourTheButtonHasTellsThePageNothing)
{
    const COLORREF cell = RGB(0, 255, 51); // column 6, row 1
    StartWith(cell);
    PressOnButton();
    DragMouse(OnCell(6, 1));
    ReleaseMouse();
    ExpectUnchanged(cell);
    // Drawn again with its raised frame, now that the palette is closed.
    EXPECT_EQ(RGB(255, 255, 255), WindowPixels(picker.m_hWnd).At(0, 0));
}

TEST_F(ColourChoiceTest, ColourSetByThePageIsPostedToItAsAClick)
{
    editor::CColorPicker fresh;
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), fresh.GetColour());

    picker.SetColour(RGB(255, 128, 0));
    EXPECT_TRUE(page.notifications.empty()) << "posted, not sent";
    EXPECT_EQ("#FF8000", picker.GetColourText());
    Settle();
    ASSERT_EQ(1u, page.notifications.size());
    EXPECT_EQ(IDC_TEST_COLOUR_BUTTON, page.notifications[0].id);
    EXPECT_EQ(BN_CLICKED, page.notifications[0].code);
    EXPECT_EQ(picker.m_hWnd, page.notifications[0].from);

    // Every setting is told, the same colour too: a page load rewrites its edit.
    picker.SetColour(RGB(255, 128, 0));
    Settle();
    EXPECT_EQ(2u, page.notifications.size());
}

} // namespace

namespace {

// A key as the window's dialog loop hands it on: to the focused window's object first
// (the message filter), else to the window.
void PressKey(editor::CColorPicker& picker, WPARAM key)
{
    MSG msg = {GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
    if (!(msg.hwnd == picker.m_hWnd && picker.PreTranslateMessage(msg)))
        DispatchMessageA(&msg);
    Settle();
}

} // namespace

// Space or Enter opens the palette; the arrow keys move over the cells from the cell of
// the colour it opened with; Enter (or Space) takes the cell's colour, Escape closes the
// palette and keeps the colour.
TEST_F(ColourChoiceTest, ThePaletteWorksByKeyboard)
{
    using namespace editor::palette;
    struct Case {
        WPARAM open;
        std::vector<WPARAM> moves;
        WPARAM close;
        bool chosen;
    };
    const Case cases[] = {
        {VK_SPACE, {VK_RIGHT, VK_RIGHT, VK_DOWN}, VK_RETURN, true},
        {VK_RETURN, {VK_UP, VK_LEFT}, VK_SPACE, true},
        {VK_SPACE, {VK_RIGHT}, VK_ESCAPE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << " close " << c.close);
        // The colour of a cell inside the grid, so that every arrow moves.
        const int start = 2 * kColumns + 5;
        StartWith(CellColour(start));
        // The open palette follows the pointer as an eyedropper: it stays well away.
        const RECT button = ButtonRect();
        MoveMouse({button.left > 640 ? 5 : 1275, button.top > 512 ? 5 : 1019});
        Settle();
        SetFocus(picker.m_hWnd);
        PressKey(picker, c.open);
        ASSERT_NE(nullptr, Palette());
        int cell = start;
        for (WPARAM move : c.moves) {
            PressKey(picker, move);
            cell = StepCell(cell, move == VK_RIGHT ? 1 : move == VK_LEFT ? -1 : 0,
                            move == VK_DOWN ? 1 : move == VK_UP ? -1 : 0);
            EXPECT_EQ(CellColour(cell), Preview()) << "the preview follows the highlight";
        }
        PressKey(picker, c.close);
        if (c.chosen)
            ExpectChosen(CellColour(cell), storage::ColourText(GetRValue(CellColour(cell)),
                                                               GetGValue(CellColour(cell)),
                                                               GetBValue(CellColour(cell))));
        else
            ExpectUnchanged(CellColour(start));
        EXPECT_TRUE(IsWindow(page.m_hWnd));
        page.notifications.clear();
    }
}

// At the grid's edges the arrows stay on the last cell.
TEST(PaletteLayoutTest, ArrowStepsStayInsideTheGrid)
{
    using namespace editor::palette;
    const int lastColumn = kColumns - 1;
    const int lastRow = kRows - 1;
    struct Case {
        int from, dx, dy, to;
    };
    const Case cases[] = {
        {0, -1, 0, 0},
        {0, 0, -1, 0},
        {lastColumn, 1, 0, lastColumn},
        {lastRow * kColumns, 0, 1, lastRow * kColumns},
        {kCellCount - 1, 1, 1, kCellCount - 1},
        {kColumns + 3, 1, 0, kColumns + 4},
        {kColumns + 3, 0, 1, 2 * kColumns + 3},
        {kNoCell, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.to, StepCell(c.from, c.dx, c.dy)) << c.from << " by " << c.dx << "," << c.dy;
    EXPECT_EQ(kNoCell, CellOfColour(RGB(1, 2, 3)));
    EXPECT_EQ(5, CellOfColour(CellColour(5)));
}
