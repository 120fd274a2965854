#include "themes/Replacement.h"

#include <windows.h>

#include "themes/zip/Folders.h"

namespace themes {

Replacement::Replacement(std::string stagedRoot, std::string backupRoot, std::string targetRoot)
    : staged_(std::move(stagedRoot)), backup_(std::move(backupRoot)), target_(std::move(targetRoot))
{
}

bool Replacement::MoveIntoPlace(const std::vector<StagedFile>& files)
{
    for (const StagedFile& file : files) {
        if (!Place(file)) {
            failedPath_ = file.path;
            failedError_ = GetLastError();
            Undo();
            return false;
        }
    }
    return true;
}

// Leaves the system's error code of a failure for MoveIntoPlace.
bool Replacement::Place(const StagedFile& file)
{
    const std::string target = target_ + "\\" + file.path;
    if (!CreateParentFolders(target_, file.path, &createdFolders_))
        return false;
    const DWORD attributes = GetFileAttributesA(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        // A folder is never replaced by a file.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return false;
        }
        if (!MoveFileExA(target.c_str(), (backup_ + "\\" + file.staged).c_str(), 0))
            return false;
    }
    placed_.push_back({file, exists});
    return MoveFileExA((staged_ + "\\" + file.staged).c_str(), target.c_str(), 0) != FALSE;
}

void Replacement::Undo()
{
    for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
        const std::string target = target_ + "\\" + placed->file.path;
        DeleteFileA(target.c_str());
        if (placed->replaced)
            MoveFileExA((backup_ + "\\" + placed->file.staged).c_str(), target.c_str(), 0);
    }
    placed_.clear();
    for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder)
        RemoveDirectoryA(folder->c_str());
    createdFolders_.clear();
}

} // namespace themes
