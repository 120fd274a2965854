// Every text of every dialog template fits its control at the display's DPI: created from
// the program's resources as the program creates them, each static text, button, check
// box, radio button and group box measured with its own font, and each single-line edit's
// line in the middle of its box. ctest runs this at 96 DPI in
// the test prefix and again at 120 and 144 DPI, each in a copy of the prefix of its own
// (scripts/at-dpi.sh).
#include "framework/Dialog.h"
#include "resources/ResourceIds.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string ClassOf(HWND control)
{
    char name[64] = "";
    GetClassNameA(control, name, sizeof name);
    return name;
}

std::string TextOf(HWND control)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The text's extent in the control's font: one line, or wrapped to `wrapWidth`.
SIZE Extent(HWND control, const std::string& text, int wrapWidth)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT r = {0, 0, wrapWidth > 0 ? wrapWidth : 10000, 0};
    const UINT wrap = wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX | wrap);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {r.right - r.left, r.bottom - r.top};
}

// What does not fit in one control, or empty.
std::string Misfit(HWND control)
{
    const std::string kind = ClassOf(control);
    const std::string text = TextOf(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    RECT box;
    GetClientRect(control, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (!(style & WS_VISIBLE))
        return "";
    if (lstrcmpiA(kind.c_str(), "Edit") == 0 && !(style & ES_MULTILINE)) {
        const SIZE need = Extent(control, "国", 0);
        if (need.cy > height)
            return "a line is " + std::to_string(need.cy) + " high";
        RECT line;
        SendMessageA(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line));
        const int above = line.top - box.top;
        const int below = box.bottom - line.bottom;
        if (below - above > 1)
            return "its line has " + std::to_string(above) + " px above and " + std::to_string(below) + " below";
    }
    if (text.empty())
        return "";
    if (lstrcmpiA(kind.c_str(), "Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
            return "";
        const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
        const SIZE need = Extent(control, text, wraps ? width : 0);
        if (need.cx > width || need.cy > height)
            return "needs " + std::to_string(need.cx) + "x" + std::to_string(need.cy);
        return "";
    }
    if (lstrcmpiA(kind.c_str(), "Button") == 0) {
        const LONG type = style & BS_TYPEMASK;
        const SIZE need = Extent(control, text, (style & BS_MULTILINE) ? width : 0);
        int room = width;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ||
            type == BS_3STATE || type == BS_AUTO3STATE)
            room -= GetSystemMetrics(SM_CXMENUCHECK) + 2; // the box and its gap
        else if (type == BS_GROUPBOX)
            room -= 2 * GetSystemMetrics(SM_CXEDGE) + 8; // the caption sits inside the frame
        else if (type == BS_OWNERDRAW)
            return "";
        if (need.cx > room || need.cy > height)
            return "needs " + std::to_string(need.cx) + "x" + std::to_string(need.cy);
        return "";
    }
    return "";
}

struct Template {
    const char* name;
    UINT id;
    bool page; // a child template, created in a host window
};

TEST(TextFitTest, EveryTextOfEveryDialogFitsItsControl)
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
    const Template templates[] = {
        {"main window", IDD_MAIN_WINDOW, false},   {"partition editor", IDD_PARTITION_EDITOR, false},
        {"configuration window", IDD_CONFIG_WINDOW, false}, {"name input", IDD_NAME_INPUT, false},
        {"global page", IDD_GLOBAL_PAGE, true},    {"icons page", IDD_ICONS_PAGE, true},
        {"name page", IDD_TITLE_PAGE, true},       {"weather page", IDD_WEATHER_PAGE, true},
        {"notice page", IDD_NOTICE_PAGE, true},    {"slogan page", IDD_SLOGAN_PAGE, true},
        {"sticker page", IDD_STICKER_PAGE, true},  {"other page", IDD_OTHER_PAGE, true},
    };
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    SCOPED_TRACE(testing::Message() << dpi << " DPI");
    // The DPI runs name the DPI their prefix was given.
    if (const char* expected = getenv("DESK_EXPECTED_DPI")) {
        ASSERT_EQ(atoi(expected), dpi) << "the prefix's display setting did not take";
    }
    HWND host = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1000, 800, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    for (const Template& t : templates) {
        SCOPED_TRACE(t.name);
        fw::CDialog window(t.id);
        ASSERT_TRUE(window.Create(t.page ? host : nullptr));
        HWND dialog = window.m_hWnd;
        ShowWindow(dialog, SW_SHOWNA);
        int measured = 0;
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            if (!TextOf(c).empty())
                ++measured;
            const std::string misfit = Misfit(c);
            RECT r;
            GetClientRect(c, &r);
            EXPECT_EQ(misfit, "") << "control " << GetDlgCtrlID(c) << " \"" << TextOf(c) << "\" in "
                                  << r.right << "x" << r.bottom;
        }
        EXPECT_GT(measured, 0) << "no text to measure";
    }
    DestroyWindow(host);
}

} // namespace
