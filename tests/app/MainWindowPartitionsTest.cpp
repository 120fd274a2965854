// The partition list and its context menu: the guards of every command, add and modify
// through the partition editor, delete, and the test run of a partition.
#include "MainWindowTestSupport.h"

#include "resources/ResourceIds.h"

#include <commctrl.h>

#include <algorithm>

namespace {

using main_window_tests::ExpectBox;
using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;
using main_window_tests::PumpMessages;
using main_window_tests::Row;

const char kSwitchOff[] = "请先开启分区功能!";
const char kLastPartition[] = "亲，就剩下一个分区配置了，还是保留着吧~";
const char kAskDelete[] = "确定要将该分区删除吗？";

std::string TwoPartitions(bool switchOn)
{
    return std::string("[全局配置]\r\n网吧名称=分区网吧\r\n[分区配置]\r\n智能分区=") + (switchOn ? "开" : "-开") +
           "|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区\r\n";
}

const char kOnePartitionSwitchOn[] = "[分区配置]\r\n智能分区=开|<0.0.0.0-0.0.0.0>默认区域\r\n";

bool AnySectionEndsWith(const std::vector<std::string>& names, const std::string& suffix)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

void DoubleClick(const MainWindow& w, POINT at)
{
    SendMessageA(w.Item(IDC_MAIN_PARTITIONS), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

void SetAddress(HWND dialog, int id, BYTE a, BYTE b, BYTE c, BYTE d)
{
    SendDlgItemMessageA(dialog, id, IPM_SETADDRESS, 0, MAKEIPADDRESS(a, b, c, d));
}

void PostClick(HWND dialog, int id)
{
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

TEST_F(MainWindowTest, CommandsRefuseOrDoNothingWhenTheirGuardFails)
{
    struct Case {
        const char* what;
        std::string file;
        int row; // selected first; -1 for none
        std::function<void(const MainWindow&)> act;
        const char* refusal; // the error box shown, or nullptr for none at all
    };
    const auto command = [](int id) { return [id](const MainWindow& w) { w.Command(id); }; };
    const Case cases[] = {
        {"add with the switch off", TwoPartitions(false), 0, command(IDM_PARTITION_ADD), kSwitchOff},
        {"modify with the switch off", TwoPartitions(false), 0, command(IDM_PARTITION_MODIFY), kSwitchOff},
        {"double click on a row with the switch off", TwoPartitions(false), -1,
         [](const MainWindow& w) { DoubleClick(w, w.RowPoint(0)); }, kSwitchOff},
        {"double click below the rows with the switch off", TwoPartitions(false), -1,
         [](const MainWindow& w) { DoubleClick(w, w.BelowRows()); }, kSwitchOff},
        {"delete of the only partition", kOnePartitionSwitchOn, 0, command(IDM_PARTITION_DELETE), kLastPartition},
        {"modify without a current partition", TwoPartitions(true), -1, command(IDM_PARTITION_MODIFY), nullptr},
        {"delete without a current partition", TwoPartitions(true), -1, command(IDM_PARTITION_DELETE), nullptr},
        // The row last touched is no longer shown selected: nothing names it.
        {"delete after the selection went", TwoPartitions(true), 1,
         [](const MainWindow& w) {
             ListView_SetItemState(w.Item(IDC_MAIN_PARTITIONS), -1, 0, LVIS_SELECTED);
             w.Command(IDM_PARTITION_DELETE);
         },
         nullptr},

        {"apply without a current partition", TwoPartitions(false), -1, command(IDM_PARTITION_APPLY), nullptr},
        {"configure without a current partition", TwoPartitions(true), -1, command(IDM_PARTITION_CONFIGURE),
         nullptr},
        {"double click below the rows with the switch on", TwoPartitions(true), -1,
         [](const MainWindow& w) { DoubleClick(w, w.BelowRows()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDeskIni(c.file);
        boxes_.clear();
        otherDialogs_.clear();
        RunMainWindow([&](MainWindow& w) {
            const std::string before = DeskIniBytes();
            const std::vector<Row> rows = w.Rows();
            if (c.row >= 0)
                w.SelectRow(c.row);
            c.act(w);
            if (c.refusal) {
                ASSERT_EQ(1u, boxes_.size());
                ExpectBox(boxes_[0], w.hwnd, c.refusal, MB_OK | MB_ICONERROR);
            } else {
                EXPECT_TRUE(boxes_.empty());
            }
            EXPECT_TRUE(otherDialogs_.empty()) << "the partition editor opened";
            EXPECT_EQ(before, DeskIniBytes());
            EXPECT_EQ(rows, w.Rows());
        });
        EXPECT_EQ("", RuntimeCalls());
    }
}

TEST_F(MainWindowTest, AddOpensTheEditorAndShowsTheNewPartitionAfterOk)
{
    WriteDeskIni(TwoPartitions(true));
    onOtherDialog_ = [](fw::CDialog& editor) {
        HWND d = editor.m_hWnd;
        EXPECT_EQ("", fw::WindowText(GetDlgItem(d, IDC_EDITOR_NAME))) << "not the add mode";
        SetDlgItemTextA(d, IDC_EDITOR_NAME, "网吧新区");
        SetAddress(d, IDC_EDITOR_START_IP, 10, 1, 1, 1);
        SetAddress(d, IDC_EDITOR_END_IP, 10, 1, 1, 50);
        PostClick(d, IDOK);
    };
    RunMainWindow([&](MainWindow& w) {
        w.SelectRow(1);
        w.Command(IDM_PARTITION_ADD);
        EXPECT_EQ(std::vector<UINT>{IDD_PARTITION_EDITOR}, otherDialogs_);
        ASSERT_EQ(1u, boxes_.size());
        EXPECT_EQ("添加新分区操作成功！", boxes_[0].text);
        EXPECT_EQ((std::vector<Row>{{"游戏区", "192.168.1.1", "192.168.1.80", "已存在", "未说明"},
                                    {"普通区", "192.168.1.81", "192.168.1.200", "已存在", "未说明"},
                                    {"网吧新区", "10.1.1.1", "10.1.1.50", "已存在", "未说明"}}),
                  w.Rows());
        EXPECT_EQ("开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区|<10.1.1.1-10.1.1.50>网吧新区",
                  IniValue("分区配置", "智能分区"));
        EXPECT_TRUE(AnySectionEndsWith(SectionNames(), "_网吧新区"));

        // The current row survives the reload.
        answers_ = {IDYES};
        w.Command(IDM_PARTITION_APPLY);
        ASSERT_EQ(2u, boxes_.size());
        EXPECT_EQ("立即应用[普通区]的相关配置到本机上？\r\n亲，仅测试有效！", boxes_[1].text);
    });
    EXPECT_EQ("RunDesk\t普通区\r\n", RuntimeCalls());
}

TEST_F(MainWindowTest, ModifyRenamesAndLeavesNoSectionOfTheOldName)
{
    WriteDeskIni(TwoPartitions(true));
    onOtherDialog_ = [](fw::CDialog& editor) {
        HWND d = editor.m_hWnd;
        EXPECT_EQ("游戏区", fw::WindowText(GetDlgItem(d, IDC_EDITOR_NAME))) << "not the current partition";
        SetDlgItemTextA(d, IDC_EDITOR_NAME, "对战区");
        PostClick(d, IDOK);
    };
    RunMainWindow([&](MainWindow& w) {
        ASSERT_TRUE(AnySectionEndsWith(SectionNames(), "_游戏区"));
        w.SelectRow(0);
        w.Command(IDM_PARTITION_MODIFY);
        EXPECT_EQ(std::vector<UINT>{IDD_PARTITION_EDITOR}, otherDialogs_);
        ASSERT_EQ(1u, boxes_.size());
        EXPECT_EQ("修改分区操作成功！", boxes_[0].text);
        EXPECT_EQ("对战区", w.Rows().at(0).at(0));
        EXPECT_EQ("开|<192.168.1.1-192.168.1.80>对战区|<192.168.1.81-192.168.1.200>普通区",
                  IniValue("分区配置", "智能分区"));
        const std::vector<std::string> sections = SectionNames();
        EXPECT_FALSE(AnySectionEndsWith(sections, "_游戏区"));
        EXPECT_TRUE(AnySectionEndsWith(sections, "_对战区"));
        EXPECT_EQ("分区网吧", IniValue("全局配置", "网吧名称"));
    });
}

TEST_F(MainWindowTest, EditorCancelledChangesNothing)
{
    for (int command : {IDM_PARTITION_ADD, IDM_PARTITION_MODIFY}) {
        SCOPED_TRACE(command);
        WriteDeskIni(TwoPartitions(true));
        otherDialogs_.clear();
        onOtherDialog_ = [](fw::CDialog& editor) {
            SetDlgItemTextA(editor.m_hWnd, IDC_EDITOR_NAME, "取消的名字");
            PostClick(editor.m_hWnd, IDCANCEL);
        };
        RunMainWindow([&](MainWindow& w) {
            const std::string before = DeskIniBytes();
            const std::vector<Row> rows = w.Rows();
            w.SelectRow(0);
            w.Command(command);
            EXPECT_EQ(std::vector<UINT>{IDD_PARTITION_EDITOR}, otherDialogs_);
            EXPECT_EQ(before, DeskIniBytes());
            EXPECT_EQ(rows, w.Rows());
        });
        EXPECT_TRUE(boxes_.empty());
    }
}

TEST_F(MainWindowTest, DeleteAsksAndRewritesTheFileWithoutThePartition)
{
    for (bool switchOn : {true, false}) {
        SCOPED_TRACE(switchOn ? "switch on" : "switch off");
        WriteDeskIni(TwoPartitions(switchOn));
        boxes_.clear();
        RunMainWindow([&](MainWindow& w) {
            const std::string before = DeskIniBytes();
            w.SelectRow(0);
            answers_ = {IDNO};
            w.Command(IDM_PARTITION_DELETE);
            ASSERT_EQ(1u, boxes_.size());
            ExpectBox(boxes_[0], w.hwnd, kAskDelete, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
            EXPECT_EQ(before, DeskIniBytes());
            EXPECT_EQ(2u, w.Rows().size());

            answers_ = {IDYES};
            w.Command(IDM_PARTITION_DELETE);
            EXPECT_EQ(2u, boxes_.size());
            EXPECT_EQ((std::vector<Row>{{"普通区", "192.168.1.81", "192.168.1.200", "已存在", "未说明"}}), w.Rows());
            EXPECT_EQ(std::string(switchOn ? "开" : "-开") + "|<192.168.1.81-192.168.1.200>普通区",
                      IniValue("分区配置", "智能分区"));
            const std::vector<std::string> sections = SectionNames();
            EXPECT_FALSE(AnySectionEndsWith(sections, "_游戏区"));
            EXPECT_TRUE(AnySectionEndsWith(sections, "_普通区"));
        });
    }
}

TEST_F(MainWindowTest, ApplyAsksWithTheNameAndStartsTheTestRun)
{
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        WriteDeskIni(TwoPartitions(false));
        DeleteFileA((dir_ / "desk_calls.log").c_str());
        boxes_.clear();
        RunMainWindow([&](MainWindow& w) {
            w.SelectRow(0);
            w.SelectRow(1);
            answers_ = {answer};
            w.Command(IDM_PARTITION_APPLY);
            ASSERT_EQ(1u, boxes_.size());
            ExpectBox(boxes_[0], w.hwnd, "立即应用[普通区]的相关配置到本机上？\r\n亲，仅测试有效！",
                      MB_YESNO | MB_ICONQUESTION);
        });
        EXPECT_EQ(answer == IDYES ? "RunDesk\t普通区\r\n" : "", RuntimeCalls());
    }
}

// The popup menu's loop dispatches thread timer messages: the timer looks at the menu and
// picks its item by the keyboard.
struct PopupMenuSeen {
    bool shown = false;
    std::vector<std::pair<std::string, UINT>> items;
    std::vector<UINT> greyed; // the ids of the items that cannot be chosen
    RECT window = {};
    UINT pick = 0; // position of the item to choose
    HWND owner = nullptr; // the window the menu belongs to
};
PopupMenuSeen* g_popup = nullptr;

void CALLBACK InspectPopupMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = FindWindowA("#32768", nullptr);
    if (!popup || !IsWindowVisible(popup))
        return;
    KillTimer(nullptr, timer);
    PopupMenuSeen& seen = *g_popup;
    seen.shown = true;
    GetWindowRect(popup, &seen.window);
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        seen.items.emplace_back(text, GetMenuItemID(menu, i));
        if (GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
            seen.greyed.push_back(GetMenuItemID(menu, i));
    }
    // The item is chosen as a click on it would: the menu closes and its command goes to
    // the window. A greyed item cannot be chosen.
    EndMenu();
    const UINT id = seen.items.at(seen.pick).second;
    if (std::find(seen.greyed.begin(), seen.greyed.end(), id) == seen.greyed.end())
        PostMessageA(seen.owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Below the rows there is no row to delete: the menu greys 删除分区, and the commands
// act on the row shown selected only.
TEST_F(MainWindowTest, RightClickBelowTheRowsOpensTheMenuAtTheCursorWithoutDelete)
{
    WriteDeskIni(TwoPartitions(false));
    RunMainWindow([&](MainWindow& w) {
        w.SelectRow(1);
        HWND list = w.Item(IDC_MAIN_PARTITIONS);
        POINT below = w.BelowRows();
        POINT cursor = below;
        ClientToScreen(list, &cursor);
        SetCursorPos(cursor.x, cursor.y);
        GetCursorPos(&cursor);

        PopupMenuSeen seen;
        seen.pick = 4; // "应该此配置到本机上(仅当前有效)!"
        seen.owner = w.hwnd;
        g_popup = &seen;
        SetTimer(nullptr, 0, 20, &InspectPopupMenu);
        // The list follows the button until it comes up, then reports the click.
        PostMessageA(list, WM_RBUTTONUP, 0, MAKELPARAM(below.x, below.y));
        SendMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(below.x, below.y));
        PumpMessages();
        g_popup = nullptr;

        ASSERT_TRUE(seen.shown);
        const std::vector<std::pair<std::string, UINT>> items = {
            {"增加分区", IDM_PARTITION_ADD},
            {"删除分区", IDM_PARTITION_DELETE},
            {"修改分区", IDM_PARTITION_MODIFY},
            {"配置分区", IDM_PARTITION_CONFIGURE},
            {"应该此配置到本机上(仅当前有效)!", IDM_PARTITION_APPLY},
        };
        EXPECT_EQ(items, seen.items);
        EXPECT_EQ(seen.greyed, std::vector<UINT>{IDM_PARTITION_DELETE});
        EXPECT_EQ(cursor.x, seen.window.left);
        EXPECT_EQ(cursor.y, seen.window.top);
        // The click took the selection away: no row is shown selected, so none is applied.
        EXPECT_EQ(-1, ListView_GetNextItem(list, -1, LVNI_SELECTED));
        EXPECT_TRUE(boxes_.empty()) << "a command acted on a row not shown selected";
    });
}

// The list taking the focus marks a row with it, so that the focus shows and the arrow
// keys start from somewhere: the selected row, else the first.
TEST_F(MainWindowTest, TheListShowsItsFocusOnARow)
{
    WriteDeskIni(TwoPartitions(true));
    RunMainWindow([&](MainWindow& w) {
        HWND list = w.Item(IDC_MAIN_PARTITIONS);
        SetFocus(w.Item(IDC_MAIN_CITY));
        SetFocus(list);
        EXPECT_EQ(0, ListView_GetNextItem(list, -1, LVNI_FOCUSED));
        EXPECT_EQ(-1, ListView_GetNextItem(list, -1, LVNI_SELECTED)) << "the focus selects nothing";
    });
}

// Delete and the context-menu key on the list act on the row shown selected; with none,
// Delete does nothing and the menu offers no delete.
TEST_F(MainWindowTest, TheListsKeysActOnTheSelectedRow)
{
    // The key as the window's dialog loop meets it: through the loop's message filter.
    auto key = [](const MainWindow& w, WPARAM vk) {
        HWND list = w.Item(IDC_MAIN_PARTITIONS);
        SetFocus(list);
        MSG msg = {list, WM_KEYDOWN, vk, 0, 0, {}};
        if (!CallMsgFilterA(&msg, MSGF_DIALOGBOX)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    };
    WriteDeskIni(TwoPartitions(true));
    RunMainWindow({[&](MainWindow& w) { key(w, VK_DELETE); },
                   [&](MainWindow& w) {
                       EXPECT_TRUE(boxes_.empty()) << "no row is selected";
                       EXPECT_EQ(2u, w.Rows().size());
                       w.SelectRow(0);
                       answers_ = {IDYES};
                       key(w, VK_DELETE);
                   },
                   [&](MainWindow& w) {
                       ASSERT_EQ(1u, boxes_.size());
                       ExpectBox(boxes_[0], w.hwnd, kAskDelete, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
                       ASSERT_EQ(1u, w.Rows().size());
                       EXPECT_EQ("普通区", w.Rows()[0][0]);
                   }});

    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "a row selected" : "no row selected");
        WriteDeskIni(TwoPartitions(false));
        boxes_.clear();
        PopupMenuSeen seen;
        seen.pick = selected ? 4 : 1; // "应该此配置到本机上(仅当前有效)!", "删除分区"
        RunMainWindow([&](MainWindow& w) {
                           if (selected)
                               w.SelectRow(1);
                           seen.owner = w.hwnd;
                           g_popup = &seen;
                           SetTimer(nullptr, 0, 20, &InspectPopupMenu);
                           key(w, VK_APPS);
                           PumpMessages();
                           g_popup = nullptr;
                           ASSERT_TRUE(seen.shown);
                           EXPECT_EQ(seen.greyed, selected ? std::vector<UINT>{}
                                                           : std::vector<UINT>{IDM_PARTITION_DELETE});
                           if (selected) {
                               ASSERT_EQ(1u, boxes_.size());
                               ExpectBox(boxes_[0], w.hwnd, "立即应用[普通区]的相关配置到本机上？\r\n亲，仅测试有效！",
                                         MB_YESNO | MB_ICONQUESTION);
                           } else {
                               EXPECT_TRUE(boxes_.empty());
                           }
                       });
    }
}

// The configuration window opens on the partition of a double click, of 配置分区 or of
// Enter on a row (with the switch off too for 配置分区); the main window hides while it
// is open and comes back after.
TEST_F(MainWindowTest, ARowOpensItsConfigurationWindowWhileTheMainWindowHides)
{
    // Posted, so that the window's own modal loop meets the key as it meets a typed one.
    auto key = [](HWND target, WPARAM vk) { PostMessageA(target, WM_KEYDOWN, vk, 0); };
    struct Case {
        const char* what;
        bool switchOn;
        int row; // selected first; -1 for none
        std::function<void(const MainWindow&)> act;
        const char* opened; // the window's title, or nullptr when none opens
    };
    const Case cases[] = {
        {"double click", true, -1, [](const MainWindow& w) { DoubleClick(w, w.RowPoint(1)); },
         "当前配置分区：普通区"},
        {"配置分区", true, 0, [](const MainWindow& w) { w.Command(IDM_PARTITION_CONFIGURE); },
         "当前配置分区：游戏区"},
        {"配置分区 with the switch off", false, 1, [](const MainWindow& w) { w.Command(IDM_PARTITION_CONFIGURE); },
         "当前配置分区：普通区"},
        {"Enter on a row", true, 1,
         [&](const MainWindow& w) { key(w.Item(IDC_MAIN_PARTITIONS), VK_RETURN); }, "当前配置分区：普通区"},
        {"Enter in an edit", true, 1, [&](const MainWindow& w) { key(w.Item(IDC_MAIN_CITY), VK_RETURN); },
         nullptr},
        {"Escape on a row", true, 1, [&](const MainWindow& w) { key(w.Item(IDC_MAIN_PARTITIONS), VK_ESCAPE); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDeskIni(TwoPartitions(c.switchOn));
        std::vector<std::string> titles;
        bool mainWindowHidden = false;
        onOtherDialog_ = [&](fw::CDialog& opened) {
            if (opened.TemplateId() != IDD_CONFIG_WINDOW)
                return;
            titles.push_back(fw::WindowText(opened.m_hWnd));
            mainWindowHidden = !IsWindowVisible(mainWindow_);
            // Ended by the test, not by the operator's close, which may ask about edits.
            EndDialog(opened.m_hWnd, IDCANCEL);
        };
        RunMainWindow({[&](MainWindow& w) {
                           if (c.row >= 0)
                               w.SelectRow(c.row);
                           c.act(w);
                       },
                       [&](MainWindow& w) {
                           EXPECT_TRUE(IsWindowVisible(w.hwnd)) << "the main window is back, or never went";
                       }});
        if (c.opened) {
            EXPECT_EQ(titles, std::vector<std::string>{c.opened});
            EXPECT_TRUE(mainWindowHidden);
        } else {
            EXPECT_TRUE(titles.empty());
        }
        EXPECT_TRUE(boxes_.empty());
        boxes_.clear();
    }
}

} // namespace
