// desk.exe's speed: a partition applied with a 500-icon layout and a 500-file sync
// directory, once the shell's icons exist (in this process, on each test shell); and from
// process creation to desk.exe's first step, against a program that ends at once.
//
//   deskexe_bench.exe [--rounds N]
//
// Needs a display (the test shells make windows), the test tools and desk.exe built
// beside it. The desktop folder is a scratch one.
#include "Clock.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/Text.h"
#include "icons/DesktopCapture.h"
#include "runtime/deskexe/Steps.h"
#include "storage/DeskIni.h"
#include "tests/support/FakeShell.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using bench::Now;
using testing_support::FakeShell;
using testing_support::ShellIcon;

constexpr int kIcons = 500;
constexpr int kFiles = 500;

void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    printf("%-58s min %7.1f ms  median %7.1f ms  max %7.1f ms\n", what, times.front(), times[times.size() / 2],
           times.back());
}

// 500 icons in a grid, `shift` columns along.
std::vector<ShellIcon> Grid(int shift)
{
    std::vector<ShellIcon> icons;
    for (int i = 0; i < kIcons; ++i)
        icons.push_back({text::Format("图标%03d", i), ((i + shift) % 25) * 50, (i / 25) * 50});
    return icons;
}

void EmptyFolder(const std::string& dir)
{
    for (int i = 0; i < kFiles; ++i)
        DeleteFileA((dir + text::Format("\\快捷方式%03d.lnk", i)).c_str());
}

// One chain: every round applies the partition to a desktop without the sync's files and
// with every icon away from the layout.
void ApplyRounds(FakeShell::Bits bits, bool onWow64, const char* what, int rounds)
{
    testing_support::ScratchDir programDir;
    testing_support::ScratchDesktop desktop;
    const std::string sync = programDir / "数据\\同步桌面\\网吧";
    CreateDirectoryA((programDir / "数据").c_str(), nullptr);
    CreateDirectoryA((programDir / "数据\\同步桌面").c_str(), nullptr);
    CreateDirectoryA(sync.c_str(), nullptr);
    for (int i = 0; i < kFiles; ++i)
        testing_support::WriteFileBytes(sync + text::Format("\\快捷方式%03d.lnk", i), std::string(600, 'x'));

    // Two layouts captured from the shell itself, applied in turn.
    storage::SharedLists lists;
    for (int shift : {3, 11}) {
        FakeShell shell(bits, Grid(shift));
        storage::IconLayoutIndex layout;
        layout.guid = text::Format("%012d", shift);
        icons::CaptureDesktopIcons(layout.positions, onWow64);
        lists.iconLayouts[layout.guid] = layout;
    }
    FakeShell shell(bits, Grid(0));

    storage::GlobalSettings global;
    storage::DesktopConfig partition;
    partition.name = "网吧";
    partition.other.outputPath = programDir / "壁纸.bmp";
    partition.icons.syncEnabled = true;
    partition.icons.syncDirectory = "网吧";
    partition.icons.arrangeEnabled = true;
    partition.icons.arrangeCount = 1;
    client::ClientSeams seams;
    seams.onWow64 = onWow64;
    client::RunLog log(programDir / "desk.log", false);

    std::vector<double> whole, syncTimes, layoutTimes, copyTimes;
    for (int round = 0; round < rounds; ++round) {
        EmptyFolder(desktop.path());
        partition.icons.layoutGuid = text::Format("%012d", round % 2 ? 11 : 3);
        const client::StepContext context{global, lists, partition, programDir / "desk.ini", programDir.path(),
                                          "C:\\desk.exe", "", false, seams, log};
        const double start = Now();
        const int failed = client::ApplyPartition(context);
        whole.push_back((Now() - start) * 1000);
        if (failed)
            printf("  %d steps failed; see %s\n", failed, (programDir / "desk.log").c_str());

        EmptyFolder(desktop.path());
        partition.icons.layoutGuid = text::Format("%012d", round % 2 ? 3 : 11);
        double step = Now();
        client::ApplyDesktopSync(context);
        syncTimes.push_back((Now() - step) * 1000);
        step = Now();
        client::ApplyIconLayout(context);
        layoutTimes.push_back((Now() - step) * 1000);

        // The file system's own speed: the same files copied one CopyFileA each.
        EmptyFolder(desktop.path());
        step = Now();
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = text::Format("\\快捷方式%03d.lnk", i);
            CopyFileA((sync + name).c_str(), (desktop.path() + name).c_str(), FALSE);
        }
        copyTimes.push_back((Now() - step) * 1000);
    }
    Report(text::Format("%s: the whole partition", what).c_str(), whole);
    Report(text::Format("%s: the sync of 500 files alone", what).c_str(), syncTimes);
    Report(text::Format("%s: the layout of 500 icons alone", what).c_str(), layoutTimes);
    Report(text::Format("%s: 500 plain CopyFileA, for comparison", what).c_str(), copyTimes);
}

