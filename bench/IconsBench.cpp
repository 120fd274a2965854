// The desktop icon capture of 500 icons from each test shell, and the filling of a sync
// directory from a desktop of 500 small files against copying the same files one by one.
//
//   icons_bench.exe [--rounds N]
//
// Needs a display (the test shells make windows) and the test tools built beside it.
#include "Clock.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "icons/DesktopCapture.h"
#include "icons/SyncDirectories.h"
#include "tests/support/FakeShell.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using bench::Now;

constexpr int kIcons = 500;
constexpr int kFiles = 500;

// Milliseconds of each round, sorted.
template <typename Work>
std::vector<double> Rounds(int rounds, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        double start = Now();
        work();
        times.push_back((Now() - start) * 1000);
    }
    std::sort(times.begin(), times.end());
    return times;
}

void Report(const char* what, const std::vector<double>& times)
{
    printf("%-44s min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what, times.front(), times[times.size() / 2],
           times.back());
}

void Capture(testing_support::FakeShell::Bits bits, void (*capture)(std::vector<storage::IconPosition>&),
             const char* what, int rounds)
{
    std::vector<testing_support::ShellIcon> icons;
    for (int i = 0; i < kIcons; ++i)
        icons.push_back({text::Format("图标%03d", i), (i % 25) * 50, (i / 25) * 50});
    testing_support::FakeShell shell(bits, icons);
    size_t captured = 0;
    Report(what, Rounds(rounds, [&] {
               std::vector<storage::IconPosition> positions;
               capture(positions);
               captured = positions.size();
           }));
    if (captured != kIcons)
        printf("  captured %u icons instead of %d\n", static_cast<unsigned>(captured), kIcons);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 10;
    if (argc == 3 && strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(1, atoi(argv[2]));

    Capture(testing_support::FakeShell::Bits::k64, icons::CaptureByRect, "capture of 500 icons, 64-bit shell", rounds);
    Capture(testing_support::FakeShell::Bits::k32, icons::CaptureByPosition, "capture of 500 icons, 32-bit shell",
            rounds);

    testing_support::ScratchDir programDir;
    testing_support::ScratchDesktop desktop;
    program::SetProgramDirForTesting(programDir.path());
    CreateDirectoryA((programDir / "数据").c_str(), nullptr);
    CreateDirectoryA((programDir / "数据\\同步桌面").c_str(), nullptr);
    for (int i = 0; i < kFiles; ++i)
        testing_support::WriteFileBytes(desktop / text::Format("快捷方式%03d.lnk", i), std::string(600, 'x'));

    Report("fill of a sync directory, 500 files", Rounds(rounds, [] { icons::FillSyncDirectory("网吧"); }));
    // The same files copied by hand into a fresh directory, for the file system's speed.
    int round = 0;
    Report("the same 500 files, one CopyFileA each", Rounds(rounds, [&] {
               std::string target = programDir / text::Format("copy%d", round++);
               CreateDirectoryA(target.c_str(), nullptr);
               for (int i = 0; i < kFiles; ++i) {
                   std::string name = text::Format("\\快捷方式%03d.lnk", i);
                   CopyFileA((desktop.path() + name).c_str(), (target + name).c_str(), FALSE);
               }
           }));
    program::SetProgramDirForTesting("");
    return 0;
}
