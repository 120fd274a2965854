#include "updater/FileSwap.h"

#include <windows.h>

#include "system/FileUtils.h"

namespace updater {

namespace {

constexpr DWORD kMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

// What one replacement has done so far, so that it can be undone.
struct Step {
    const Replacement* replacement;
    bool hadOld = false; // the target existed and was moved to its backup
    bool placed = false; // the fresh file is the target now
};

std::string BackupOf(const std::string& target)
{
    return target + kBackupSuffix;
}

bool Flush(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(file) != FALSE;
    CloseHandle(file);
    return flushed;
}

// Puts one target back as it was before its step; false when its old file stays a backup.
bool Undo(const Step& step)
{
    const std::string& target = step.replacement->target;
    if (step.hadOld)
        return MoveFileExA(BackupOf(target).c_str(), target.c_str(), kMoveFlags) != FALSE;
    if (step.placed)
        DeleteFileA(target.c_str());
    return true;
}

} // namespace

SwapResult ReplaceFiles(const std::vector<Replacement>& replacements, std::string& failedTarget)
{
    std::vector<Step> steps;
    bool failed = false;
    for (const Replacement& replacement : replacements) {
        Step step{&replacement};
        if (!Flush(replacement.fresh)) {
            failed = true;
        } else if (sys::FileExists(replacement.target)) {
            step.hadOld = MoveFileExA(replacement.target.c_str(), BackupOf(replacement.target).c_str(),
                                      kMoveFlags) != FALSE;
            failed = !step.hadOld;
        }
        if (!failed) {
            step.placed = MoveFileExA(replacement.fresh.c_str(), replacement.target.c_str(), kMoveFlags) != FALSE;
            failed = !step.placed;
        }
        steps.push_back(step);
        if (failed) {
            failedTarget = replacement.target;
            break;
        }
    }

    if (!failed) {
        for (const Step& step : steps) {
            if (step.hadOld)
                DeleteFileA(BackupOf(step.replacement->target).c_str());
        }
        return SwapResult::kReplaced;
    }
    SwapResult result = SwapResult::kRestored;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!Undo(*step)) {
            result = SwapResult::kUnrestored;
            failedTarget = step->replacement->target;
        }
    }
    for (const Replacement& replacement : replacements)
        DeleteFileA(replacement.fresh.c_str());
    return result;
}

} // namespace updater
