// The real program's windows as the operator waits for them, timed from outside:
//
//  1. With 50 partitions, 30 weather and 30 notice templates of 13 lines, and 50, 200 and
//     800 pictures in 数据\背景: from the 配置分区 command to the configuration window
//     painted, and from "保存" to the test question painted. The notice page waits 10 ms
//     after each line it stores; those waits, timed here, are shown apart from the save.
//  2. Start-up with 1 and with 200 partitions, the bare window (bare_window.exe, a
//     program that only shows a window), the main window's template alone
//     (template_window.exe) and the partition list of 200 rows alone in the bare window
//     (list_window.exe), side by side in one run: from process start to the window
//     shown, and to it painted; beside it what loading and rewriting desk.ini (the main
//     window's reload) costs in this process for the same files. The update server on
//     127.0.0.1 publishes nothing to renew.
//  3. With 200 partitions: from Yes to the question of 删除分区 to the main window
//     painted with its list filled anew (the whole file rewritten and reloaded).
//
//   window_bench.exe [--rounds N] [--startup]
//
// N repetitions of each step, 11 unless given; --startup times the start-up alone.
//
// It needs Wine with a display and the build's program directory: scripts/window-bench.sh
// builds, starts both and runs it.
//
// Each figure is the median of its repetitions, the fastest beside it. A step is
// repeated in the same program; start-ups alternate between the five programs.
#include "ProgramRun.h"

#include "storage/DeskIni.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::Now;
using bench::ProgramRun;
using bench::StartTimes;

struct Spread {
    double median = 0, fastest = 0;
};

Spread SpreadOf(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.front()};
}

std::string Ms(double seconds)
{
    char text[32];
    snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
    return text;
}

std::string Cell(const Spread& s)
{
    return Ms(s.median) + " (" + Ms(s.fastest) + ")";
}

constexpr int kPartitions = 50;
constexpr int kTemplates = 30;
// The notice page's wait after each line it stores.
constexpr DWORD kNoticeWaitMs = 10;
constexpr int kPictureCounts[] = {50, 200, 800};
constexpr int kFewPartitions = 1;
constexpr int kManyPartitions = 200;

struct WindowRow {
    int pictures;
    double firstOpen;
    Spread open, save;
};

WindowRow MeasureConfigWindow(int pictures, int rounds)
{
    ProgramRun run(kPartitions, pictures, kTemplates);
    run.Start();
    run.SelectRow(0);
    WindowRow row = {pictures, 0, {}, {}};
    std::vector<double> opens, saves;
    for (int i = 0; i < rounds; ++i) {
        const double open = run.OpenConfigWindow();
        if (i == 0)
            row.firstOpen = open;
        else
            opens.push_back(open);
        saves.push_back(run.Save());
        run.CloseConfigWindow();
    }
    run.Quit();
    row.open = SpreadOf(opens.empty() ? std::vector<double>{row.firstOpen} : opens);
    row.save = SpreadOf(saves);
    return row;
}

// What the notice page's waits for one template take on this machine: the median of
// `rounds`.
double NoticeWaits(int rounds)
{
    std::vector<double> took;
    for (int i = 0; i < rounds; ++i) {
        const double start = Now();
        for (int line = 0; line < ProgramRun::kTemplateLines; ++line)
            Sleep(kNoticeWaitMs);
        took.push_back(Now() - start);
    }
    return SpreadOf(took).median;
}

// The main window's reload of the same desk.ini, in this process: the fastest of `rounds`.
double ReloadCost(const std::string& deskIni, int rounds)
{
    testing_support::ScratchDir scratch;
    const std::string copy = scratch / "desk.ini";
    CopyFileA(deskIni.c_str(), copy.c_str(), FALSE);
    storage::DeskIni ini(copy);
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        storage::DeskSettings settings;
        storage::SharedLists lists;
        const double start = Now();
        ini.LoadAndNormalise(settings, lists);
        best = std::min(best, Now() - start);
    }
    return best;
}

struct StartupRow {
    std::string what;
    Spread shown, painted;
    double reload = -1; // seconds; below 0 where there is no desk.ini
};

struct StartupSamples {
    std::vector<double> shown, painted;
    void Add(const StartTimes& times)
    {
        shown.push_back(times.shown);
        painted.push_back(times.painted);
    }
};

std::vector<StartupRow> MeasureStartup(int rounds)
{
    // The sample's two templates of each kind.
    ProgramRun few(kFewPartitions, 0, 2), many(kManyPartitions, 0, 2);
    // One start each before the timed ones, so that every file is in the file cache.
    bench::TimeBareWindowStart();
    bench::TimeTemplateWindowStart();
    bench::TimeListWindowStart();
    few.Start();
    few.Quit();
    many.Start();
    many.Quit();
    StartupSamples bare, alone, list, a, b;
    for (int i = 0; i < rounds; ++i) {
        bare.Add(bench::TimeBareWindowStart());
        alone.Add(bench::TimeTemplateWindowStart());
        list.Add(bench::TimeListWindowStart());
        a.Add(few.Start());
        few.Quit();
        b.Add(many.Start());
        many.Quit();
    }
    return {
        {"the bare window", SpreadOf(bare.shown), SpreadOf(bare.painted)},
        {"the main window's template alone", SpreadOf(alone.shown), SpreadOf(alone.painted)},
        {"the list of 200 partitions alone", SpreadOf(list.shown), SpreadOf(list.painted)},
        {std::to_string(kFewPartitions) + " partition", SpreadOf(a.shown), SpreadOf(a.painted),
         ReloadCost(few.DeskIniPath(), rounds)},
        {std::to_string(kManyPartitions) + " partitions", SpreadOf(b.shown), SpreadOf(b.painted),
         ReloadCost(many.DeskIniPath(), rounds)},
    };
}

