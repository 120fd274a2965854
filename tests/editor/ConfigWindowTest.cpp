// The configuration window opened modally in-process on a desk.ini in a scratch program
// directory, with the recording desk.dll: its tabs and pages, the save and the theme
// actions' save to a path, a failed save, a refused text, the keys that close or do not close it, and the
// global page's theme buttons.
#include "tests/support/PageTestSupport.h"

#include "editor/ArearCfgDlg.h"
#include "editor/pagekit/PageMessages.h"
#include "framework/Text.h"
#include "framework/Wnd.h"
#include "system/FileDialogs.h"
#include "resources/ResourceIds.h"
#include "runtime/DeskRuntime.h"
#include "themes/ThemeHost.h"
#include "storage/DeskIni.h"
#include "ini/IniFile.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ProgramDirProbe.h"
#include "tests/support/TraceRecorder.h"
#include "themes/zip/Packer.h"
#include "system/DisplayModes.h"

#include <commctrl.h>

#include <cmath>
#include <algorithm>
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
    // The pictures that a fresh configuration names, as the program directory ships them:
    // an untouched window stores what it loaded.
    void AddShippedPictures() const
    {
        AddPictures("数据\\背景", {"标题蓝色.png", "背景.png", "天气背景.png", "日历.png", "标题黄色.png",
                                   "分割线蓝色.png", "标语框.png"});
        AddPictures("数据\\天气\\天气黄色", {});
    }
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
        // The pages take the strip's width and height from where its display area begins,
        // below every tab label.
        RECT area;
        GetClientRect(tabs, &area);
        RECT display = area;
        TabCtrl_AdjustRect(tabs, FALSE, &display);
        area.top = display.top;
        int labelsBottom = 0;
        for (int tab = 0; tab < 8; ++tab) {
            RECT label;
            ASSERT_TRUE(TabCtrl_GetItemRect(tabs, tab, &label));
            labelsBottom = std::max<int>(labelsBottom, label.bottom);
        }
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
            EXPECT_EQ(page.top, area.top);
            EXPECT_GE(page.top, labelsBottom) << "the page covers the tab labels";
            EXPECT_EQ(page.left, area.left);
            EXPECT_EQ(page.right, area.right);
            EXPECT_EQ(page.bottom, area.bottom);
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
            // The run goes on a thread of its own: its end may have been said already.
            ASSERT_GE(boxes_.size(), 1u);
            ASSERT_LE(boxes_.size(), 2u);
            EXPECT_EQ(boxes_[0].text, kAskTestRun);
            EXPECT_EQ(boxes_[0].caption, "澜岳桌面");
            EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
            EXPECT_EQ(boxes_[0].owner, w.m_hWnd);
            const std::string first = ReadFileBytes(DeskIni());
            EXPECT_NE(first.find("350"), std::string::npos);
            EXPECT_NE(first.find("第$ID1台"), std::string::npos);
            EXPECT_EQ(settings_.table.partitions[0]->skin.styleWidth, 350);
            EXPECT_EQ(settings_.table.partitions[0]->nameBar.machineNumber.text, "第$ID1台");
            // Its end is posted before the second save is.
            runtime::WaitForDeskRuns();
            EXPECT_EQ(testing_support::RecordedRuntimeCalls(dir_.path()), "RunDesk\t游戏区\r\n");
            PostMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0);
        },
        [&](editor::CArearCfgDlg& w) {
            // The run's end says what it applied (the recording runtime sets no wallpaper),
            // before or after the second save's question.
            ASSERT_EQ(boxes_.size(), 3u) << "a second save asks again";
            const size_t said = boxes_[1].text == kAskTestRun ? 2 : 1;
            EXPECT_EQ(boxes_[said].text, "已在本机应用分区“游戏区”的配置，但没有写入壁纸。");
            EXPECT_EQ(boxes_[said].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
            EXPECT_EQ(boxes_[said].owner, w.m_hWnd);
            EXPECT_EQ(boxes_[3 - said].text, kAskTestRun);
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

// What the window cannot show as stored (a picture beside its copy, a missing picture, a
// count off the list, a layout or template that is gone, a date in another form) comes
// back from an untouched save byte for byte.
TEST_F(ConfigWindowTest, AnUntouchedSaveLeavesDeskIniAsItWas)
{
    AddPictures("数据\\背景", {"背景.png", "背景 - 副本.png", "标题.png", "标题 - 副本.png"});
    storage::DesktopConfig& record = *settings_.table.partitions[0];
    record.nameBar.bodyBackground = record.notice.bodyBackground = "背景";
    record.nameBar.titleBackground = record.notice.titleBackground = "标题";
    record.slogan.background = "标语横幅";
    record.weather.iconStyle = "没有的风格";
    record.skin.shadowColour = "#ff8000";
    record.icons.arrangeCount = 12;
    record.icons.layoutGuid = "0123456789AB";
    record.icons.syncDirectory = "没有的目录";
    record.weather.templateGuid = "BA9876543210";
    record.sticker.startDate = "2011-07-06";
    ASSERT_TRUE(storage::TheDeskIni().saveAll(settings_, lists_, "", -1));
    const std::string before = ReadFileBytes(DeskIni());
    answers_ = {IDNO};
    Run({[&](editor::CArearCfgDlg& w) {
        EXPECT_EQ(SendMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0), TRUE);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, kAskTestRun);
    }});
    EXPECT_EQ(record.nameBar.bodyBackground, "背景");
    EXPECT_EQ(record.slogan.background, "标语横幅");
    EXPECT_EQ(record.icons.arrangeCount, 12);
    EXPECT_EQ(ReadFileBytes(DeskIni()), before);
}

