// The configuration window opened modally in-process on a desk.ini in a scratch program
// directory, with the recording desk.dll: its tabs and pages, the save and the theme
// actions' save to a path, a failed save, a refused text, the keys that close or do not close it, and the
// global page's theme buttons.
#include "tests/support/PageTestSupport.h"

#include "editor/ArearCfgDlg.h"
#include "editor/pagekit/PageMessages.h"
#include "framework/Wnd.h"
#include "system/FileDialogs.h"
#include "resources/ResourceIds.h"
#include "themes/ThemeHost.h"
#include "storage/DeskIni.h"
#include "ini/IniFile.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ProgramDirProbe.h"
#include "themes/zip/Packer.h"

#include <commctrl.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

using editor_tests::PageTest;
using editor_tests::PumpMessages;
using testing_support::ReadFileBytes;

const char kAskTestRun[] = "配置设定保存完毕，是否测试效果？";

// The result with which the test, not the operator, ends the window.
constexpr INT_PTR kClosedByTest = IDCANCEL + 100;

class ConfigWindowTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(CopyFileA(testing_support::ToolPath("desk.dll").c_str(), (dir_ / "desk.dll").c_str(), FALSE));
        ASSERT_TRUE(SetDllDirectoryA(dir_.path().c_str()));
        fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& request) {
            boxes_.push_back(request);
            const int answer = answers_.empty() ? IDOK : answers_.front();
            if (!answers_.empty())
                answers_.pop_front();
            return answer;
        });
        storage::TheDeskIni().SetPath(DeskIni());
        ASSERT_TRUE(storage::TheDeskIni().LoadAndNormalise(settings_, lists_));
        settings_.table.partitions[0]->name = "游戏区";
        ASSERT_TRUE(storage::TheDeskIni().saveAll(settings_, lists_, "", -1));
    }
    void TearDown() override
    {
        fw::SetDialogOpenedHook({});
        SetDllDirectoryA(nullptr);
        PageTest::TearDown();
    }

    std::string DeskIni() const { return dir_ / "desk.ini"; }
    std::string Value(const std::string& section, const std::string& key) const
    {
        return ini::LoadIniFile(DeskIni()).Get(section, key);
    }

    // Opens the window on partition 0 and runs the steps in its modal loop, one per turn,
    // so that what a step posts is handled before the next. The window closes after the
    // last step unless a step closed it; the result says which.
    using Step = std::function<void(editor::CArearCfgDlg&)>;
    INT_PTR Run(const std::vector<Step>& steps)
    {
        editor::CArearCfgDlg* window = nullptr;
        size_t next = 0;
        std::function<bool()> step = [&] {
            if (!IsWindow(window->m_hWnd))
                return false;
            if (next < steps.size())
                steps[next++](*window);
            if (next < steps.size())
                return true;
            if (IsWindow(window->m_hWnd))
                EndDialog(window->m_hWnd, kClosedByTest);
            return false;
        };
        std::unique_ptr<testing_support::ModalSteps> running;
        fw::SetDialogOpenedHook([&](fw::CDialog& opened) {
            if (opened.TemplateId() != IDD_CONFIG_WINDOW)
                return;
            window = static_cast<editor::CArearCfgDlg*>(&opened);
            running = std::make_unique<testing_support::ModalSteps>(step);
        });
        const INT_PTR result = editor::CArearCfgDlg::Open(&settings_, lists_, 0, nullptr);
        fw::SetDialogOpenedHook({});
        running.reset();
        PumpMessages();
        if (result == kClosedByTest) {
            EXPECT_EQ(steps.size(), next) << "not every step ran";
        }
        return result;
    }

    static HWND Page(editor::CArearCfgDlg& window, int tab) { return window.PageAt(tab).m_hWnd; }

    storage::DeskSettings settings_;
    storage::SharedLists lists_;
    std::deque<int> answers_;
};

