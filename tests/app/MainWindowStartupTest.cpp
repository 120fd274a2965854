// The main window at start-up: made and filled hidden while the update check waits for its
// server, shown only once start-up lets it, desk.ini written back only then.
#include "MainWindowTestSupport.h"

#include "resources/ResourceIds.h"

namespace {

using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;
using testing_support::PathExists;

const char kMainCaption[] = "澜岳桌面 - 配置程序";
// Not the normal form: the reload writes it back with "天气城市=杭州市" and default templates.
const char kOddDeskIni[] = "[全局配置]\r\n天气城市 = 杭州市\r\n";

BOOL CALLBACK FindMain(HWND window, LPARAM found)
{
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (std::string(caption) != kMainCaption)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The main window among this thread's windows, shown or not.
HWND ThisThreadsMainWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMain, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether a window with the main window's caption was told to show on this thread while
// the watcher lived.
class ShowWatcher {
public:
    ShowWatcher() : hook_(SetWindowsHookExA(WH_CALLWNDPROC, &Watch, nullptr, GetCurrentThreadId())) { shown_ = false; }
    ~ShowWatcher() { UnhookWindowsHookEx(hook_); }
    ShowWatcher(const ShowWatcher&) = delete;
    ShowWatcher& operator=(const ShowWatcher&) = delete;
    bool Hooked() const { return hook_ != nullptr; }
    bool Shown() const { return shown_; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message.message == WM_SHOWWINDOW && message.wParam) {
            char caption[64] = "";
            GetWindowTextA(message.hwnd, caption, sizeof caption);
            shown_ = shown_ || std::string(caption) == kMainCaption;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
    static bool shown_;
};

bool ShowWatcher::shown_ = false;

// What the window was like while start-up held it.
struct HeldWindow {
    bool ran = false;
    bool visible = true;
    std::string city;
    std::string deskIni; // its bytes, "<missing>" when absent
};

class MainWindowStartupTest : public MainWindowTest {
protected:
    // A step for beforeShowing_ that looks at the window and answers `show`.
    app::BeforeShowing Hold(HeldWindow& held, bool show)
    {
        return [this, &held, show] {
            HWND window = ThisThreadsMainWindow();
            held.ran = true;
            held.visible = window && IsWindowVisible(window);
            held.city = window ? fw::WindowText(GetDlgItem(window, IDC_MAIN_CITY)) : "<no window>";
            held.deskIni = PathExists(DeskIniPath()) ? DeskIniBytes() : "<missing>";
            return show;
        };
    }
};

TEST_F(MainWindowStartupTest, FilledAndHiddenUntilStartUpLetsItShowAndOnlyThenWritten)
{
    WriteDeskIni(kOddDeskIni);
    HeldWindow held;
    beforeShowing_ = Hold(held, true);
    const ShowWatcher watcher;
    ASSERT_TRUE(watcher.Hooked());
    RunMainWindow([&](MainWindow& w) {
        EXPECT_TRUE(watcher.Shown());
        EXPECT_TRUE(IsWindowVisible(w.hwnd));
        EXPECT_NE(std::string::npos, DeskIniBytes().find("天气城市=杭州市\r\n")) << "not written back";
    });
    ASSERT_TRUE(held.ran);
    EXPECT_FALSE(held.visible);
    EXPECT_EQ("杭州市", held.city);
    EXPECT_EQ(kOddDeskIni, held.deskIni);
    EXPECT_TRUE(boxes_.empty());
}

// A hand-over to the updater ends the window unseen, and desk.ini is as it was.
TEST_F(MainWindowStartupTest, EndedBeforeShowingIsNeverSeenAndWritesNothing)
{
    const std::string files[] = {"", kOddDeskIni};
    for (const std::string& before : files) {
        SCOPED_TRACE(before.empty() ? "no desk.ini" : "an odd desk.ini");
        DeleteFileA(DeskIniPath().c_str());
        if (!before.empty())
            WriteDeskIni(before);
        HeldWindow held;
        const ShowWatcher watcher;
        ASSERT_TRUE(watcher.Hooked());
        app::CTest2Dlg dialog(Hold(held, false));
        EXPECT_EQ(IDCANCEL, dialog.DoModal(nullptr));
        main_window_tests::PumpMessages();

        ASSERT_TRUE(held.ran);
        EXPECT_FALSE(held.visible);
        EXPECT_FALSE(watcher.Shown());
        EXPECT_EQ(nullptr, ThisThreadsMainWindow()) << "the window was not destroyed";
        EXPECT_EQ(before.empty() ? "<missing>" : before, held.deskIni);
        EXPECT_EQ(before.empty() ? "<missing>" : before, PathExists(DeskIniPath()) ? DeskIniBytes() : "<missing>");
    }
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