TEST_F(ConfigWindowTest, AColourEditWithoutAWholeColourIsRefusedOnItsPageAndNothingIsWritten)
{
    const std::string before = ReadFileBytes(DeskIni());
    Run({[&](editor::CArearCfgDlg& w) {
        SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH, "999");
        SetDlgItemTextA(Page(w, 5), IDC_SLOGAN_COLOUR, "#12ZZ34");
        EXPECT_EQ(SendMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0), FALSE);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, "标语栏目的字体颜色不是颜色值，请填写“#”加六位十六进制数字（如#FF8000）后再保存！");
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_EQ(TabCtrl_GetCurSel(w.GetDlgItem(IDC_CONFIG_TABS)), 5);
        EXPECT_TRUE(IsWindowVisible(Page(w, 5)));
        EXPECT_EQ(GetFocus(), GetDlgItem(Page(w, 5), IDC_SLOGAN_COLOUR));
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
             EXPECT_EQ(boxes_[0].text, "主题包导出成功！\r\n" + dir_ / "主题\\导出.lyp") << "the package is named";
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
             answers_ = {IDNO, IDOK, IDYES};
             press(Page(w, 0), IDC_GLOBAL_THEME_IMPORT);
             ASSERT_EQ(boxes_.size(), 3u);
             EXPECT_EQ(boxes_[0].text, "导入主题将覆盖现有设置，是否保存当前配置？");
             // The package brings none of the pictures its configuration names.
             EXPECT_EQ(boxes_[1].text.find("主题包已导入到分区“游戏区”，共0张图片。\r\n"
                                           "配置用到的以下图片主题包中没有，程序目录中也没有："),
                       0u);
             EXPECT_EQ(boxes_[2].text, kAskTestRun);
             EXPECT_EQ(Text(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH), "444") << "the pages were not reloaded";
             EXPECT_EQ(Value("Desk_游戏区", "风格宽度"), "444");
             EXPECT_EQ(testing_support::RecordedRuntimeCalls(dir_.path()), "RunDesk\t游戏区\r\n");
         }});
    sys::SetFileDialogScript(nullptr);
}

TEST_F(ConfigWindowTest, KeysCloseTheWindowOnlyWhereThePageLetsThem)
{
    AddShippedPictures();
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

// The preview: what the pages hold, drawn a moment after an edit, equal to the desktop the
// runtime draws from a desk.ini holding the same values, scaled down.
namespace {

using editor_tests::PageAction;

// Dispatches what is waiting, but the steps' own thread timer, which would run the next
// step inside this one; it comes again at its next tick.
void PumpButSteps()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_TIMER && !msg.hwnd)
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Pumps until the preview shows the frame of its last request, one asked for after
// request `after` (and one that `wanted` accepts); null after twenty seconds, which a
// test beside many others may need.
const editor::PreviewFrame* WaitForFrame(editor::CArearCfgDlg& window, unsigned after,
                                         const std::function<bool(const editor::PreviewFrame&)>& wanted = {})
{
    for (int turn = 0; turn < 2000; ++turn) {
        PumpButSteps();
        const editor::PreviewFrame* frame = window.Preview().Frame();
        if (frame && frame->drawn && frame->generation > after && frame->generation == window.Preview().Requested() &&
            (!wanted || wanted(*frame)))
            return frame;
        Sleep(10);
    }
    return nullptr;
}

// A text typed into an edit: the text set and the page told, as a keystroke tells it (a
// multi-line edit does not tell its page of a text set by a program).
PageAction Typed(int id, const char* text)
{
    return [=](HWND page) {
        SetDlgItemTextA(page, id, text);
        editor_tests::Notify(page, id, EN_CHANGE);
    };
}

unsigned GenerationOf(editor::CArearCfgDlg& window)
{
    return window.Preview().Requested();
}

// The mean difference of two pictures of the same size, per channel, 0 to 255.
double MeanDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    double total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            total += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
    return a.empty() ? 0 : total / (3.0 * a.size());
}

