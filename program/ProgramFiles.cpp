#include "program/ProgramFiles.h"

#include <windows.h>

#include "framework/Text.h"

namespace program {

namespace {
std::string& DirOverride()
{
    static std::string dir;
    return dir;
}
} // namespace

std::string GetProgramDir()
{
    if (!DirOverride().empty())
        return DirOverride();
    char path[260];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string dir(path, n);
    // A GBK trail byte can be '\\': find the separator by characters.
    size_t cut = text::FindLast(dir, '\\');
    return cut == std::string::npos ? std::string() : dir.substr(0, cut + 1);
}

void SetProgramDirForTesting(const std::string& dir)
{
    DirOverride() = dir;
    if (!dir.empty() && text::FindLast(dir, '\\') != dir.size() - 1)
        DirOverride() += '\\';
}

namespace names {
const char* const kDeskIni = "desk.ini";
const char* const kDeskExe = "desk.exe";
const char* const kDeskDll = "desk.dll";
const char* const kProgramExe = "配置程序.exe";
const char* const kUpdaterExe = "deskupdate.exe";
const char* const kUpdateDir = "update";
const char* const kUpdaterCopy = "\\deskUpdate.exe";
const char* const kUpdateIni = "update.ini";
const char* const kRenewalJournal = "update\\renewal.ini";
const char* const kLocalUpdateIni = "deskupdate.ini";
const char* const kBackgroundDir = "数据\\背景";
const char* const kWeatherDir = "数据\\天气";
const char* const kStickerDir = "数据\\贴图";
const char* const kIllustrationDir = "数据\\插图";
const char* const kIconEffectDir = "数据\\图标效果";
const char* const kSyncDesktopDir = "数据\\同步桌面";
const char* const kWallpaperDir = "壁纸";
const char* const kPacketDir = "Packet";
const char* const kThemeDir = "主题";
const char* const kImportDir = "PacketImport";
} // namespace names

std::vector<std::string> ProductFiles()
{
    return {names::kDeskExe, names::kDeskDll, names::kProgramExe, names::kUpdaterExe};
}

std::string ProgramPath(const std::string& name)
{
    return GetProgramDir() + name;
}

} // namespace program
