#include "updater/FileSwap.h"

#include <windows.h>

#include "framework/Text.h"
#include "system/FileDigest.h"
#include "system/FileUtils.h"
#include "update/RenewalJournal.h"

namespace updater {

namespace {

using update::JournalEntry;

constexpr DWORD kMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

StepObserver& Observer()
{
    static StepObserver observer;
    return observer;
}

void StepDone(const std::string& step)
{
    if (Observer())
        Observer()(step);
}

std::string TargetOf(const std::string& programDir, const JournalEntry& entry)
{
    return programDir + entry.name;
}

std::string FreshOf(const std::string& programDir, const JournalEntry& entry)
{
    return TargetOf(programDir, entry) + update::kFreshSuffix;
}

std::string BackupOf(const std::string& programDir, const JournalEntry& entry)
{
    return TargetOf(programDir, entry) + update::kBackupSuffix;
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

// Removes what the renewal put beside the files, the record last: while the record exists
// a later run can still tell what to do.
bool CleanUp(const std::string& programDir, const std::vector<JournalEntry>& entries)
{
    for (const JournalEntry& entry : entries) {
        DeleteFileA(FreshOf(programDir, entry).c_str());
        DeleteFileA(BackupOf(programDir, entry).c_str());
    }
    return update::RemoveRenewalJournal(programDir);
}

// The name to report when the record could not be removed.
std::string FirstName(const std::vector<JournalEntry>& entries)
{
    return entries.empty() ? std::string() : entries.front().name;
}

// Puts the old contents back. A file whose fresh file is gone has been moved into place,
// and every backup was made before the first move, so such a file has its whole backup
// until that backup is moved back over it. The record says first that the renewal is being
// undone, so that a run ended here is undone, not completed, by the next one; each file
// is undone at most once.
SwapResult RollBack(const std::string& programDir, const std::vector<JournalEntry>& entries,
                    std::string& failedName)
{
    if (!update::WriteRenewalJournal(programDir, {entries, true})) {
        failedName = FirstName(entries);
        return SwapResult::kUnrestored;
    }
    SwapResult result = SwapResult::kRestored;
    size_t undone = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (sys::FileExists(FreshOf(programDir, *entry)))
            continue;
        const std::string target = TargetOf(programDir, *entry);
        const std::string backup = BackupOf(programDir, *entry);
        bool restored = true;
        if (!entry->hadOld)
            restored = DeleteFileA(target.c_str()) || !sys::FileExists(target);
        else if (sys::FileExists(backup))
            restored = MoveFileExA(backup.c_str(), target.c_str(), kMoveFlags) != FALSE;
        if (!restored) {
            result = SwapResult::kUnrestored;
            failedName = entry->name;
            continue;
        }
        StepDone("undo " + std::to_string(++undone));
    }
    if (result == SwapResult::kRestored && !CleanUp(programDir, entries)) {
        result = SwapResult::kUnrestored;
        failedName = FirstName(entries);
    }
    return result;
}

// Copies every file that existed to its backup; `report` names the steps.
bool MakeBackups(const std::string& programDir, const std::vector<JournalEntry>& entries, bool report,
                 std::string& failedName)
{
    size_t backups = 0;
    for (const JournalEntry& entry : entries) {
        if (!entry.hadOld)
            continue;
        const std::string backup = BackupOf(programDir, entry);
        if (!CopyFileA(TargetOf(programDir, entry).c_str(), backup.c_str(), FALSE) || !Flush(backup)) {
            failedName = entry.name;
            return false;
        }
        if (report)
            StepDone("backup " + std::to_string(++backups));
    }
    return true;
}

// Moves each fresh file that is still there over its file, in one step each.
bool MoveIntoPlace(const std::string& programDir, const std::vector<JournalEntry>& entries, bool report,
                   std::string& failedName)
{
    size_t moves = 0;
    for (const JournalEntry& entry : entries) {
        const std::string fresh = FreshOf(programDir, entry);
        if (!sys::FileExists(fresh))
            continue;
        if (!MoveFileExA(fresh.c_str(), TargetOf(programDir, entry).c_str(), kMoveFlags)) {
            failedName = entry.name;
            return false;
        }
        if (report)
            StepDone("move " + std::to_string(++moves));
    }
    return true;
}

SwapResult CleanUpAfterRenewal(const std::string& programDir, const std::vector<JournalEntry>& entries,
                               std::string& failedName)
{
    if (CleanUp(programDir, entries))
        return SwapResult::kReplaced;
    failedName = FirstName(entries);
    return SwapResult::kUnrestored;
}

} // namespace

SwapResult ReplaceFiles(const std::string& programDir, const std::vector<std::string>& names,
                        std::string& failedName)
{
    std::vector<JournalEntry> entries;
    for (const std::string& name : names) {
        JournalEntry entry;
        entry.name = name;
        entry.hadOld = sys::FileExists(TargetOf(programDir, entry));
        if (!Flush(FreshOf(programDir, entry)) || !sys::FileSha256(FreshOf(programDir, entry), entry.sha256)) {
            failedName = name;
            for (const std::string& fresh : names)
                DeleteFileA((programDir + fresh + update::kFreshSuffix).c_str());
            return SwapResult::kRestored;
        }
        entries.push_back(entry);
    }
    if (!update::WriteRenewalJournal(programDir, {entries, false})) {
        failedName = FirstName(entries);
        CleanUp(programDir, entries);
        return SwapResult::kRestored;
    }
    StepDone("journal");
    if (!MakeBackups(programDir, entries, true, failedName) || !MoveIntoPlace(programDir, entries, true, failedName))
        return RollBack(programDir, entries, failedName);
    StepDone("clean-up");
    return CleanUpAfterRenewal(programDir, entries, failedName);
}

SwapResult FinishRenewal(const std::string& programDir, std::string& failedName)
{
    const update::RenewalJournal journal = update::ReadRenewalJournal(programDir);
    const std::vector<JournalEntry>& entries = journal.files;
    if (journal.undoing)
        return RollBack(programDir, entries, failedName);
    bool noneMoved = true;
    for (const JournalEntry& entry : entries) {
        const std::string fresh = FreshOf(programDir, entry);
        std::string digest;
        if (!sys::FileExists(fresh)) {
            noneMoved = false;
        } else if (!sys::FileSha256(fresh, digest) || !text::EqualsIgnoreCase(digest, entry.sha256)) {
            failedName = entry.name;
            return RollBack(programDir, entries, failedName);
        }
    }
    // Ended before its first move, the renewal may not have made every backup yet; after
    // it, every backup is whole.
    if ((noneMoved && !MakeBackups(programDir, entries, false, failedName)) ||
        !MoveIntoPlace(programDir, entries, false, failedName))
        return RollBack(programDir, entries, failedName);
    return CleanUpAfterRenewal(programDir, entries, failedName);
}

void SetStepObserverForTesting(StepObserver observer)
{
    Observer() = std::move(observer);
}

} // namespace updater