// `pixels` of width x height averaged down to the target size, box by box.
std::vector<std::uint32_t> ScaledDown(const std::vector<std::uint32_t>& pixels, int width, int height,
                                      int targetWidth, int targetHeight)
{
    std::vector<std::uint32_t> out(static_cast<size_t>(targetWidth) * targetHeight);
    for (int ty = 0; ty < targetHeight; ++ty) {
        const int y0 = ty * height / targetHeight, y1 = std::max(y0 + 1, (ty + 1) * height / targetHeight);
        for (int tx = 0; tx < targetWidth; ++tx) {
            const int x0 = tx * width / targetWidth, x1 = std::max(x0 + 1, (tx + 1) * width / targetWidth);
            unsigned long long sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (pixels[static_cast<size_t>(y) * width + x] >> (8 * c)) & 0xFF;
            const unsigned long long count = static_cast<unsigned long long>(y1 - y0) * (x1 - x0);
            out[static_cast<size_t>(ty) * targetWidth + tx] =
                0xFF000000u | static_cast<std::uint32_t>(sum[2] / count) << 16 |
                static_cast<std::uint32_t>(sum[1] / count) << 8 | static_cast<std::uint32_t>(sum[0] / count);
        }
    }
    return out;
}

} // namespace

// A 24-bit BMP file's pixels as 0xFFRRGGBB, rows from the top; empty when it is none.
std::vector<std::uint32_t> ReadBitmap(const std::string& path, int& width, int& height)
{
    const std::string bytes = ReadFileBytes(path);
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
        return {};
    const auto number = [&](size_t at) {
        return static_cast<std::int32_t>(static_cast<unsigned char>(bytes[at]) |
                                         static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                         static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
    };
    const size_t offset = number(10);
    width = number(18);
    const int stored = number(22);
    height = std::abs(stored);
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    if ((number(28) & 0xFFFF) != 24 || bytes.size() < offset + stride * height)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const size_t row = offset + stride * (stored > 0 ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + row + 3 * x);
            pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | p[2] << 16 | p[1] << 8 | p[0];
        }
    }
    return pixels;
}

class ConfigWindowPreviewTest : public ConfigWindowTest {
protected:
    void SetUp() override
    {
        ConfigWindowTest::SetUp();
        // The preview is drawn by our own desk.dll.
        ASSERT_TRUE(CopyFileA((testing_support::TestProgramDir() + "..\\desk.dll").c_str(),
                              (dir_ / "desk.dll").c_str(), FALSE));
        sys::SetDisplayModesForTesting({"1024-768-32-60", "1280-1024-32-60", "1280-1024-16-60"});
    }
    void TearDown() override
    {
        sys::SetDisplayModesForTesting({});
        ConfigWindowTest::TearDown();
    }

    // desk-render's picture of the partition as the window's pages hold it, full size from a
    // desk.ini of its own in the program directory, with the preview's day and seed, scaled
    // down to the frame.
    std::vector<std::uint32_t> Reference(editor::CArearCfgDlg& window, const editor::PreviewFrame& frame)
    {
        const runtime::PreviewRender& shown = frame.render;
        storage::DeskSettings settings;
        settings.global = settings_.global;
        settings.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(*settings_.table.partitions[0]));
        storage::SharedLists lists = lists_;
        storage::DesktopConfig& record = *settings.table.partitions[0];
        window.StoreInto(record, lists);
        const std::string ini = dir_ / "preview.ini", picture = dir_ / "preview.bmp";
        EXPECT_TRUE(storage::DeskIni(ini).saveAll(settings, lists, "", -1));
        const std::string command = text::Format(
            "\"%s\" \"%s\" \"%s\" \"%s\" %dx%d --date=%04d-%02d-%02d --seed=%u --mark-missing",
            (testing_support::TestProgramDir() + "..\\desk-render.exe").c_str(), ini.c_str(), record.name.c_str(),
            picture.c_str(), shown.screenWidth, shown.screenHeight, shown.year, shown.month, shown.day, shown.seed);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        std::string line = command;
        EXPECT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                                   &startup, &process));
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        int width = 0, height = 0;
        const std::vector<std::uint32_t> full = ReadBitmap(picture, width, height);
        EXPECT_EQ(shown.screenWidth, width) << command;
        if (width != shown.screenWidth || height != shown.screenHeight)
            return {};
        return ScaledDown(full, width, height, shown.pixelWidth, shown.pixelHeight);
    }
};

