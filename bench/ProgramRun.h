#pragma once
// The real 配置程序.exe in a scratch program directory of its own, for the window
// benchmark: a desk.ini of a given number of partitions, a given number of pictures in
// 数据\背景, a local server that publishes the program files' real digests (so the start-up
// update check finds nothing to renew), and the steps the benchmark times, each measured
// from outside until the window it waits for is shown and painted.
#include <windows.h>

#include <memory>
#include <string>

#include "Clock.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Scratch.h"

namespace bench {

// Seconds from process start until a program's window was shown, and until it was painted.
struct StartTimes {
    double shown, painted;
};

// The bare window beside the build's benchmarks, started, timed until its window is shown
// and painted, and closed again.
StartTimes TimeBareWindowStart();
// The same for the main window's template alone (template_window.exe), and for the bare
// window with the partition list of 200 rows alone (list_window.exe).
StartTimes TimeTemplateWindowStart();
StartTimes TimeListWindowStart();

class ProgramRun {
public:
    // Every template of desk.ini has this many lines.
    static constexpr int kTemplateLines = 13;

    // `pictures` files in 数据\背景, half of them named for the title lists ("标题…"),
    // half for the body lists ("背景…"); `templates` weather and as many notice templates.
    ProgramRun(int partitions, int pictures, int templates);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    const std::string& Dir() const { return dir_; }
    std::string DeskIniPath() const { return dir_ + "desk.ini"; }

    // Starts the program and waits for its main window to be painted.
    StartTimes Start();
    // Closes the main window and waits for the process to end.
    void Quit();

    // Selects the list row `row`; the 配置分区 command then acts on it.
    void SelectRow(int row);
    // Posts 删除分区 and answers its question Yes; returns the seconds from the answer until
    // the main window, its list filled anew, is painted.
    double DeletePartition();
    // Posts 配置分区 and returns the seconds until the configuration window is painted.
    double OpenConfigWindow();
    // Presses "保存" and returns the seconds until the test question is painted; the
    // question is then answered No.
    double Save();
    // Closes the configuration window and waits for the main window to come back.
    void CloseConfigWindow();

private:
    testing_support::ScratchDir scratch_;
    std::string dir_;
    testing_support::ScratchDir www_;
    std::unique_ptr<testing_support::LocalServer> server_;
    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
    HWND config_ = nullptr;
};

} // namespace bench