TEST_F(ConfigWindowTest, OpensWithEightTabsTheGlobalPageShownAndThePartitionInItsTitle)
{
    const INT_PTR result = Run({[&](editor::CArearCfgDlg& w) {
        EXPECT_EQ(fw::WindowText(w.m_hWnd), "当前配置分区：游戏区");
        EXPECT_EQ(editor::CArearCfgDlg::Current(), &w);
        HWND tabs = w.GetDlgItem(IDC_CONFIG_TABS);
        const char* const texts[] = {"全局设置", "图标功能", "名称栏目", "天气栏目",
                                     "公告栏目", "标语栏目", "贴图插图", "其它功能"};
        ASSERT_EQ(TabCtrl_GetItemCount(tabs), 8);
        const UINT templates[] = {IDD_GLOBAL_PAGE, IDD_ICONS_PAGE,  IDD_TITLE_PAGE,   IDD_WEATHER_PAGE,
                                  IDD_NOTICE_PAGE, IDD_SLOGAN_PAGE, IDD_STICKER_PAGE, IDD_OTHER_PAGE};
        RECT area;
        GetClientRect(tabs, &area);
        for (int tab = 0; tab < 8; ++tab) {
            char text[32] = "";
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            TabCtrl_GetItem(tabs, tab, &item);
            EXPECT_STREQ(text, texts[tab]);
            EXPECT_EQ(w.PageAt(tab).TemplateId(), templates[tab]);
            EXPECT_EQ(GetParent(Page(w, tab)), tabs);
            EXPECT_EQ(IsWindowVisible(Page(w, tab)) != FALSE, tab == 0) << tab;
            RECT page;
            GetWindowRect(Page(w, tab), &page);
            MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&page), 2);
            EXPECT_EQ(page.top, area.top + 20);
            EXPECT_EQ(page.right - page.left, area.right - area.left);
        }
        // A switch shows the chosen page alone; the others keep what they hold.
        SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH, "321");
        TabCtrl_SetCurSel(tabs, 2);
        NMHDR change = {tabs, IDC_CONFIG_TABS, static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageA(w.m_hWnd, WM_NOTIFY, IDC_CONFIG_TABS, reinterpret_cast<LPARAM>(&change));
        for (int tab = 0; tab < 8; ++tab)
            EXPECT_EQ(IsWindowVisible(Page(w, tab)) != FALSE, tab == 2) << tab;
        EXPECT_EQ(fw::WindowText(GetDlgItem(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH)), "321");
    }});
    EXPECT_EQ(result, kClosedByTest);
    EXPECT_EQ(editor::CArearCfgDlg::Current(), nullptr);
}

TEST_F(ConfigWindowTest, SaveStoresEveryPageWritesDeskIniAndOffersTheTestRun)
{
    answers_ = {IDYES, IDNO};
    Run({
        [&](editor::CArearCfgDlg& w) {
            SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH, "350px");
            SetDlgItemTextA(Page(w, 2), IDC_TITLE_NUMBER_TEXT, "第$ID1台");
            PostMessageA(w.GetDlgItem(IDC_CONFIG_SAVE), BM_CLICK, 0, 0);
        },
        [&](editor::CArearCfgDlg& w) {
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, kAskTestRun);
            EXPECT_EQ(boxes_[0].caption, "澜岳桌面");
            EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
            EXPECT_EQ(boxes_[0].owner, w.m_hWnd);
            const std::string first = ReadFileBytes(DeskIni());
            EXPECT_NE(first.find("350"), std::string::npos);
            EXPECT_NE(first.find("第$ID1台"), std::string::npos);
            EXPECT_EQ(settings_.table.partitions[0]->skin.styleWidth, 350);
            EXPECT_EQ(settings_.table.partitions[0]->nameBar.machineNumber.text, "第$ID1台");
            EXPECT_EQ(testing_support::RecordedRuntimeCalls(dir_.path()), "RunDesk\t游戏区\r\n");
            PostMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0);
        },
        [&](editor::CArearCfgDlg&) {
            ASSERT_EQ(boxes_.size(), 2u) << "a second save asks again";
            EXPECT_EQ(boxes_[1].text, kAskTestRun);
            EXPECT_EQ(testing_support::RecordedRuntimeCalls(dir_.path()), "RunDesk\t游戏区\r\n") << "No runs nothing";
        },
    });
}