TEST_F(ConfigWindowPreviewTest, AnEditOnAnyPageIsPreviewedAsTheRuntimeDrawsItAndNothingIsSaved)
{
    struct Case {
        int tab;
        const char* what;
        PageAction action;
    };
    const Case cases[] = {
        {0, "style width", Typed(IDC_GLOBAL_STYLE_WIDTH, "600")},
        {2, "price text", Typed(IDC_TITLE_PRICE_TEXT, "会员价 每小时 3 元")},
        {2, "name panel position mode", editor_tests::SelectIndex(IDC_TITLE_X_MODE, 1)},
        {3, "weather shown", editor_tests::ClickOn(IDC_WEATHER_SHOW)},
        {4, "notice lines", Typed(IDC_NOTICE_LINES, "今晚八点\r\n比赛开始")},
        {5, "slogan text", Typed(IDC_SLOGAN_TEXT, "欢迎光临")},
        {5, "slogan size", Typed(IDC_SLOGAN_SIZE, "48")},
        {5, "slogan colour", Typed(IDC_SLOGAN_COLOUR, "#FF0000")},
    };
    const std::string before = ReadFileBytes(DeskIni());
    const std::string priceBefore = settings_.table.partitions[0]->nameBar.priceList.text;
    std::vector<Step> steps = {[](editor::CArearCfgDlg& window) {
        ASSERT_TRUE(window.PreviewShown());
        ASSERT_NE(nullptr, WaitForFrame(window, 0)) << "no first preview";
    }};
    for (const Case& c : cases) {
        steps.push_back([&](editor::CArearCfgDlg& window) {
            const std::vector<std::uint32_t> shown = window.Preview().Frame()->render.pixels;
            const unsigned generation = GenerationOf(window);
            c.action(Page(window, c.tab));
            const editor::PreviewFrame* frame = WaitForFrame(window, generation);
            const editor::PreviewFrame* shownFrame = window.Preview().Frame();
            ASSERT_NE(nullptr, frame) << c.what << ": the edit was not previewed (asked " << window.Preview().Requested()
                                      << " after " << generation << ", shown " << shownFrame->generation
                                      << (shownFrame->drawn ? ", drawn)" : ", not drawn)");
            // Closer to the desktop of the edited values than the preview before the edit was,
            // and close to it, seen at a quarter of the preview's size: text drawn small and
            // text drawn large and shrunk differ in their edges only.
            const int w = frame->render.pixelWidth, h = frame->render.pixelHeight;
            const auto coarse = [&](const std::vector<std::uint32_t>& pixels) {
                return ScaledDown(pixels, w, h, w / 4, h / 4);
            };
            const std::vector<std::uint32_t> reference = coarse(Reference(window, *frame));
            const double now = MeanDifference(coarse(frame->render.pixels), reference);
            EXPECT_LT(now, MeanDifference(coarse(shown), reference)) << c.what << ": the preview did not follow the edit";
            EXPECT_LT(now, 3.0) << c.what;
        });
    }
    Run(steps);
    EXPECT_EQ(before, ReadFileBytes(DeskIni())) << "the preview saved something";
    EXPECT_EQ(priceBefore, settings_.table.partitions[0]->nameBar.priceList.text);
}

