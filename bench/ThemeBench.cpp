// Theme package export and import of a partition that names 200 pictures, 50 MB in all.
//
//   theme_bench.exe make <dir>           lays out <dir>\A, a program directory with the pictures
//   theme_bench.exe run <dir> <repeats>  exports A's partition and imports it into <dir>\B,
//                                        printing the best time of each in seconds
//
// scripts/theme-bench.sh runs it beside Info-ZIP's zip -6 -r and unzip on the same files.
#include "Clock.h"
#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "system/FileUtils.h"
#include "storage/DeskIni.h"
#include "themes/ThemeExport.h"
#include "themes/ThemeImport.h"
#include "themes/ThemePictures.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::Now;

constexpr int kIllustrations = 190; // with the wallpaper, the base picture and 8 backgrounds: 200
constexpr size_t kTotalBytes = 50u << 20;

// The settings and lists travel together because saveAll and ImportPackage take both.
struct Desk {
    storage::DeskSettings settings;
    storage::SharedLists lists;
};

// Appends one partition, so the Desk must come in empty: the callers take partitions[0] as the one
// filled here. Make and Run both build it this way, which is how the names Run exports match the
// files Make wrote; Run does not read A's desk.ini back.
void MakeDesk(Desk& desk)
{
    desk.settings.table.partitions.push_back(storage::NewDesktopConfig(sys::SystemFacts()));
    storage::DesktopConfig& c = *desk.settings.table.partitions.back();
    c.wallpaper.randomWallpaper = false;
    c.wallpaper.fixedWallpaper = "风景.jpg";
    c.icons.baseImageEffect = true;
    c.icons.baseImage = "底图.png";
    c.illustration.enabled = true;
    std::vector<std::string> entries;
    for (int i = 0; i < kIllustrations; ++i)
        entries.push_back(text::Format("插图%03d.png_%d_%d", i, i, -i));
    c.illustration.content = text::JoinText(entries, '|');
    c.nameBar.titleBackground = "标题";
    c.nameBar.bodyBackground = "正文";
    c.weather.weatherBackground = "天气";
    c.weather.calendarBackground = "日历";
    c.notice.titleBackground = "公告标题";
    c.notice.bodyBackground = "公告正文";
    c.notice.divider = "分割线";
    c.slogan.background = "标语";
}

// The program directory and the desk.ini path are process-wide and must change together, or
// settings would be saved beside another directory's pictures. Only the last level of `dir` is
// created, so its parent must exist; a directory already there is kept.
void UseProgramDir(const std::string& dir)
{
    CreateDirectoryA(dir.c_str(), nullptr);
    program::SetProgramDirForTesting(dir);
    storage::TheDeskIni().SetPath(dir + "\\desk.ini");
}

void CreateFolders(const std::string& root, const std::string& relative)
{
    std::string path = root;
    std::vector<std::string> parts = text::SplitText(relative, '\\');
    // The last part is the file name: for "x\y\p.png" only x and then x\y are made under the root,
    // each parent before its child.
    parts.pop_back();
    for (const std::string& part : parts) {
        path += "\\" + part;
        CreateDirectoryA(path.c_str(), nullptr);
    }
}

// Pictures do not deflate: noise, of sizes around the mean.
void WritePicture(const std::string& path, size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    // Unsigned arithmetic wraps, so a seed gives the same bytes on every run; the + 1 keeps seed 0
    // from starting at 0.
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        // Bits 23 to 30 are kept, as the low bits of such a generator repeat after short periods.
        c = static_cast<char>(state >> 23);
    }
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
}

int Make(const std::string& dir)
{
    const std::string a = dir + "\\A";
    UseProgramDir(a);
    Desk desk;
    MakeDesk(desk);
    if (!storage::TheDeskIni().saveAll(desk.settings, desk.lists, "", -1))
        return 1;
    const std::vector<std::string> pictures = themes::ThemePictures(*desk.settings.table.partitions[0]);
    const size_t mean = kTotalBytes / pictures.size();
    size_t total = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Sizes run from half the mean to just under one and a half times it, and the last picture
        // takes what is left, so the sum is exactly kTotalBytes. With 200 pictures the mean is
        // 262,144: the first gets 131,072, the second 138,991, the last 94,533. The subtraction is
        // unsigned, so the earlier sizes must stay below the total.
        const size_t size = i + 1 == pictures.size() ? kTotalBytes - total : mean / 2 + (i * 7919) % mean;
        CreateFolders(a, pictures[i]);
        WritePicture(a + "\\" + pictures[i], size, static_cast<unsigned>(i));
        total += size;
    }
    CreateDirectoryA((a + "\\Packet").c_str(), nullptr);
    std::printf("%zu pictures, %zu bytes\n", pictures.size(), total);
    return 0;
}

// The configuration window's part in an export: the partition written to the manifest.
class SavingHost : public themes::ThemeHost {
public:
    explicit SavingHost(Desk& desk) : desk_(desk) {}
    bool SaveSettingsTo(const std::string& path) override
    {
        return storage::TheDeskIni().saveAll(desk_.settings, desk_.lists, path, 0);
    }
    void ReloadPages() override {}

private:
    // Not owned: the Desk must outlive the host.
    Desk& desk_;
};

// Needs the pictures that Make laid out in A. Each round exports and then imports that same
// package; the first failure ends the run with 1.
int Run(const std::string& dir, int repeats)
{
    Desk source;
    MakeDesk(source);
    SavingHost host(source);
    const std::string package = dir + "\\bench.lyp";
    // Larger than any real time, so the first round replaces it. The best is kept because other
    // work on the machine only adds time.
    double exportBest = 1e9, importBest = 1e9;
    for (int r = 0; r < repeats; ++r) {
        // The previous round's import left B as the program directory.
        UseProgramDir(dir + "\\A");
        DeleteFileA(package.c_str());
        double start = Now();
        if (!themes::WritePackage(host, *source.settings.table.partitions[0], package))
            return 1;
        exportBest = std::min(exportBest, Now() - start);

        // B is emptied before each import, outside the timing, so that no round finds the pictures
        // of the one before.
        sys::DeleteTree(dir + "\\B");
        UseProgramDir(dir + "\\B");
        Desk target;
        MakeDesk(target);
        // The target starts without illustrations, unlike the exported partition, and is saved to
        // B's desk.ini before the clock starts.
        target.settings.table.partitions[0]->illustration.content.clear();
        storage::TheDeskIni().saveAll(target.settings, target.lists, "", -1);
        start = Now();
        if (themes::ImportPackage(package, target.settings, target.lists, 0).status != themes::ImportStatus::kDone)
            return 1;
        importBest = std::min(importBest, Now() - start);
    }
    std::printf("export %.3f\nimport %.3f\n", exportBest, importBest);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a directory the mode stays empty and falls through to the usage text and exit code
    // 2.
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "make")
        return Make(argv[2]);
    if (mode == "run")
        return Run(argv[2], argc > 3 ? std::atoi(argv[3]) : 3);
    std::fprintf(stderr, "usage: theme_bench make|run <dir> [repeats]\n");
    return 2;
}
