// The main window's template as it comes up: every control and every label it draws
// itself with its text and style, and a layout in which nothing is clipped or overlaps.
#include "MainWindowTestSupport.h"

#include "framework/Text.h"
#include "resources/Links.h"
#include "resources/ResourceIds.h"
#include "tests/support/WindowPixels.h"

#include <commctrl.h>
#include <cstring>

namespace {

using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;

struct Control {
    HWND hwnd; // null for a label the window draws
    std::string className;
    std::string text;
    LONG style;
    RECT rect; // in the dialog's client coordinates
    WORD picture = 0;
};

// The child windows, then the labels the window draws, as the static controls they replace.
std::vector<Control> Children(HWND dialog)
{
    std::vector<Control> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        Control c = {child, "", fw::WindowText(child), static_cast<LONG>(GetWindowLongPtrA(child, GWL_STYLE)), {}};
        char name[64] = "";
        GetClassNameA(child, name, sizeof name);
        c.className = name;
        GetWindowRect(child, &c.rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&c.rect), 2);
        children.push_back(c);
    }
    const auto& window = *static_cast<fw::CDialog*>(fw::CWnd::FromHandle(dialog));
    for (const fw::PaintedLabel& label : window.PlainLabels())
        children.push_back({nullptr, "Static", text::Narrow(label.text), static_cast<LONG>(label.style),
                            fw::PaintedLabels::Place(dialog, label), label.picture});
    return children;
}