TEST_F(ConfigWindowPreviewTest, MissingPicturesAndElementsOffTheScreenAreListedAndAClickShowsTheirPage)
{
    // An illustration that the program directory lacks.
    storage::IllustrationSettings& illustration = settings_.table.partitions[0]->illustration;
    illustration.enabled = true;
    illustration.content = "没有的插图_10_10";
    Run({[](editor::CArearCfgDlg& window) {
             ASSERT_NE(nullptr, WaitForFrame(window, 0));
             // The slogan placed far off the screen's left edge.
             HWND slogan = Page(window, 5);
             editor_tests::SelectIndex(IDC_SLOGAN_X_MODE, 0)(slogan);
             editor_tests::TypeInto(IDC_SLOGAN_X, "-30000")(slogan);
         },
         [](editor::CArearCfgDlg& window) {
             const editor::PreviewFrame* frame = WaitForFrame(window, 1, [](const editor::PreviewFrame& f) {
                 return std::any_of(f.render.elements.begin(), f.render.elements.end(), [](const DeskPreviewElement& e) {
                     return e.element == kPreviewSlogan && e.x + e.width <= 0;
                 });
             });
             ASSERT_NE(nullptr, frame);
             const std::string note = window.GetItemText(IDC_CONFIG_PREVIEW_NOTE);
             EXPECT_NE(std::string::npos, note.find("缺少图片：数据\\插图\\没有的插图")) << note;
             EXPECT_NE(std::string::npos, note.find("在屏幕外：标语栏目")) << note;
         },
         [](editor::CArearCfgDlg& window) {
             // A click on the name panel shows the name page.
             const runtime::PreviewRender& frame = window.Preview().Frame()->render;
             const auto name = std::find_if(frame.elements.begin(), frame.elements.end(),
                                            [](const DeskPreviewElement& e) { return e.element == kPreviewName; });
             ASSERT_NE(frame.elements.end(), name);
             const RECT picture = window.Preview().PictureRect(frame.screenWidth, frame.screenHeight);
             const int x = picture.left + (name->x + name->width / 2) * (picture.right - picture.left) / frame.screenWidth;
             const int y = picture.top + (name->y + name->height / 2) * (picture.bottom - picture.top) / frame.screenHeight;
             SendMessageA(window.Preview().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
             EXPECT_EQ(2, TabCtrl_GetCurSel(window.GetDlgItem(IDC_CONFIG_TABS)));
             EXPECT_TRUE(GetWindowLongPtrA(Page(window, 2), GWL_STYLE) & WS_VISIBLE);
         }});
}

TEST_F(ConfigWindowPreviewTest, TheScreenSizeComesFromTheListAndThePreviewCanBeHidden)
{
    Run({[](editor::CArearCfgDlg& window) {
             ASSERT_NE(nullptr, WaitForFrame(window, 0));
             HWND sizes = window.GetDlgItem(IDC_CONFIG_PREVIEW_SCREEN);
             // This screen (1280 x 1024 under the test display) first, then each other listed
             // size once.
             ASSERT_EQ(2, SendMessageA(sizes, CB_GETCOUNT, 0, 0));
             SendMessageA(sizes, CB_SETCURSEL, 1, 0);
             SendMessageA(window.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_CONFIG_PREVIEW_SCREEN, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(sizes));
         },
         [](editor::CArearCfgDlg& window) {
             const editor::PreviewFrame* frame =
                 WaitForFrame(window, 1, [](const editor::PreviewFrame& f) { return f.render.screenWidth == 1024; });
             ASSERT_NE(nullptr, frame);
             EXPECT_EQ(768, frame->render.screenHeight);
             EXPECT_NEAR(1024.0 / 768, static_cast<double>(frame->render.pixelWidth) / frame->render.pixelHeight, 0.02);
             RECT shown;
             GetWindowRect(window.m_hWnd, &shown);
             HWND check = window.GetDlgItem(IDC_CONFIG_PREVIEW);
             SendMessageA(check, BM_CLICK, 0, 0);
             EXPECT_FALSE(window.PreviewShown());
             EXPECT_FALSE(IsWindowVisible(window.Preview().Handle()));
             RECT hidden;
             GetWindowRect(window.m_hWnd, &hidden);
             EXPECT_LT(hidden.right - hidden.left, shown.right - shown.left);
         }});
}

// The preview stores into a copy: an edit that a template page keeps for the save (the lines
// of a template the operator left for another) is still saved after the preview ran, and
// the copy writes nothing to the debugger.
TEST_F(ConfigWindowPreviewTest, AnEditKeptForTheSaveSurvivesThePreview)
{
    storage::WeatherTemplate second = storage::NewWeatherTemplate();
    second.guid = "0123456789AB";
    second.name = "第二模版";
    lists_.weatherTemplates.push_back(second);
    answers_ = {IDNO};
    testing_support::TraceRecorder traces;
    Run({[](editor::CArearCfgDlg& window) {
             ASSERT_NE(nullptr, WaitForFrame(window, 0));
             HWND weather = Page(window, 3);
             editor_tests::TypeInto(IDC_WEATHER_LINES, "改过的第一行")(weather);
             editor_tests::SelectIndex(IDC_WEATHER_TEMPLATES, 1)(weather);
         },
         [&](editor::CArearCfgDlg& window) {
             const unsigned generation = GenerationOf(window);
             traces.Take();
             window.UpdatePreview();
             ASSERT_NE(nullptr, WaitForFrame(window, generation));
             const std::vector<std::string> traced = traces.Take();
             EXPECT_TRUE(traced.empty()) << "the preview traced: " << (traced.empty() ? "" : traced[0]);
             PostMessageA(window.GetDlgItem(IDC_CONFIG_SAVE), BM_CLICK, 0, 0);
         },
         [](editor::CArearCfgDlg&) {}});
    ASSERT_EQ(lists_.weatherTemplates.size(), 2u);
    EXPECT_EQ(lists_.weatherTemplates[0].lines, std::vector<storage::TemplateLine>{"改过的第一行"});
    EXPECT_EQ(settings_.table.partitions[0]->weather.templateGuid, "0123456789AB");
}

namespace {

const char kAskSaveOnClose[] = "配置已修改，是否保存？";

// How the operator closes the window: Escape on a page that passes it on, or the close box.
enum class Closing { Escape, CloseBox };

void Close(editor::CArearCfgDlg& w, Closing how)
{
    if (how == Closing::CloseBox) {
        PostMessageA(w.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    HWND tabs = w.GetDlgItem(IDC_CONFIG_TABS);
    TabCtrl_SetCurSel(tabs, 2);
    NMHDR change = {tabs, IDC_CONFIG_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(w.m_hWnd, WM_NOTIFY, IDC_CONFIG_TABS, reinterpret_cast<LPARAM>(&change));
    HWND edit = GetDlgItem(w.PageAt(2).m_hWnd, IDC_TITLE_NUMBER_TEXT);
    SetFocus(edit);
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
}

} // namespace

// Untouched, the window closes at once, by Escape or the close box, whatever the pages
// hold that differs from the defaults.
TEST_F(ConfigWindowTest, WithoutEditsTheWindowClosesAtOnce)
{
    AddShippedPictures();
    for (Closing how : {Closing::Escape, Closing::CloseBox}) {
        SCOPED_TRACE(how == Closing::Escape ? "Escape" : "close box");
        const std::string before = ReadFileBytes(DeskIni());
        const INT_PTR result = Run({
            [&](editor::CArearCfgDlg& w) {
                // A visit to another page and back is no edit.
                SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH, "777");
                SetDlgItemTextA(Page(w, 0), IDC_GLOBAL_STYLE_WIDTH,
                                std::to_string(settings_.table.partitions[0]->skin.styleWidth).c_str());
                Close(w, how);
            },
            [&](editor::CArearCfgDlg&) {},
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(boxes_.empty());
        EXPECT_EQ(ReadFileBytes(DeskIni()), before);
    }
}

// With an edit, closing asks: 是 saves as 保存 does (the test question included) and
// closes, 否 closes without saving, 取消 stays with the edit in place.
TEST_F(ConfigWindowTest, ClosingWithAnEditAsksWhetherToSave)
{
    struct Case {
        Closing how;
        int answer;
        bool closes;
        bool saved;
    };
    const Case cases[] = {
        {Closing::Escape, IDCANCEL, false, false}, {Closing::CloseBox, IDCANCEL, false, false},
        {Closing::Escape, IDNO, true, false},      {Closing::CloseBox, IDNO, true, false},
        {Closing::Escape, IDYES, true, true},      {Closing::CloseBox, IDYES, true, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.how == Closing::Escape ? "Escape" : "close box") << " answer "
                                        << c.answer);
        // A price that no earlier round saved.
        const std::string price = "通宵" + std::to_string(10 + round++) + "元";
        boxes_.clear();
        answers_ = {c.answer, IDNO};
        const std::string before = ReadFileBytes(DeskIni());
        const INT_PTR result = Run({
            [&](editor::CArearCfgDlg& w) {
                SetDlgItemTextA(Page(w, 2), IDC_TITLE_PRICE_TEXT, price.c_str());
                Close(w, c.how);
            },
            [&](editor::CArearCfgDlg& w) { EXPECT_EQ(Text(Page(w, 2), IDC_TITLE_PRICE_TEXT), price); },
        });
        EXPECT_EQ(result != kClosedByTest, c.closes);
        ASSERT_GE(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, kAskSaveOnClose);
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
        if (c.saved) {
            ASSERT_EQ(boxes_.size(), 2u);
            EXPECT_EQ(boxes_[1].text, kAskTestRun);
            EXPECT_NE(ReadFileBytes(DeskIni()).find(price), std::string::npos);
        } else {
            EXPECT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(ReadFileBytes(DeskIni()), before);
        }
        // The saved window is back to saved: a second close asks nothing.
        if (c.saved) {
            boxes_.clear();
            EXPECT_EQ(Run({[&](editor::CArearCfgDlg& w) { Close(w, c.how); }, [](editor::CArearCfgDlg&) {}}),
                      IDCANCEL);
            EXPECT_TRUE(boxes_.empty());
        }
        EXPECT_TRUE(storage::TheDeskIni().LoadAndNormalise(settings_, lists_));
    }
}

// What only a page's own state holds is an edit too: the text of a template the operator
// left for another one, and a template deleted from the shared list. Staying (取消) keeps
// them for the save.
TEST_F(ConfigWindowTest, EditsKeptOutsideTheControlsCountAndSurviveTheQuestion)
{
    storage::WeatherTemplate second = lists_.weatherTemplates.at(0);
    second.name = "第二个";
    second.guid = "{00000000-0000-0000-0000-000000000002}";
    lists_.weatherTemplates.push_back(second);
    ASSERT_TRUE(storage::TheDeskIni().saveAll(settings_, lists_, "", -1));
    const auto choose = [](HWND page, int item) {
        SendDlgItemMessageA(page, IDC_WEATHER_TEMPLATES, CB_SETCURSEL, item, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_WEATHER_TEMPLATES, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_WEATHER_TEMPLATES)));
    };
    answers_ = {IDCANCEL, IDYES, IDNO};
    Run({
        [&](editor::CArearCfgDlg& w) {
            choose(Page(w, 3), 0);
            SetDlgItemTextA(Page(w, 3), IDC_WEATHER_LINES, "留下的行=$city");
            choose(Page(w, 3), 1);
            Close(w, Closing::CloseBox);
        },
        [&](editor::CArearCfgDlg& w) {
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, kAskSaveOnClose);
            Close(w, Closing::CloseBox);
        },
        [&](editor::CArearCfgDlg&) {},
    });
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[2].text, kAskTestRun);
    ASSERT_EQ(lists_.weatherTemplates.size(), 2u);
    EXPECT_EQ(lists_.weatherTemplates[0].lines, std::vector<std::string>{"留下的行=$city"});

    boxes_.clear();
    answers_ = {IDYES, IDOK, IDNO};
    const std::string before = ReadFileBytes(DeskIni());
    Run({
        [&](editor::CArearCfgDlg& w) {
            choose(Page(w, 3), 1);
            PostMessageA(GetDlgItem(Page(w, 3), IDC_WEATHER_DELETE), BM_CLICK, 0, 0);
        },
        [&](editor::CArearCfgDlg& w) {
            Close(w, Closing::CloseBox);
        },
        [&](editor::CArearCfgDlg&) {},
    });
    ASSERT_GE(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[0].text, "确定要删除天气模版“第二个”吗？");
    EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(boxes_[2].text, kAskSaveOnClose) << "a deleted template is an unsaved edit";
    EXPECT_EQ(ReadFileBytes(DeskIni()), before);
}

