#include "updater/UpdateRun.h"

#include <algorithm>

#include "program/Caption.h"
#include "program/ProgramFiles.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "framework/Trace.h"
#include "ini/IniFile.h"
#include "updater/Downloads.h"
#include "updater/FileSwap.h"
#include "updater/ProgramWait.h"
#include "updater/RenewalPlan.h"
#include "updater/UpdaterTexts.h"

namespace updater {

namespace {

UpdateResult Report(UpdateResult result, const std::string& message)
{
    fw::ShowMessageBox(nullptr, message, program::kUpdateCaption, MB_OK | MB_ICONERROR);
    return result;
}

// Starts the program by its full path, in its own directory.
bool StartProgram(const std::string& programDir)
{
    const std::string path = programDir + program::names::kProgramExe;
    std::string commandLine = "\"" + path + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, programDir.c_str(),
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace

UpdateResult RunUpdate(const std::string& programDir, const std::vector<std::string>& addresses)
{
    if (addresses.empty())
        return Report(UpdateResult::kNotUpdated, texts::kNothingToUpdate);
    if (!WaitForStartingProgram(programDir + program::names::kProgramExe, kProgramEndTimeoutMs))
        return Report(UpdateResult::kNotUpdated, texts::kProgramStillRunning);

    std::vector<FileToRenew> files;
    std::string refused;
    if (!PlanRenewal(ini::LoadIniFile(programDir + program::names::kUpdateIni), addresses, files, refused))
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kInvalidAddress, refused.c_str()));

    std::string failed;
    switch (DownloadAll(programDir, files, failed)) {
    case FetchResult::kFetched:
        break;
    case FetchResult::kNotDownloaded:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kDownloadFailed, failed.c_str()));
    case FetchResult::kDigestMismatch:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kDigestMismatch, failed.c_str()));
    }

    std::vector<Replacement> replacements;
    for (const FileToRenew& file : files)
        replacements.push_back({programDir + file.name, programDir + file.name + kFreshSuffix});
    const SwapResult swap = ReplaceFiles(replacements, failed);
    const std::string failedName = failed.substr(std::min(failed.size(), programDir.size()));
    switch (swap) {
    case SwapResult::kReplaced:
        break;
    case SwapResult::kRestored:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kReplaceFailed, failedName.c_str()));
    case SwapResult::kUnrestored:
        return Report(UpdateResult::kFailed, text::Format(texts::kRestoreFailed, failedName.c_str()));
    }
    for (const FileToRenew& file : files)
        fw::Trace("renewed %s from %s\n", file.name.c_str(), file.address.c_str());

    if (!StartProgram(programDir))
        return Report(UpdateResult::kFailed, texts::kRestartFailed);
    return UpdateResult::kUpdated;
}

} // namespace updater