// Milliseconds from process creation until `line` begins on its output (or, for "", until
// it ends).
double StartToLine(const std::string& exe, const std::string& arguments, const std::string& line)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    CreatePipe(&read, &write, &inherit, 0);
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    std::string commandLine = "\"" + exe + "\" " + arguments;
    PROCESS_INFORMATION process = {};
    const double start = Now();
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        printf("cannot start %s\n", exe.c_str());
        exit(1);
    }
    CloseHandle(write);
    double seen = -1;
    std::string output;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        output.append(buffer, n);
        if (seen < 0 && !line.empty() && ("\n" + output).find("\n" + line) != std::string::npos)
            seen = Now();
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    const double end = Now();
    CloseHandle(read);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!line.empty() && seen < 0) {
        printf("%s never printed %s:\n%s\n", exe.c_str(), line.c_str(), output.c_str());
        exit(1);
    }
    return ((line.empty() ? end : seen) - start) * 1000;
}

void StartRounds(int rounds)
{
    // Even a dry run looks at the desktop folder.
    testing_support::ScratchDesktop desktop;
    testing_support::ScratchDir dir;
    storage::DeskSettings settings;
    auto partition = std::make_unique<storage::DesktopConfig>();
    partition->name = "网吧";
    settings.table.partitions.push_back(std::move(partition));
    storage::SharedLists lists;
    storage::DeskIni ini(dir / "desk.ini");
    ini.saveAll(settings, lists, "", -1); // -1: every partition

    const std::string bin = testing_support::TestProgramDir() + "..\\";
    const std::string noop = bin + "bench\\noop.exe", noopUser32 = bin + "bench\\noop-user32.exe",
                      desk = bin + "desk.exe";
    const std::string arguments = "/dry-run /config \"" + dir / "desk.ini" + "\"";
    std::vector<double> noopTimes, user32Times, firstLines, firstSteps;
    for (int round = 0; round < rounds; ++round) {
        noopTimes.push_back(StartToLine(noop, "", ""));
        user32Times.push_back(StartToLine(noopUser32, "", ""));
        firstLines.push_back(StartToLine(desk, arguments, "desk.exe "));
        firstSteps.push_back(StartToLine(desk, arguments, "分辨率："));
    }
    Report("a program that ends at once, creation to its end", noopTimes);
    Report("one that asks user32 one question, to its end", user32Times);
    Report("desk.exe /dry-run, creation to its first line", firstLines);
    Report("desk.exe /dry-run, creation to its first step", firstSteps);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 10;
    if (argc == 3 && strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(1, atoi(argv[2]));
    ApplyRounds(FakeShell::Bits::k32, false, "32-bit shell", rounds);
    ApplyRounds(FakeShell::Bits::k64, true, "64-bit shell", rounds);
    StartRounds(rounds);
    return 0;
}
