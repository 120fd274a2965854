// The menu bar, the system menu's about item, the list's tooltip and the window icon.
#include "MainWindowTestSupport.h"

#include "framework/Text.h"
#include "program/Version.h"
#include "resources/Links.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>

#include <algorithm>

namespace {

using main_window_tests::ExpectBox;
using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;
using main_window_tests::PumpMessages;

using MenuItems = std::vector<std::pair<std::string, UINT>>; // text, command (0 for separators)

MenuItems Items(HMENU menu)
{
    MenuItems items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        UINT id = GetMenuItemID(menu, i);
        items.emplace_back(text, id == static_cast<UINT>(-1) ? 0 : id);
    }
    return items;
}

TEST_F(MainWindowTest, HelpMenuOpensTheHomePageAndShowsTheAboutBox)
{
    RunMainWindow([&](MainWindow& w) {
        HMENU bar = GetMenu(w.hwnd);
        ASSERT_NE(nullptr, bar);
        ASSERT_EQ(1, GetMenuItemCount(bar));
        char title[64] = "";
        GetMenuStringA(bar, 0, title, sizeof title, MF_BYPOSITION);
        EXPECT_STREQ("帮助菜单", title);
        EXPECT_EQ((MenuItems{{"官方网站", IDM_HOME_PAGE}, {"关于 澜岳桌面...", IDM_ABOUT}}), Items(GetSubMenu(bar, 0)));

        w.Command(IDM_HOME_PAGE);
        EXPECT_EQ(std::vector<std::string>{LINK_HOME_PAGE}, opened_);

        w.Command(IDM_ABOUT);
        ASSERT_EQ(1u, boxes_.size());
        ExpectBox(boxes_[0], w.hwnd, "澜岳桌面 配置程序\r\n当前版本：" DESK_VERSION, MB_OK | MB_ICONINFORMATION);
    });
}

TEST_F(MainWindowTest, SystemMenuEndsWithTheAboutItem)
{
    RunMainWindow([&](MainWindow& w) {
        MenuItems items = Items(GetSystemMenu(w.hwnd, FALSE));
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(0u, items[items.size() - 2].second) << "no separator before the item";
        EXPECT_EQ(std::make_pair(std::string("关于 Test2(&A)..."), static_cast<UINT>(IDM_SYSTEM_ABOUT)), items.back());

        SendMessageA(w.hwnd, WM_SYSCOMMAND, IDM_SYSTEM_ABOUT, 0);
        ASSERT_EQ(1u, boxes_.size());
        ExpectBox(boxes_[0], w.hwnd, "澜岳桌面 配置程序\r\n当前版本：" DESK_VERSION, MB_OK | MB_ICONINFORMATION);
    });
}

// The tooltip control of the main window, and the mouse moves relayed to it.
HWND g_tooltip = nullptr;
WNDPROC g_tooltipProc = nullptr;
std::vector<MSG> g_relayed;

BOOL CALLBACK FindTooltip(HWND hwnd, LPARAM owner)
{
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && GetWindow(hwnd, GW_OWNER) == reinterpret_cast<HWND>(owner)) {
        g_tooltip = hwnd;
        return FALSE;
    }
    return TRUE;
}

LRESULT CALLBACK RecordRelays(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TTM_RELAYEVENT)
        g_relayed.push_back(*reinterpret_cast<const MSG*>(lParam));
    return CallWindowProcA(g_tooltipProc, hwnd, message, wParam, lParam);
}

// The text the tooltip asks the window for, as it does before it shows.
std::string TooltipText(HWND window, HWND list)
{
    NMTTDISPINFOA info = {};
    info.hdr = {g_tooltip, reinterpret_cast<UINT_PTR>(list), static_cast<UINT>(TTN_GETDISPINFOA)};
    SendMessageA(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText ? info.lpszText : "";
}

// Over a cell whose text the column cuts, the tooltip shows that row in full; over any
// other cell, the hint.
TEST_F(MainWindowTest, ListTooltipShowsARowWhoseCellIsCutInFull)
{
    WriteDeskIni("[分区配置]\r\n智能分区=开|<192.168.100.200-192.168.100.254>二楼东侧包厢加长名称分区"
                 "|<10.0.0.1-10.0.0.9>短\r\n");
    RunMainWindow({
        [&](MainWindow& w) {
            // The tooltip is made when the pointer first comes over the list.
            PostMessageA(w.Item(IDC_MAIN_PARTITIONS), WM_MOUSEMOVE, 0, MAKELPARAM(30, 10));
        },
        [&](MainWindow& w) {
            g_tooltip = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(w.hwnd));
            ASSERT_NE(nullptr, g_tooltip);
            HWND list = w.Item(IDC_MAIN_PARTITIONS);
            auto pointAt = [&](int row, int column) {
                RECT cell = {};
                cell.top = column;
                cell.left = LVIR_LABEL;
                SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
                POINT at = {cell.left + 3, (cell.top + cell.bottom) / 2};
                ClientToScreen(list, &at);
                SetCursorPos(at.x, at.y);
                // The pointer moves through the display server.
                for (int i = 0; i < 100; ++i) {
                    POINT now;
                    GetCursorPos(&now);
                    if (now.x == at.x && now.y == at.y)
                        break;
                    Sleep(10);
                }
            };
            pointAt(0, 0);
            EXPECT_EQ("分区名：二楼东侧包厢加长名称分区\r\nIP段：192.168.100.200 - 192.168.100.254\r\n备注：未说明",
                      TooltipText(w.hwnd, list));
            const std::string hint = "这里可以【双击】或点击【右键】查看菜单哦~亲！更多功能都在这里呢！";
            for (int column : {0, 1, 2, 4}) {
                SCOPED_TRACE(column);
                pointAt(1, column);
                EXPECT_EQ(hint, TooltipText(w.hwnd, list));
            }
        },
    });
}