TEST_F(ConfigWindowTest, TheThemeActionsSaveToTheirFileAndReloadThePages)
{
    const std::string before = ReadFileBytes(DeskIni());
    const std::string manifest = dir_ / "lyzmPacket.ini";
    Run({[&](editor::CArearCfgDlg& w) {
        themes::ThemeHost& host = w;
        SetDlgItemTextA(Page(w, 2), IDC_TITLE_PRICE_TEXT, "包夜10元");
        EXPECT_TRUE(host.SaveSettingsTo(manifest));
        EXPECT_TRUE(boxes_.empty());
        EXPECT_NE(ReadFileBytes(manifest).find("包夜10元"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(DeskIni()), before);

        // Refused on its page, with its message; the caller hears that nothing was written.
        ASSERT_TRUE(DeleteFileA(manifest.c_str()));
        SetDlgItemTextA(Page(w, 2), IDC_TITLE_NUMBER_TEXT, "$ID1|号");
        EXPECT_FALSE(host.SaveSettingsTo(manifest));
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, "名称栏目的机号显示内容不能包含字符“|”，请修改后再保存！");
        EXPECT_FALSE(testing_support::PathExists(manifest));
        // A file that cannot be written is not said here: the export says it failed.
        boxes_.clear();
        SetDlgItemTextA(Page(w, 2), IDC_TITLE_NUMBER_TEXT, "$ID1号");
        EXPECT_FALSE(host.SaveSettingsTo(dir_ / "没有的目录\\lyzmPacket.ini"));
        EXPECT_TRUE(boxes_.empty());

        // The import changed the record: every page shows it.
        settings_.table.partitions[0]->nameBar.priceList.text = "导入的价格";
        host.ReloadPages();
        char shown[64] = {};
        GetDlgItemTextA(Page(w, 2), IDC_TITLE_PRICE_TEXT, shown, sizeof shown);
        EXPECT_STREQ(shown, "导入的价格");
    }});
}

TEST_F(ConfigWindowTest, AFailedSaveIsSaidAndAsksNoQuestion)
{
    ASSERT_TRUE(DeleteFileA(DeskIni().c_str()));
    ASSERT_TRUE(CreateDirectoryA(DeskIni().c_str(), nullptr));
    Run({[&](editor::CArearCfgDlg& w) {
        EXPECT_EQ(SendMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0), FALSE);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。");
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_EQ(testing_support::RecordedRuntimeCalls(dir_.path()), "");
    }});
    RemoveDirectoryA(DeskIni().c_str());
}

TEST_F(ConfigWindowTest, ABarInAJoinedTextIsRefusedOnItsPageAndNothingIsWritten)
{
    const std::string before = ReadFileBytes(DeskIni());
    Run({[&](editor::CArearCfgDlg& w) {
        SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH, "999");
        SetDlgItemTextA(Page(w, 2), IDC_TITLE_NUMBER_TEXT, "$ID1|号");
        EXPECT_EQ(SendMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0), FALSE);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, "名称栏目的机号显示内容不能包含字符“|”，请修改后再保存！");
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_EQ(TabCtrl_GetCurSel(w.GetDlgItem(IDC_CONFIG_TABS)), 2);
        EXPECT_TRUE(IsWindowVisible(Page(w, 2)));
        EXPECT_FALSE(IsWindowVisible(Page(w, 0)));
        EXPECT_EQ(GetFocus(), GetDlgItem(Page(w, 2), IDC_TITLE_NUMBER_TEXT));
        EXPECT_EQ(ReadFileBytes(DeskIni()), before);
        EXPECT_NE(settings_.table.partitions[0]->skin.styleWidth, 999) << "no page stored";
    }});
}

