// The application object: found by the entry point, initialised once, and the message
// loop run only when the initialisation succeeds, ending with WM_QUIT's exit code.
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include "framework/WinApp.h"

#include <functional>

namespace {

using framework_tests::CFormDlg;
using framework_tests::kQuitWith;
using framework_tests::WindowTest;

class CTestApp : public fw::CWinAppEx {
public:
    explicit CTestApp(std::function<BOOL(CTestApp&)> init) : init_(std::move(init)) {}
    int initCalls = 0;
    BOOL InitInstance() override
    {
        ++initCalls;
        return init_(*this);
    }

private:
    std::function<BOOL(CTestApp&)> init_;
};

HINSTANCE ThisModule()
{
    return GetModuleHandleA(nullptr);
}

TEST(WinAppTest, ApplicationIsRegisteredWhileItLives)
{
    {
        CTestApp app([](CTestApp&) { return FALSE; });
        EXPECT_EQ(fw::GetApp(), &app);
    }
    EXPECT_EQ(fw::GetApp(), nullptr);
    EXPECT_EQ(fw::RunApplication(ThisModule()), 1) << "no application to run";
}

TEST(WinAppTest, FailedInitialisationEndsWithoutAMessageLoop)
{
    CTestApp app([](CTestApp&) {
        // A loop would take this and end with 5.
        PostQuitMessage(5);
        return FALSE;
    });
    EXPECT_EQ(fw::RunApplication(ThisModule()), 0);
    EXPECT_EQ(app.initCalls, 1);
    EXPECT_EQ(app.m_hInstance, ThisModule());
    EXPECT_EQ(app.m_commandLine, GetCommandLineA());
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "nobody read WM_QUIT";
}

using WinAppLoopTest = WindowTest;

TEST_F(WinAppLoopTest, SuccessfulInitialisationRunsTheLoopUntilQuit)
{
    CFormDlg mainWindow;
    CTestApp app([&](CTestApp& self) {
        if (!mainWindow.Create(nullptr))
            return FALSE;
        self.m_pMainWnd = &mainWindow;
        // The loop must dispatch this to the window, whose handler posts WM_QUIT(7).
        PostMessageA(mainWindow.m_hWnd, kQuitWith, 7, 0);
        return TRUE;
    });
    EXPECT_EQ(fw::RunApplication(ThisModule()), 7);
    EXPECT_EQ(app.initCalls, 1);
    EXPECT_EQ(app.m_pMainWnd, &mainWindow);
}

} // namespace
