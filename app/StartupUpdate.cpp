#include "app/StartupUpdate.h"

#include <windows.h>

#include <string>

#include "program/ProgramFiles.h"
#include "program/Caption.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "framework/Trace.h"
#include "system/FileUtils.h"

namespace app {

namespace {

constexpr char kUpdateQuestion[] = "检查到澜岳桌面有新的版本，是否需要更新？";
constexpr char kUpdaterMissing[] = "文件丢失，请到澜岳桌面官网下载最新版本？";

// Starts the updater with the command line it expects: its path (not quoted), one space,
// the addresses joined by "|". The path is also the application name, so that a program
// directory with blanks cannot make the system start another program.
void StartUpdater(const std::string& updaterPath, const std::vector<std::string>& addresses)
{
    std::string commandLine = updaterPath + " " + text::JoinText(addresses, '|');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(updaterPath.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

} // namespace

StartupUpdate::StartupUpdate() : check_(program::ProductFiles()) {}

StartupUpdateResult StartupUpdate::Finish()
{
    const update::FilesToRenew renew = check_.Result();
    if (renew.names.empty())
        return StartupUpdateResult::kNothingToUpdate;
    if (fw::ShowMessageBox(nullptr, kUpdateQuestion, program::kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return StartupUpdateResult::kDeclined;
    accepted_ = renew.addresses;
    return StartupUpdateResult::kEndProcess;
}

StartupUpdateResult StartupUpdate::HandOver()
{
    return HandOverToUpdater(accepted_);
}

StartupUpdateResult HandOverToUpdater(const std::vector<std::string>& addresses)
{
    const std::string updateDir = program::ProgramPath(program::names::kUpdateDir);
    if (!sys::IsDirectory(updateDir))
        sys::CreateDir(updateDir);
    const std::string updater = program::ProgramPath(program::names::kUpdaterExe);
    fw::Trace("%s\n", updater.c_str());
    if (!sys::FileExists(updater)) {
        fw::ShowMessageBox(nullptr, kUpdaterMissing, program::kCaption, MB_OK | MB_ICONWARNING);
        return StartupUpdateResult::kEndProcess;
    }
    const std::string copy = updateDir + program::names::kUpdaterCopy;
    CopyFileA(updater.c_str(), copy.c_str(), FALSE);
    StartUpdater(copy, addresses);
    return StartupUpdateResult::kEndProcess;
}

} // namespace app
