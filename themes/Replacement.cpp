#include "themes/Replacement.h"

#include <windows.h>

#include "themes/zip/Folders.h"

namespace themes {

Replacement::Replacement(std::string stagedRoot, std::string backupRoot, std::string targetRoot)
    : staged_(std::move(stagedRoot)), backup_(std::move(backupRoot)), target_(std::move(targetRoot))
{
}

bool Replacement::MoveIntoPlace(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        if (!Place(path)) {
            Undo();
            return false;
        }
    }
    return true;
}

bool Replacement::Place(const std::string& path)
{
    const std::string target = target_ + "\\" + path;
    if (!CreateParentFolders(target_, path, &createdFolders_))
        return false;
    const DWORD attributes = GetFileAttributesA(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        // A folder is never replaced by a file.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return false;
        if (!CreateParentFolders(backup_, path) || !MoveFileExA(target.c_str(), (backup_ + "\\" + path).c_str(), 0))
            return false;
    }
    placed_.push_back({path, exists});
    return MoveFileExA((staged_ + "\\" + path).c_str(), target.c_str(), 0) != FALSE;
}

void Replacement::Undo()
{
    for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
        const std::string target = target_ + "\\" + placed->path;
        DeleteFileA(target.c_str());
        if (placed->replaced)
            MoveFileExA((backup_ + "\\" + placed->path).c_str(), target.c_str(), 0);
    }
    placed_.clear();
    for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder)
        RemoveDirectoryA(folder->c_str());
    createdFolders_.clear();
}

} // namespace themes
