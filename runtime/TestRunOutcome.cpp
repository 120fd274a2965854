#include "runtime/TestRunOutcome.h"

#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "program/Caption.h"
#include "runtime/DeskRuntime.h"

#include <deque>

namespace runtime {

namespace {

const char kApplied[] = "已在本机应用分区“%s”的配置，壁纸已写入：%s";
const char kNoWallpaper[] = "已在本机应用分区“%s”的配置，但没有写入壁纸。";

FILETIME LastWrite(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return {};
    return data.ftLastWriteTime;
}

struct SaidRun {
    HWND owner;
    std::string partition;
    WallpaperMark before;
};

// Runs end in the order they were started; only this thread starts them.
std::deque<SaidRun>& SaidRuns()
{
    static std::deque<SaidRun> runs;
    return runs;
}

} // namespace

WallpaperMark MarkWallpaper()
{
    char path[MAX_PATH] = "";
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, sizeof path, path, 0);
    return {path, LastWrite(path)};
}

std::string TestRunOutcome(const std::string& partition, const WallpaperMark& before)
{
    const WallpaperMark after = MarkWallpaper();
    // A wallpaper whose file is not there (or none) was not written by the run.
    const bool exists = after.written.dwLowDateTime != 0 || after.written.dwHighDateTime != 0;
    const bool written =
        exists && (after.path != before.path || CompareFileTime(&after.written, &before.written) != 0);
    return written ? text::Format(kApplied, partition.c_str(), after.path.c_str())
                   : text::Format(kNoWallpaper, partition.c_str());
}

void SayTestRunOutcome(HWND owner, const std::string& partition, const WallpaperMark& before)
{
    fw::ShowMessageBox(owner, TestRunOutcome(partition, before), program::kCaption, MB_OK | MB_ICONINFORMATION);
}

bool StartSaidRun(HWND owner, const std::string& partition)
{
    // The runs of a window that went away end unheard.
    std::deque<SaidRun>& runs = SaidRuns();
    for (auto run = runs.begin(); run != runs.end();)
        run = IsWindow(run->owner) ? run + 1 : runs.erase(run);
    runs.push_back({owner, partition, MarkWallpaper()});
    if (StartRunDesk(owner, partition))
        return true;
    SaidRuns().pop_back();
    return false;
}

void SayRunEnded(HWND owner, bool called)
{
    std::deque<SaidRun>& runs = SaidRuns();
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        if (run->owner != owner)
            continue;
        const SaidRun ended = *run;
        runs.erase(run);
        if (called)
            SayTestRunOutcome(owner, ended.partition, ended.before);
        return;
    }
}

} // namespace runtime
