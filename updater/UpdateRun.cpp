#include "updater/UpdateRun.h"

#include "program/Caption.h"
#include "program/DeskExeEnd.h"
#include "program/ProgramFiles.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "framework/Trace.h"
#include "ini/IniFile.h"
#include "update/RenewalJournal.h"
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

// A running program's file cannot be replaced on Windows: a desk.exe that watches desk.ini
// is asked to end first.
void EndWatchingDeskExe(const std::string& programDir)
{
    program::EndWatchingDeskExe(programDir + program::names::kDeskExe, kProgramEndTimeoutMs);
}

// Completes a renewal that an earlier run was ended in, then starts the program: its files
// are then all old or all new again.
UpdateResult CompleteUnfinishedRenewal(const std::string& programDir)
{
    EndWatchingDeskExe(programDir);
    std::string failed;
    UpdateResult result = UpdateResult::kUpdated;
    switch (FinishRenewal(programDir, failed)) {
    case SwapResult::kReplaced:
        fw::Trace("finished the unfinished renewal\n");
        break;
    case SwapResult::kRestored:
        result = Report(UpdateResult::kNotUpdated, text::Format(texts::kReplaceFailed, failed.c_str()));
        break;
    case SwapResult::kUnrestored:
        return Report(UpdateResult::kFailed, text::Format(texts::kRestoreFailed, failed.c_str()));
    }
    if (!StartProgram(programDir))
        return Report(UpdateResult::kFailed, texts::kRestartFailed);
    return result;
}

} // namespace

UpdateResult RunUpdate(const std::string& programDir, const std::vector<std::string>& addresses)
{
    const bool unfinished = update::RenewalUnfinished(programDir);
    if (addresses.empty() && !unfinished)
        return Report(UpdateResult::kNotUpdated, texts::kNothingToUpdate);
    if (!WaitForStartingProgram(programDir + program::names::kProgramExe, kProgramEndTimeoutMs))
        return Report(UpdateResult::kNotUpdated, texts::kProgramStillRunning);
    if (unfinished)
        return CompleteUnfinishedRenewal(programDir);

    std::vector<FileToRenew> files;
    std::string refused;
    switch (PlanRenewal(ini::LoadIniFile(programDir + program::names::kUpdateIni), addresses, files, refused)) {
    case PlanResult::kPlanned:
        break;
    case PlanResult::kRefused:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kInvalidAddress, refused.c_str()));
    case PlanResult::kShared:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kSharedAddress, refused.c_str()));
    }

    std::string failed;
    switch (DownloadAll(programDir, files, failed)) {
    case FetchResult::kFetched:
        break;
    case FetchResult::kNotDownloaded:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kDownloadFailed, failed.c_str()));
    case FetchResult::kDigestMismatch:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kDigestMismatch, failed.c_str()));
    }

    std::vector<std::string> names;
    bool renewsDeskExe = false;
    for (const FileToRenew& file : files) {
        names.push_back(file.name);
        renewsDeskExe = renewsDeskExe || text::EqualsIgnoreCase(file.name, program::names::kDeskExe);
    }
    if (renewsDeskExe)
        EndWatchingDeskExe(programDir);
    switch (ReplaceFiles(programDir, names, failed)) {
    case SwapResult::kReplaced:
        break;
    case SwapResult::kRestored:
        return Report(UpdateResult::kNotUpdated, text::Format(texts::kReplaceFailed, failed.c_str()));
    case SwapResult::kUnrestored:
        return Report(UpdateResult::kFailed, text::Format(texts::kRestoreFailed, failed.c_str()));
    }
    for (const FileToRenew& file : files)
        fw::Trace("renewed %s from %s\n", file.name.c_str(), file.address.c_str());

    if (!StartProgram(programDir))
        return Report(UpdateResult::kFailed, texts::kRestartFailed);
    return UpdateResult::kUpdated;
}

} // namespace updater
