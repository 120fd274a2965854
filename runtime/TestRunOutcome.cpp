#include "runtime/TestRunOutcome.h"

#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "program/Caption.h"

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

} // namespace runtime