// The page keys as the window's dialog loop meets them (through its message filter), with
// Ctrl (and Shift) held in the thread's keyboard state.
TEST_F(ConfigWindowTest, CtrlTabAndCtrlPageKeysSwitchPagesRoundTheEnds)
{
    struct Case {
        int from;
        WPARAM key;
        bool shift;
        int to;
    };
    const Case cases[] = {
        {0, VK_TAB, false, 1}, {7, VK_TAB, false, 0}, {0, VK_TAB, true, 7},
        {3, VK_NEXT, false, 4}, {7, VK_NEXT, false, 0}, {2, VK_PRIOR, false, 1}, {0, VK_PRIOR, false, 7},
    };
    auto press = [](HWND target, WPARAM key, bool ctrl, bool shift) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG msg = {target, WM_KEYDOWN, key, 0, 0, {}};
        const BOOL taken = CallMsgFilterA(&msg, MSGF_DIALOGBOX);
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return taken != FALSE;
    };
    Run({[&](editor::CArearCfgDlg& w) {
        HWND tabs = w.GetDlgItem(IDC_CONFIG_TABS);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key << (c.shift ? " shift" : ""));
            TabCtrl_SetCurSel(tabs, c.from);
            NMHDR change = {tabs, IDC_CONFIG_TABS, static_cast<UINT>(TCN_SELCHANGE)};
            SendMessageA(w.m_hWnd, WM_NOTIFY, IDC_CONFIG_TABS, reinterpret_cast<LPARAM>(&change));
            // The focus in the page that goes away.
            HWND inPage = GetNextDlgTabItem(Page(w, c.from), nullptr, FALSE);
            SetFocus(inPage);
            EXPECT_TRUE(press(inPage, c.key, true, c.shift));
            EXPECT_EQ(TabCtrl_GetCurSel(tabs), c.to);
            for (int tab = 0; tab < 8; ++tab)
                EXPECT_EQ(IsWindowVisible(Page(w, tab)) != FALSE, tab == c.to) << tab;
            EXPECT_EQ(GetFocus(), tabs) << "the focus stayed in a hidden page";
        }
        // Without Ctrl the keys switch no page: Tab moves the focus, PageDown is the strip's.
        const int shown = TabCtrl_GetCurSel(tabs);
        SetFocus(tabs);
        press(tabs, VK_TAB, false, false);
        EXPECT_FALSE(press(tabs, VK_NEXT, false, false));
        EXPECT_EQ(TabCtrl_GetCurSel(tabs), shown);
    }});
}

