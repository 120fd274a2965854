#include "program/ProgramFiles.h"

// The fixed names and the product files: texts only, nothing asked of the system.
namespace program {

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

} // namespace program
