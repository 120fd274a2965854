#include "runtime/DeskRuntime.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/MessageBox.h"
#include "tests/support/DeskRuns.h"
#include "tests/support/Scratch.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::TestProgramDir;
using testing_support::ToolPath;

// desk.dll is found through the DLL directory, which the fixture sets to a scratch
// directory; a library in the test program's own directory would be found first.
class DeskRuntimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(PathExists(TestProgramDir() + "desk.dll")) << "bin\\tests must not hold a desk.dll";
        ASSERT_EQ(nullptr, GetModuleHandleA("desk.dll"));
        ASSERT_TRUE(SetDllDirectoryA(runtimeDir_.path().c_str()));
        fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& request) {
            boxes_.push_back(request);
            return IDOK;
        });
    }
    void TearDown() override
    {
        fw::SetMessageBoxScript(nullptr);
        SetDllDirectoryA(nullptr);
    }

    void InstallLibrary(const std::string& tool)
    {
        ASSERT_TRUE(CopyFileA(ToolPath(tool).c_str(), (runtimeDir_ / "desk.dll").c_str(), FALSE));
    }
    std::string CallLog() const
    {
        return PathExists(runtimeDir_ / "desk_calls.log") ? ReadFileBytes(runtimeDir_ / "desk_calls.log")
                                                           : std::string();
    }
    void ExpectMissingFileBoxes(size_t count)
    {
        ASSERT_EQ(count, boxes_.size());
        for (const fw::MessageBoxRequest& box : boxes_) {
            EXPECT_EQ(nullptr, box.owner);
            EXPECT_EQ("文件丢失，请重新下载！", box.text);
            EXPECT_EQ("澜岳桌面", box.caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONERROR), box.type);
        }
    }

    ScratchDir runtimeDir_;
    std::vector<fw::MessageBoxRequest> boxes_;
};

TEST_F(DeskRuntimeTest, RunDeskPassesTheNameByteForByteAndUnloads)
{
    InstallLibrary("desk.dll");
    const std::string name = "網吧東區|淺";
    EXPECT_TRUE(testing_support::RunDeskToEnd(name));
    EXPECT_EQ(nullptr, GetModuleHandleA("desk.dll"));
    EXPECT_TRUE(testing_support::RunDeskToEnd("分区1"));
    EXPECT_EQ("RunDesk\t" + name + "\r\nRunDesk\t分区1\r\n", CallLog());
    EXPECT_TRUE(boxes_.empty());
}

// While desk.dll is inside RunDesk, the window that started the run answers its messages;
// runs started one after the other keep their order, and each tells the window its end.
TEST_F(DeskRuntimeTest, TheWindowAnswersWhileTheRuntimeIsInsideRunDesk)
{
    InstallLibrary("desk.dll");
    HANDLE hold = CreateEventA(nullptr, TRUE, FALSE, "RecordingDeskHold");
    ASSERT_NE(nullptr, hold);
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    // From another thread, once the first run is inside RunDesk: ask the window, then let
    // the runtime go on.
    bool answered = false;
    std::thread asker([&] {
        for (int i = 0; i < 200 && CallLog().find("RunDesk\t分区1\r\n") == std::string::npos; ++i)
            Sleep(50);
        DWORD_PTR result = 0;
        answered = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
        SetEvent(hold);
    });
    const bool started = runtime::StartRunDesk(window, "分区1") && runtime::StartRunDesk(window, "分区2");

    // This thread's message loop, as the program's window runs it, until both runs ended;
    // a run that never ends shows as the timer.
    constexpr UINT_PTR kGiveUp = 1;
    SetTimer(window, kGiveUp, 20000, nullptr);
    std::vector<WPARAM> ended;
    MSG message;
    while (started && ended.size() < 2 && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == window && message.message == runtime::WM_DESK_RUN_ENDED)
            ended.push_back(message.wParam);
        else if (message.hwnd == window && message.message == WM_TIMER)
            break;
        else
            DispatchMessageA(&message);
    }
    asker.join();
    runtime::WaitForDeskRuns();
    DestroyWindow(window);
    CloseHandle(hold);

    EXPECT_TRUE(started);
    EXPECT_TRUE(answered) << "the window did not answer while the runtime ran";
    EXPECT_EQ((std::vector<WPARAM>{TRUE, TRUE}), ended);
    EXPECT_EQ("RunDesk\t分区1\r\nRunDesk\t分区2\r\n", CallLog());
    EXPECT_EQ(nullptr, GetModuleHandleA("desk.dll"));
}

TEST_F(DeskRuntimeTest, MissingLibraryShowsTheMessageOncePerCall)
{
    EXPECT_FALSE(testing_support::RunDeskToEnd("分区1"));
    EXPECT_FALSE(testing_support::RunDeskToEnd("分区1"));
    EXPECT_FALSE(runtime::StartPaperCenter());
    ExpectMissingFileBoxes(3);
    EXPECT_EQ("", CallLog());
}

TEST_F(DeskRuntimeTest, LibraryWithoutExportsShowsTheMessageAndUnloads)
{
    InstallLibrary("exportless.dll");
    EXPECT_FALSE(testing_support::RunDeskToEnd("分区1"));
    EXPECT_FALSE(runtime::StartPaperCenter());
    ExpectMissingFileBoxes(2);
    EXPECT_EQ(nullptr, GetModuleHandleA("desk.dll"));
}

TEST_F(DeskRuntimeTest, StartPaperCenterPassesZeroAndKeepsTheLibrary)
{
    InstallLibrary("desk.dll");
    EXPECT_TRUE(runtime::StartPaperCenter());
    EXPECT_EQ("StartPaperCenter\t0\r\n", CallLog());
    EXPECT_TRUE(boxes_.empty());

    HMODULE library = GetModuleHandleA("desk.dll");
    EXPECT_NE(nullptr, library);
    // Undo what the host's message loop and process end would: the stand-in posted the
    // quit message, and the library must go before the scratch directory does.
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    if (library)
        FreeLibrary(library);
}

} // namespace