// Each round deletes the first of what is left.
Spread MeasureDeletion(int rounds)
{
    ProgramRun many(kManyPartitions, 0, 2);
    many.Start();
    many.SelectRow(0);
    std::vector<double> deletions;
    for (int i = 0; i < rounds; ++i)
        deletions.push_back(many.DeletePartition());
    many.Quit();
    return SpreadOf(deletions);
}

void PrintConfigWindow(const std::vector<WindowRow>& windowRows, int rounds)
{
    const double waits = NoticeWaits(rounds);
    printf("Configuration window, %d partitions, %d weather and %d notice templates of %d lines; median "
           "(fastest) of %d, the first opening apart:\n\n",
           kPartitions, kTemplates, kTemplates, ProgramRun::kTemplateLines, rounds);
    printf("| pictures | first opening | opening | save to the question | of it the notice page's waits | "
           "the rest of the save |\n|---:|---:|---:|---:|---:|---:|\n");
    for (const WindowRow& r : windowRows)
        printf("| %d | %s | %s | %s | %s | %s |\n", r.pictures, Ms(r.firstOpen).c_str(), Cell(r.open).c_str(),
               Cell(r.save).c_str(), Ms(waits).c_str(), Ms(r.save.median - waits).c_str());
    printf("\nThe waits are %d times Sleep(%lu) as timed in this process.\n", ProgramRun::kTemplateLines,
           kNoticeWaitMs);
    const WindowRow& first = windowRows.front();
    const WindowRow& last = windowRows.back();
    const double morePictures = last.pictures - first.pictures;
    printf("\nPer added picture: opening %.3f ms, save %.3f ms.\n\n",
           (last.open.median - first.open.median) * 1000 / morePictures,
           (last.save.median - first.save.median) * 1000 / morePictures);
}

void PrintStartup(const std::vector<StartupRow>& rows, int rounds)
{
    printf("Start-up from process start to the window shown and to it painted; median (fastest) of %d, "
           "alternating:\n\n",
           rounds);
    printf("| program | shown | painted | reload of desk.ini in-process |\n|---|---:|---:|---:|\n");
    for (const StartupRow& r : rows)
        printf("| %s | %s | %s | %s |\n", r.what.c_str(), Cell(r.shown).c_str(), Cell(r.painted).c_str(),
               r.reload < 0 ? "" : Ms(r.reload).c_str());
    const StartupRow& bare = rows[0];
    const StartupRow& alone = rows[1];
    const StartupRow& list = rows[2];
    const StartupRow& few = rows[3];
    const StartupRow& many = rows[4];
    printf("\nTo the main window painted, %d partitions take %.2f times the bare window's start (fastest "
           "against fastest), %d partition %.2f times, the main window's template alone %.2f times and the "
           "list of %d partitions alone %.2f times; %d partitions take %.2f times the start-up of %d "
           "(medians), and the reload accounts for %s of the %s between them.\n",
           kManyPartitions, many.painted.fastest / bare.painted.fastest, kFewPartitions,
           few.painted.fastest / bare.painted.fastest, alone.painted.fastest / bare.painted.fastest,
           kManyPartitions, list.painted.fastest / bare.painted.fastest,
           kManyPartitions, many.painted.median / few.painted.median, kFewPartitions,
           Ms(many.reload - few.reload).c_str(), Ms(many.painted.median - few.painted.median).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 11;
    bool startupOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(2, atoi(argv[++i]));
        else if (!strcmp(argv[i], "--startup"))
            startupOnly = true;
    }
    try {
        std::vector<WindowRow> windowRows;
        if (!startupOnly) {
            for (int pictures : kPictureCounts) {
                windowRows.push_back(MeasureConfigWindow(pictures, rounds));
                fprintf(stderr, "configuration window with %d pictures done\n", pictures);
            }
        }
        const std::vector<StartupRow> startup = MeasureStartup(rounds);
        fprintf(stderr, "start-up done\n");
        const Spread deletion = startupOnly ? Spread{} : MeasureDeletion(rounds);

        if (!startupOnly)
            PrintConfigWindow(windowRows, rounds);
        PrintStartup(startup, rounds);
        if (!startupOnly)
            printf("\nDeleting a partition of %d, from the answer to the main window painted: %s.\n",
                   kManyPartitions, Cell(deletion).c_str());
    } catch (const std::exception& e) {
        fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