// Tab reaches the tab strip, and from it the shown page's controls; Shift+Tab goes back
// the same way. The keys as the window's dialog loop meets them: its message filter, then
// the dialog manager.
TEST_F(ConfigWindowTest, TheTabStripIsInTheTabOrder)
{
    auto tab = [](editor::CArearCfgDlg& w, bool shift) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG msg = {GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        if (!CallMsgFilterA(&msg, MSGF_DIALOGBOX))
            IsDialogMessageA(w.m_hWnd, &msg);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return GetFocus();
    };
    Run({[&](editor::CArearCfgDlg& w) {
        HWND tabs = w.GetDlgItem(IDC_CONFIG_TABS);
        HWND page = Page(w, 0);
        SetFocus(w.GetDlgItem(IDC_CONFIG_SAVE));
        std::vector<HWND> order = {GetFocus()};
        for (int i = 0; i < 6; ++i)
            order.push_back(tab(w, false));
        const auto strip = std::find(order.begin(), order.end(), tabs);
        ASSERT_NE(strip, order.end()) << "the strip is no Tab stop";
        ASSERT_NE(strip + 1, order.end());
        EXPECT_TRUE(IsChild(page, strip[1])) << "Tab from the strip does not reach the page";
        // Back from the page's first control to the strip, and from the strip out of it.
        SetFocus(strip[1]);
        EXPECT_EQ(tab(w, true), tabs);
        HWND out = tab(w, true);
        EXPECT_NE(out, tabs);
        EXPECT_FALSE(IsChild(tabs, out)) << "Shift+Tab from the strip went into the page";
    }});
}

// The save writes desk.ini.new beside desk.ini first: a folder of that name is the cause
// the message names, not desk.ini.
TEST_F(ConfigWindowTest, ASaveStoppedByAFolderNamedLikeTheNewFileSaysSo)
{
    const std::string blocking = DeskIni() + ".new";
    ASSERT_TRUE(CreateDirectoryA(blocking.c_str(), nullptr));
    const std::string before = ReadFileBytes(DeskIni());
    Run({[&](editor::CArearCfgDlg& w) {
        SetDlgItemTextA(Page(w, 2), IDC_TITLE_PRICE_TEXT, "包夜20元");
        EXPECT_EQ(SendMessageA(w.m_hWnd, editor::WM_SAVE_CONFIG, 0, 0), FALSE);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text,
                  "配置设定未能保存！程序目录下的desk.ini.new是一个文件夹，请将它删除或改名后再保存。");
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    }});
    EXPECT_EQ(ReadFileBytes(DeskIni()), before);
    RemoveDirectoryA(blocking.c_str());
}
