#pragma once
// The program directory and every fixed name in it. All program-relative paths are
// formed here.
#include <string>
#include <vector>

namespace program {

// The directory of the running executable, ending with a backslash.
std::string GetProgramDir();
// Tests point the program at a scratch directory; an empty text restores the real one.
void SetProgramDirForTesting(const std::string& dir);

// Fixed names, relative to the program directory.
namespace names {
extern const char* const kDeskIni;        // "desk.ini"
extern const char* const kDeskExe;        // "desk.exe"
extern const char* const kDeskDll;        // "desk.dll"
extern const char* const kProgramExe;     // "配置程序.exe"
extern const char* const kUpdaterExe;     // "deskupdate.exe"
extern const char* const kUpdateDir;      // "update"
extern const char* const kUpdaterCopy;    // "\\deskUpdate.exe", appended to the update directory
extern const char* const kUpdateIni;      // "update.ini"
extern const char* const kRenewalJournal; // "update\\renewal.ini", the record of a renewal under way
extern const char* const kLocalUpdateIni; // "deskupdate.ini"
extern const char* const kBackgroundDir;  // "数据\\背景"
extern const char* const kWeatherDir;     // "数据\\天气"
extern const char* const kStickerDir;     // "数据\\贴图"
extern const char* const kIllustrationDir;// "数据\\插图"
extern const char* const kIconEffectDir;  // "数据\\图标效果"
extern const char* const kSyncDesktopDir; // "数据\\同步桌面"
extern const char* const kWallpaperDir;   // "壁纸"
extern const char* const kPacketDir;      // "Packet", where a theme package is put together
extern const char* const kThemeDir;       // "主题", where theme packages are kept
extern const char* const kImportDir;      // "PacketImport", where a theme package is unpacked and checked
} // namespace names

// The product files the start-up update compares, in this order.
std::vector<std::string> ProductFiles();

// GetProgramDir() + name.
std::string ProgramPath(const std::string& name);

} // namespace program
