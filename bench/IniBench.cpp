// Loading and saving a whole desk.ini through the accessor against doing the same with one
// private-profile call per key, for configurations of 1 to 200 partitions, and against the
// floor of any whole load and save: the file read once, and written, flushed and renamed
// over itself once.
//
//   ini_bench.exe [--full] [--budget SECONDS]
//
// A per-key save grows with the square of the file, so one whose time, estimated from the
// size before, exceeds the budget (60 s unless given) is skipped; --full runs all.
#include "Clock.h"
#include "tests/support/SampleConfiguration.h"
#include "storage/DeskIni.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace storage;

namespace {

using bench::Now;

std::string ReadAll(const std::string& path)
{
    std::string bytes;
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(f, nullptr));
    DWORD read = 0;
    if (!bytes.empty())
        ReadFile(f, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(f);
    bytes.resize(read);
    return bytes;
}

// What a whole load and a whole save cannot do without: the file's bytes read in one call,
// then written to a new file beside it, flushed, and renamed over it, as the accessor's
// replace does.
void ReadAndReplace(const std::string& path)
{
    const std::string bytes = ReadAll(path);
    const std::string fresh = path + ".new";
    HANDLE f = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    FlushFileBuffers(f);
    CloseHandle(f);
    MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

struct Entry {
    std::string section, key, value;
};

// The keys of a file as the accessor writes it: "[section]" and "key=value" lines, in
// the order they were written.
std::vector<Entry> EntriesOf(const std::string& bytes)
{
    std::vector<Entry> entries;
    std::string section;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        if (!line.empty() && line[0] == '[')
            section = line.substr(1, line.size() - 2);
        else if (size_t eq = line.find('='); eq != std::string::npos)
            entries.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return entries;
}

// Repeats `run` until it took at least half a second in all (at least three times) and
// gives the fastest run.
template <typename Run>
double Fastest(Run run)
{
    double best = 1e30, total = 0;
    for (int i = 0; i < 3 || total < 0.5; ++i) {
        double start = Now();
        run();
        double took = Now() - start;
        best = std::min(best, took);
        total += took;
    }
    return best;
}

struct Row {
    int partitions = 0;
    size_t bytes = 0, keys = 0;
    double load = 0, save = 0, floor = 0;
    double naiveLoad = 0, naiveSave = -1; // -1: skipped
    double naiveSaveEstimate = 0;
    bool sameBytes = true, sameValues = true;
};

std::string Cell(double seconds)
{
    char text[32];
    if (seconds < 0)
        return "skipped";
    if (seconds < 1)
        snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    else
        snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

std::string Ratio(double naive, double ours)
{
    char text[32];
    if (naive < 0)
        return "-";
    snprintf(text, sizeof text, "%.0fx", naive / ours);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    bool full = false;
    double budget = 60;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--full"))
            full = true;
        else if (!strcmp(argv[i], "--budget") && i + 1 < argc)
            budget = atof(argv[++i]);
    }

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string dir = std::string(temp) + "ini_bench_" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(dir.c_str(), nullptr);
    const std::string ours = dir + "desk.ini";
    const std::string naive = dir + "naive.ini";

    std::vector<Row> rows;
    double previousNaiveSave = -1;
    int previousPartitions = 0;
    for (int n : {1, 10, 50, 200}) {
        Row row;
        row.partitions = n;
        DeskSettings settings;
        SharedLists lists;
        storage_test::SampleSize size;
        size.partitions = n;
        size.weatherTemplates = 3;
        size.noticeTemplates = 3;
        size.iconLayouts = 3;
        size.iconsPerLayout = 30;
        size.syncDirectories = 3;
        storage_test::FillSample(settings, lists, size);

        DeskIni ini(ours);
        row.save = Fastest([&] { ini.saveAll(settings, lists, "", -1); });
        row.load = Fastest([&] {
            DeskSettings loaded;
            SharedLists loadedLists;
            ini.LoadEverything(loaded, loadedLists);
        });
        row.floor = Fastest([&] { ReadAndReplace(ours); });
        const std::string bytes = ReadAll(ours);
        const std::vector<Entry> entries = EntriesOf(bytes);
        row.bytes = bytes.size();
        row.keys = entries.size();

        if (previousNaiveSave > 0) {
            const double scale = static_cast<double>(n) / previousPartitions;
            row.naiveSaveEstimate = previousNaiveSave * scale * scale;
        }
        if (full || row.naiveSaveEstimate <= budget) {
            const double start = Now();
            DeleteFileA(naive.c_str());
            for (const Entry& e : entries)
                WritePrivateProfileStringA(e.section.c_str(), e.key.c_str(), e.value.c_str(), naive.c_str());
            row.naiveSave = Now() - start;
            row.sameBytes = ReadAll(naive) == bytes;
            previousNaiveSave = row.naiveSave;
            previousPartitions = n;
        }
        std::vector<char> buffer(64 * 1024);
        row.naiveLoad = Fastest([&] {
            for (const Entry& e : entries) {
                GetPrivateProfileStringA(e.section.c_str(), e.key.c_str(), "", buffer.data(),
                                         static_cast<DWORD>(buffer.size()), ours.c_str());
                if (e.value != buffer.data())
                    row.sameValues = false;
            }
        });
        rows.push_back(row);
        fprintf(stderr, "%d partitions done\n", n);
    }
    DeleteFileA(ours.c_str());
    DeleteFileA(naive.c_str());
    RemoveDirectoryA(dir.c_str());

    printf("| partitions | file bytes | keys | load (accessor) | load (per key) | ratio | saveAll (accessor) | save (per key) | ratio | load per partition | saveAll per partition |\n");
    printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Row& r : rows) {
        printf("| %d | %u | %u | %s | %s | %s | %s | %s | %s | %.1f us | %.1f us |\n", r.partitions,
               static_cast<unsigned>(r.bytes), static_cast<unsigned>(r.keys), Cell(r.load).c_str(),
               Cell(r.naiveLoad).c_str(), Ratio(r.naiveLoad, r.load).c_str(), Cell(r.save).c_str(),
               Cell(r.naiveSave).c_str(), Ratio(r.naiveSave, r.save).c_str(), r.load * 1e6 / r.partitions,
               r.save * 1e6 / r.partitions);
    }
    printf("\n| partitions | load + saveAll | floor: read once, write, flush and rename once | (load + saveAll) / floor |\n");
    printf("|---:|---:|---:|---:|\n");
    for (const Row& r : rows)
        printf("| %d | %s | %s | %.1fx |\n", r.partitions, Cell(r.load + r.save).c_str(), Cell(r.floor).c_str(),
               (r.load + r.save) / r.floor);
    for (const Row& r : rows) {
        if (r.naiveSave < 0)
            printf("Per-key save at %d partitions skipped: estimated %.0f s for the save, above the %.0f s budget "
                   "(--full runs them).\n",
                   r.partitions, r.naiveSaveEstimate, budget);
        else if (!r.sameBytes || !r.sameValues)
            printf("At %d partitions the per-key way gave %s.\n", r.partitions,
                   !r.sameBytes ? "different file bytes" : "different values");
    }
    return 0;
}
