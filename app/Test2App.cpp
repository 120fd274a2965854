#include "app/Test2App.h"

#include "app/StartupUpdate.h"
#include "app/Test2Dlg.h"
#include "app/UnfinishedRenewal.h"
#include "runtime/DeskRuntime.h"

#include <windows.h>
#include <commctrl.h>

namespace app {

namespace {
// List view, tree view, bars, tab, up-down, progress, hot-key and animate classes.
constexpr DWORD kCommonControlClasses = 0xFF;
} // namespace

BOOL CTest2App::InitInstance()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, kCommonControlClasses};
    InitCommonControlsEx(&controls);

    if (!CWinAppEx::InitInstance())
        return FALSE;

    if (m_commandLine.find(kPaperCenterSwitch) != std::string::npos)
        return runtime::StartPaperCenter() ? TRUE : FALSE;

    return RunConfiguration();
}

BOOL CTest2App::RunConfiguration()
{
    SetRegistryKey("应用程序向导生成的本地应用程序");

    // The updater has been started to complete a renewal (or it is missing): this program
    // must not keep its files open.
    if (HandOverUnfinishedRenewal() == StartupUpdateResult::kEndProcess)
        ExitProcess(0);

    // The check waits for the server while the main window is made, hidden; the window
    // shows once the check has answered and the operator has seen what it asks.
    StartupUpdate update;
    StartupUpdateResult answer = StartupUpdateResult::kNothingToUpdate;
    CTest2Dlg mainWindow([&] {
        answer = update.Finish();
        return answer != StartupUpdateResult::kEndProcess;
    });
    m_pMainWnd = &mainWindow;
    mainWindow.DoModal(nullptr);
    m_pMainWnd = nullptr;
    // The operator accepted an update: once the updater has been started (or is missing)
    // this program must not keep its files open.
    if (answer == StartupUpdateResult::kEndProcess) {
        update.HandOver();
        ExitProcess(0);
    }
    runtime::WaitForDeskRuns();
    return FALSE;
}

} // namespace app