// More partitions than the list shows: it scrolls up and down, and its columns stay clear
// of the vertical scroll bar, so that no horizontal one is needed (at every DPI).
TEST_F(MainWindowTest, ALongListScrollsUpAndDownOnly)
{
    std::string table = "[分区配置]\r\n智能分区=开";
    for (int i = 1; i <= 40; ++i)
        table += text::Format("|<192.168.%d.1-192.168.%d.254>%d号厅", i, i, i);
    WriteDeskIni(table + "\r\n");
    RunMainWindow([&](MainWindow& w) {
        HWND list = w.Item(IDC_MAIN_PARTITIONS);
        ASSERT_EQ(40, ListView_GetItemCount(list));
        const LONG style = GetWindowLongA(list, GWL_STYLE);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_FALSE(style & WS_HSCROLL);
        RECT client;
        GetClientRect(list, &client);
        int columns = 0;
        for (int i = 0; i < 5; ++i)
            columns += ListView_GetColumnWidth(list, i);
        EXPECT_LE(columns, client.right);
        EXPECT_GT(ListView_GetColumnWidth(list, 4), ListView_GetColumnWidth(list, 0)) << "the remarks' column";
    });
}

TEST_F(MainWindowTest, ListTooltipShowsItsHintAfter200MsAndFollowsTheMouse)
{
    HWND list = nullptr;
    RunMainWindow({
        [&](MainWindow& w) {
            // None until the pointer first comes over the list, which makes it.
            g_tooltip = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(w.hwnd));
            EXPECT_EQ(nullptr, g_tooltip);
            PostMessageA(w.Item(IDC_MAIN_PARTITIONS), WM_MOUSEMOVE, 0, MAKELPARAM(29, 39));
        },
        [&](MainWindow& w) {
            g_tooltip = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(w.hwnd));
            ASSERT_NE(nullptr, g_tooltip);
            list = w.Item(IDC_MAIN_PARTITIONS);

            ASSERT_EQ(1, SendMessageA(g_tooltip, TTM_GETTOOLCOUNT, 0, 0));
            TOOLINFOA tool = {};
            tool.cbSize = sizeof tool;
            ASSERT_TRUE(SendMessageA(g_tooltip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
            SetCursorPos(0, 0);
            EXPECT_EQ("这里可以【双击】或点击【右键】查看菜单哦~亲！更多功能都在这里呢！", TooltipText(w.hwnd, list));
            EXPECT_TRUE(tool.uFlags & TTF_IDISHWND);
            EXPECT_EQ(reinterpret_cast<UINT_PTR>(list), tool.uId);
            EXPECT_EQ(200, SendMessageA(g_tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));

            // Moves over the list reach the tooltip through the window's modal loop; moves
            // elsewhere do not.
            g_relayed.clear();
            g_tooltipProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(g_tooltip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordRelays)));
            PostMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(30, 40));
            PostMessageA(w.Item(IDC_MAIN_CITY), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
            PostMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(31, 41));
        },
        [&](MainWindow&) {
            SetWindowLongPtrA(g_tooltip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_tooltipProc));
            // The system may add moves of its own where the cursor is.
            std::vector<LPARAM> points;
            for (const MSG& relayed : g_relayed) {
                EXPECT_EQ(list, relayed.hwnd);
                EXPECT_EQ(static_cast<UINT>(WM_MOUSEMOVE), relayed.message);
                points.push_back(relayed.lParam);
            }
            EXPECT_EQ(1, std::count(points.begin(), points.end(), MAKELPARAM(30, 40)));
            EXPECT_EQ(1, std::count(points.begin(), points.end(), MAKELPARAM(31, 41)));
        },
    });
}

TEST_F(MainWindowTest, WindowIconIsTheProgramsIcon)
{
    RunMainWindow([&](MainWindow& w) {
        HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP));
        ASSERT_NE(nullptr, icon);
        EXPECT_EQ(icon, reinterpret_cast<HICON>(SendMessageA(w.hwnd, WM_GETICON, ICON_BIG, 0)));
        EXPECT_EQ(icon, reinterpret_cast<HICON>(SendMessageA(w.hwnd, WM_GETICON, ICON_SMALL, 0)));
        // Dragged while minimised, the window shows the same icon.
        EXPECT_EQ(icon, reinterpret_cast<HICON>(SendMessageA(w.hwnd, WM_QUERYDRAGICON, 0, 0)));
        PumpMessages();
    });
}

} // namespace
