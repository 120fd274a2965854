// The real dialogs, driven from a second thread as a user would: type a name, press a
// button. They need a display.
#include "system/FileDialogs.h"

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

bool HasDisplay()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    return !wine || GetEnvironmentVariableA("DISPLAY", nullptr, 0) > 0;
}

struct DialogSearch {
    DWORD thread;
    HWND found;
};

BOOL CALLBACK FindDialogOfThread(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<DialogSearch*>(param);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (GetWindowThreadProcessId(window, nullptr) == search->thread && lstrcmpA(className, "#32770") == 0 &&
        IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Waits on another thread for the dialog that `thread` opens, then lets `drive` work it.
class DialogDriver {
public:
    DialogDriver(std::function<void(HWND)> drive)
        : thread_(GetCurrentThreadId()), worker_([this, drive] {
              for (int i = 0; i < 200 && !stop_; ++i) {
                  DialogSearch search{thread_, nullptr};
                  EnumWindows(FindDialogOfThread, reinterpret_cast<LPARAM>(&search));
                  if (search.found) {
                      Sleep(200); // let the dialog finish filling its controls
                      filter_ = ControlText(search.found, cmb1);
                      drive(search.found);
                      return;
                  }
                  Sleep(50);
              }
          })
    {
    }
    ~DialogDriver()
    {
        stop_ = true;
        if (worker_.joinable())
            worker_.join();
    }
    // The filter list's selected entry as the dialog showed it; call after the dialog.
    std::string Filter()
    {
        worker_.join();
        return filter_;
    }

    static std::string ControlText(HWND dialog, int id)
    {
        char buffer[512] = "";
        GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
        return buffer;
    }

private:
    DWORD thread_;
    std::atomic<bool> stop_{false};
    std::string filter_;
    std::thread worker_;
};

void TypeNameAndPress(HWND dialog, const std::string& name, int button)
{
    // The explorer-style dialog's name field is the combo box cmb13 (edt1 in older ones).
    if (!SetDlgItemTextA(dialog, cmb13, name.c_str()))
        SetDlgItemTextA(dialog, edt1, name.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

const std::string kFilter = "lyp文件(*.lyp)|*.lyp|所有文件(*.*)|*.*";

TEST(FileDialogsRealTest, OpenResolvesTheNameInTheInitialDirectory)
{
    if (!HasDisplay())
        GTEST_SKIP() << "no display";
    ScratchDir scratch;
    std::string initialDir = scratch / "主题";
    ASSERT_TRUE(CreateDirectoryA(initialDir.c_str(), nullptr));
    WriteFileBytes(initialDir + "\\夏天.lyp", "x");

    std::string out;
    bool chosen;
    std::string filter;
    {
        DialogDriver driver([](HWND dialog) { TypeNameAndPress(dialog, "夏天.lyp", IDOK); });
        chosen = sys::ChooseOpenFile(kFilter, initialDir, out, nullptr, true);
        filter = driver.Filter();
    }
    EXPECT_TRUE(chosen);
    EXPECT_EQ(initialDir + "\\夏天.lyp", out);
    EXPECT_EQ("lyp文件(*.lyp)", filter);
}

TEST(FileDialogsRealTest, SaveGivesTheFullPathAndCancelGivesNothing)
{
    if (!HasDisplay())
        GTEST_SKIP() << "no display";
    ScratchDir scratch;
    std::string initialDir = scratch / "主题";
    ASSERT_TRUE(CreateDirectoryA(initialDir.c_str(), nullptr));

    std::string out;
    bool chosen;
    {
        DialogDriver driver([](HWND dialog) { TypeNameAndPress(dialog, "新主题.lyp", IDOK); });
        chosen = sys::ChooseSaveFile(kFilter, initialDir, out, nullptr);
    }
    EXPECT_TRUE(chosen);
    EXPECT_EQ(initialDir + "\\新主题.lyp", out);

    out = "before";
    {
        DialogDriver driver([](HWND dialog) { TypeNameAndPress(dialog, "x.lyp", IDCANCEL); });
        chosen = sys::ChooseSaveFile(kFilter, initialDir, out, nullptr);
    }
    EXPECT_FALSE(chosen);
    EXPECT_EQ("before", out);
}

} // namespace
