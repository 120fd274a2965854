// The real program's windows as the operator waits for them, timed from outside:
//
//  1. With 50 partitions, 30 weather and 30 notice templates of 13 lines, and 50, 200 and
//     800 pictures in 数据\背景: from the 配置分区 command to the configuration window
//     painted, and from "保存" to the test question painted. The notice page waits 10 ms
//     after each line it stores; those waits, timed here, are shown apart from the save.
//  2. Start-up with 1 and with 200 partitions, side by side in one run: from process start
//     to the main window shown, and to it painted; beside it what loading and rewriting
//     desk.ini (the main window's reload) costs in this process for the same files.
//  3. With 200 partitions: from Yes to the question of 删除分区 to the main window
//     painted with its list filled anew (the whole file rewritten and reloaded).
//
//   window_bench.exe [--rounds N]   (N repetitions of each step, 11 unless given)
//
// It needs Wine with a display and the build's program directory: scripts/window-bench.sh
// builds, starts both and runs it.
//
// Each figure is the median of its repetitions, the fastest beside it. A step is
// repeated in the same program; start-ups alternate between the two program directories.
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

} // namespace

int main(int argc, char** argv)
{
    int rounds = 11;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(2, atoi(argv[++i]));
    }
    try {
        std::vector<WindowRow> windowRows;
        for (int pictures : kPictureCounts) {
            windowRows.push_back(MeasureConfigWindow(pictures, rounds));
            fprintf(stderr, "configuration window with %d pictures done\n", pictures);
        }

        // Start-up with the sample's two templates of each kind.
        ProgramRun few(kFewPartitions, 0, 2), many(kManyPartitions, 0, 2);
        // One start each before the timed ones, so both directories are in the file cache.
        few.Start();
        few.Quit();
        many.Start();
        many.Quit();
        std::vector<double> fewShown, fewPainted, manyShown, manyPainted;
        for (int i = 0; i < rounds; ++i) {
            const ProgramRun::StartTimes a = few.Start();
            few.Quit();
            const ProgramRun::StartTimes b = many.Start();
            many.Quit();
            fewShown.push_back(a.shown);
            fewPainted.push_back(a.painted);
            manyShown.push_back(b.shown);
            manyPainted.push_back(b.painted);
        }
        const Spread fewStart = SpreadOf(fewPainted), manyStart = SpreadOf(manyPainted);
        const Spread fewVisible = SpreadOf(fewShown), manyVisible = SpreadOf(manyShown);
        const double fewReload = ReloadCost(few.DeskIniPath(), rounds);
        const double manyReload = ReloadCost(many.DeskIniPath(), rounds);

        // Each round deletes the first of what is left.
        many.Start();
        many.SelectRow(0);
        std::vector<double> deletions;
        for (int i = 0; i < rounds; ++i)
            deletions.push_back(many.DeletePartition());
        many.Quit();
        const Spread deletion = SpreadOf(deletions);
        fprintf(stderr, "start-up done\n");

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

        printf("Start-up from process start to the main window shown and to it painted; median (fastest) of "
               "%d, alternating:\n\n",
               rounds);
        printf("| partitions | shown | painted | reload of desk.ini in-process |\n|---:|---:|---:|---:|\n");
        printf("| %d | %s | %s | %s |\n", kFewPartitions, Cell(fewVisible).c_str(), Cell(fewStart).c_str(),
               Ms(fewReload).c_str());
        printf("| %d | %s | %s | %s |\n", kManyPartitions, Cell(manyVisible).c_str(), Cell(manyStart).c_str(),
               Ms(manyReload).c_str());
        printf("\n%d partitions take %.2f times the start-up of %d to the window shown, %.2f times to it "
               "painted; the reload accounts for %s of the %s between the painted figures.\n",
               kManyPartitions, manyVisible.median / fewVisible.median, kFewPartitions,
               manyStart.median / fewStart.median, Ms(manyReload - fewReload).c_str(),
               Ms(manyStart.median - fewStart.median).c_str());
        printf("\nDeleting a partition of %d, from the answer to the main window painted: %s.\n", kManyPartitions,
               Cell(deletion).c_str());
    } catch (const std::exception& e) {
        fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