// Enter closes nothing; Escape closes the window except on the pages that swallow it.
// Export: what the pages hold, unsaved, goes into the package. Import: a package made
// elsewhere comes into the partition, the pages show it, and the test run is offered.
TEST_F(ConfigWindowTest, ThemeButtonsExportWhatThePagesHoldAndImportIntoThem)
{
    ASSERT_TRUE(CreateDirectoryA((dir_ / "主题").c_str(), nullptr));
    // A package of another café, whose style width is 444.
    testing_support::ScratchDir other;
    storage::DeskSettings otherSettings;
    storage::SharedLists otherLists;
    ASSERT_TRUE(storage::DeskIni(other / "desk.ini").LoadAndNormalise(otherSettings, otherLists));
    otherSettings.table.partitions[0]->skin.styleWidth = 444;
    ASSERT_TRUE(CreateDirectoryA((other / "Packet").c_str(), nullptr));
    ASSERT_TRUE(storage::DeskIni(other / "desk.ini")
                    .saveAll(otherSettings, otherLists, other / "Packet\\lyzmPacket.ini", 0));
    ASSERT_TRUE(themes::PackFolder(other / "Packet", dir_ / "主题\\别家.lyp"));

    std::deque<std::string> chosen = {dir_ / "主题\\导出", dir_ / "主题\\别家.lyp"};
    sys::SetFileDialogScript([&](const sys::FileDialogRequest&) -> std::optional<std::string> {
        const std::string path = chosen.front();
        chosen.pop_front();
        return path;
    });
    auto press = [](HWND page, int id) { SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); };
    Run({[&](editor::CArearCfgDlg& w) {
             SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH, "333");
             press(Page(w, 0), IDC_GLOBAL_THEME_EXPORT);
             ASSERT_EQ(boxes_.size(), 1u);
             EXPECT_EQ(boxes_[0].text, "主题包导出成功！");
             EXPECT_EQ(boxes_[0].owner, w.m_hWnd);
             testing_support::ScratchDir unpacked;
             const themes::UnpackResult package = themes::Unpack(
                 dir_ / "主题\\导出.lyp", unpacked / "out", [](const std::wstring& name) -> std::optional<std::string> {
                     if (name == L"lyzmPacket.ini")
                         return std::string("lyzmPacket.ini");
                     return std::nullopt;
                 });
             ASSERT_EQ(package.written.size(), 1u);
             EXPECT_EQ(ini::LoadIniFile(unpacked / "out\\lyzmPacket.ini").Get("Desk_游戏区", "风格宽度"), "333");
         },
         [&](editor::CArearCfgDlg& w) {
             boxes_.clear();
             answers_ = {IDNO, IDYES};
             press(Page(w, 0), IDC_GLOBAL_THEME_IMPORT);
             ASSERT_EQ(boxes_.size(), 2u);
             EXPECT_EQ(boxes_[0].text, "导入主题将覆盖现有设置，是否保存当前配置？");
             EXPECT_EQ(boxes_[1].text, kAskTestRun);
             EXPECT_EQ(Text(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH), "444") << "the pages were not reloaded";
             EXPECT_EQ(Value("Desk_游戏区", "风格宽度"), "444");
             EXPECT_EQ(testing_support::RecordedRuntimeCalls(dir_.path()), "RunDesk\t游戏区\r\n");
         }});
    sys::SetFileDialogScript(nullptr);
}

TEST_F(ConfigWindowTest, KeysCloseTheWindowOnlyWhereThePageLetsThem)
{
    struct Case {
        int tab;
        int edit;
        WPARAM key;
        bool closes;
    };
    const Case cases[] = {
        {0, IDC_GLOBAL_STYLE_WIDTH, VK_ESCAPE, false},
        {0, IDC_GLOBAL_STYLE_WIDTH, VK_RETURN, false},
        {2, IDC_TITLE_NUMBER_TEXT, VK_RETURN, false},
        {2, IDC_TITLE_NUMBER_TEXT, VK_ESCAPE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " key " << c.key);
        const INT_PTR result = Run({
            [&](editor::CArearCfgDlg& w) {
                TabCtrl_SetCurSel(w.GetDlgItem(IDC_CONFIG_TABS), c.tab);
                NMHDR change = {w.GetDlgItem(IDC_CONFIG_TABS), IDC_CONFIG_TABS, static_cast<UINT>(TCN_SELCHANGE)};
                SendMessageA(w.m_hWnd, WM_NOTIFY, IDC_CONFIG_TABS, reinterpret_cast<LPARAM>(&change));
                HWND edit = GetDlgItem(Page(w, c.tab), c.edit);
                SetFocus(edit);
                PostMessageA(edit, WM_KEYDOWN, c.key, 0);
            },
            [&](editor::CArearCfgDlg&) {},
        });
        EXPECT_EQ(result == kClosedByTest, !c.closes);
        EXPECT_TRUE(boxes_.empty());
    }
}

} // namespace