bool IsGroupBox(const Control& c)
{
    return lstrcmpiA(c.className.c_str(), "Button") == 0 && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

RECT DialogUnits(HWND dialog, int x, int y, int cx, int cy)
{
    RECT r = {x, y, x + cx, y + cy};
    MapDialogRect(dialog, &r);
    return r;
}

SIZE TextSize(HFONT font, const std::string& text)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

TEST_F(MainWindowTest, TemplateHasEveryControlWithItsTextAndStyle)
{
    struct Expected {
        int id; // -1: found by its text
        const char* className;
        const char* text;
        LONG styleBits; // all of them set
        bool visible;
        bool enabled;
        bool drawn; // by the window, not a window of its own
    };
    const Expected expected[] = {
        {IDC_MAIN_CITY, "Edit", nullptr, 0, true, true, false},
        {IDC_MAIN_CAFE_NAME, "Edit", nullptr, 0, true, true, false},
        {IDC_MAIN_HOME_PAGE, "Edit", nullptr, 0, true, true, false},
        {IDC_MAIN_DEFAULT_FONT, "Edit", nullptr, 0, true, false, false},
        {IDC_MAIN_SAVE, "Button", "保存", BS_PUSHBUTTON, true, true, false},
        {IDC_MAIN_AUTO_PARTITION, "Button", "开启自动分区", BS_AUTOCHECKBOX, true, true, false},
        {IDC_MAIN_PARTITIONS, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, true, true, false},
        {IDC_MAIN_TUTORIAL_LINK, "Static", "使用教程", SS_NOTIFY, false, true, false},
        {IDC_MAIN_SITE_LINK, "Static", LINK_SITE_TEXT, SS_NOTIFY, false, true, false},
        {IDC_MAIN_SUPPORT_LINK, "Static", LINK_SUPPORT_GROUP_NUMBER, SS_NOTIFY, true, true, false},
        {-1, "Button", "公共配置", BS_GROUPBOX, true, true, false},
        {-1, "Button", "智能分区 ", BS_GROUPBOX, true, true, false},
        {-1, "Static", "所在城市：", 0, true, true, true},
        {-1, "Static", "* 请输入您所在的城市名称", 0, true, true, true},
        {-1, "Static", "网吧名称：", 0, true, true, true},
        {-1, "Static", "* 请输入想显示在桌面上的欢迎词", 0, true, true, true},
        {-1, "Static", "锁定主页：", 0, true, true, true},
        {-1, "Static", "* 如果不想锁定主页，请留空", 0, true, true, true},
        {-1, "Static", "默认字体：", 0, true, true, true},
        {-1, "Static", "* 推荐使用“微软雅黑”", 0, true, true, true},
        {-1, "Static", "官网：", 0, false, true, false},
        {-1, "Static", "QQ群：", 0, true, true, true},
        {-1, "Static", "当前版本：V2015 ", SS_RIGHT, true, true, true},
    };
    RunMainWindow([&](MainWindow& w) {
        EXPECT_EQ("澜岳桌面 - 配置程序", fw::WindowText(w.hwnd));
        const std::vector<Control> children = Children(w.hwnd);
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.text ? e.text : std::to_string(e.id));
            const Control* found = nullptr;
            for (const Control& c : children)
                if (e.id >= 0 ? c.hwnd && GetDlgCtrlID(c.hwnd) == e.id : c.text == e.text && c.className == e.className)
                    found = &c;
            ASSERT_NE(nullptr, found);
            EXPECT_EQ(e.className, found->className);
            if (e.text) {
                EXPECT_EQ(e.text, found->text);
            }
            EXPECT_EQ(e.styleBits, found->style & e.styleBits);
            EXPECT_EQ(e.visible, (found->style & WS_VISIBLE) != 0);
            EXPECT_EQ(e.enabled, (found->style & WS_DISABLED) == 0);
            EXPECT_EQ(e.drawn, found->hwnd == nullptr);
        }

        HWND list = w.Item(IDC_MAIN_PARTITIONS);
        const DWORD extended = static_cast<DWORD>(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
        const DWORD wanted = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE;
        EXPECT_EQ(wanted, extended & wanted);
        const std::vector<std::pair<std::string, int>> columns = {
            {"分区名", 80}, {"开始IP", 80}, {"结束IP", 80}, {"配置文件", 80}, {"备注", 230}};
        for (int i = 0; i < static_cast<int>(columns.size()) + 1; ++i) {
            char title[64] = "";
            LVCOLUMNA column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = title;
            column.cchTextMax = sizeof title;
            const bool exists = SendMessageA(list, LVM_GETCOLUMNA, i, reinterpret_cast<LPARAM>(&column)) != 0;
            if (i == static_cast<int>(columns.size())) {
                EXPECT_FALSE(exists) << "a sixth column";
                break;
            }
            ASSERT_TRUE(exists);
            EXPECT_EQ(columns[i], std::make_pair(std::string(title), column.cx));
        }
    });
}

TEST_F(MainWindowTest, LayoutFitsEveryControlAndTextWithoutOverlap)
{
    RunMainWindow([&](MainWindow& w) {
        RECT client;
        GetClientRect(w.hwnd, &client);
        const RECT size = DialogUnits(w.hwnd, 0, 0, 394, 285);
        EXPECT_EQ(size.right, client.right);
        EXPECT_EQ(size.bottom, client.bottom);

        const std::vector<Control> children = Children(w.hwnd);
        std::vector<Control> groups;
        std::vector<Control> others;
        for (const Control& c : children)
            (IsGroupBox(c) ? groups : others).push_back(c);
        ASSERT_EQ(2u, groups.size());

        for (const Control& c : children) {
            SCOPED_TRACE(c.text + " " + std::to_string(c.hwnd ? GetDlgCtrlID(c.hwnd) : -1));
            EXPECT_TRUE(Inside(c.rect, client)) << "clipped by the window";
            if (IsGroupBox(c))
                continue;
            for (const Control& g : groups)
                EXPECT_TRUE(Inside(c.rect, g.rect) || !Overlap(c.rect, g.rect)) << "across the frame " << g.text;
        }
        // Hidden labels count too: the layout holds when they are shown.
        for (size_t i = 0; i < others.size(); ++i) {
            for (size_t j = i + 1; j < others.size(); ++j)
                EXPECT_FALSE(Overlap(others[i].rect, others[j].rect))
                    << "\"" << others[i].text << "\" and \"" << others[j].text << "\" overlap";
        }
        EXPECT_FALSE(Overlap(groups[0].rect, groups[1].rect));

        // The banner, drawn by the window, spans its 393 by 37 units at the top.
        const Control* banner = nullptr;
        for (const Control& c : others)
            if ((c.style & SS_TYPEMASK) == SS_BITMAP && c.className == "Static")
                banner = &c;
        ASSERT_NE(nullptr, banner);
        EXPECT_EQ(nullptr, banner->hwnd);
        EXPECT_EQ(IDB_BANNER, banner->picture);
        const RECT bannerUnits = DialogUnits(w.hwnd, 0, 0, 393, 37);
        EXPECT_EQ(bannerUnits.right - bannerUnits.left, banner->rect.right - banner->rect.left);
        EXPECT_EQ(bannerUnits.bottom - bannerUnits.top, banner->rect.bottom - banner->rect.top);
        // The bitmap, stretched to its place: its top left and bottom right corners.
        HBITMAP picture = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_BANNER));
        ASSERT_NE(nullptr, picture);
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(memory, picture);
        BITMAP bits = {};
        GetObjectA(picture, sizeof bits, &bits);
        const COLORREF corners[] = {GetPixel(memory, 0, 0), GetPixel(memory, bits.bmWidth - 1, bits.bmHeight - 1)};
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(picture);
        const testing_support::WindowPixels shown = testing_support::CaptureClient(w.hwnd);
        EXPECT_EQ(corners[0], shown.ColourAt(banner->rect.left, banner->rect.top));
        EXPECT_EQ(corners[1], shown.ColourAt(banner->rect.right - 1, banner->rect.bottom - 1));

        // Each text fits its control in the control's font, and the links' in theirs.
        HFONT linkFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        for (const Control& c : children) {
            if (c.text.empty() || c.className == "Edit")
                continue;
            SCOPED_TRACE(c.text);
            RECT inner = {0, 0, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top};
            if (c.hwnd)
                GetClientRect(c.hwnd, &inner);
            int room = inner.right;
            if (IsGroupBox(c))
                room -= 16;
            else if (c.className == "Button" && (c.style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
                room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
            HFONT font = reinterpret_cast<HFONT>(SendMessageA(c.hwnd ? c.hwnd : w.hwnd, WM_GETFONT, 0, 0));
            const SIZE own = TextSize(font, c.text);
            EXPECT_LE(own.cx, room);
            EXPECT_LE(own.cy, inner.bottom);
            if (c.style & SS_NOTIFY) {
                const SIZE link = TextSize(linkFont, c.text);
                EXPECT_LE(link.cx, room);
                EXPECT_LE(link.cy, inner.bottom);
            }
        }

        // The five columns fit the list without a horizontal scroll bar.
        HWND list = w.Item(IDC_MAIN_PARTITIONS);
        RECT listClient;
        GetClientRect(list, &listClient);
        EXPECT_LE(80 * 4 + 230, listClient.right);
        EXPECT_EQ(0, GetWindowLongPtrA(list, GWL_STYLE) & WS_HSCROLL);
    });
}

TEST_F(MainWindowTest, ProgramAsksForCommonControlsSix)
{
    HRSRC manifest = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(nullptr, manifest);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, manifest)));
    const std::string text(bytes, SizeofResource(nullptr, manifest));
    EXPECT_NE(std::string::npos, text.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""));

    // The system honoured it for this process: the library of version 6 is the one loaded.
    char path[MAX_PATH] = "";
    GetModuleFileNameA(GetModuleHandleA("comctl32.dll"), path, sizeof path);
    CharLowerA(path);
    EXPECT_NE(nullptr, strstr(path, "\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6.0.")) << path;
}

} // namespace
