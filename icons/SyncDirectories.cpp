#include "icons/SyncDirectories.h"

#include <algorithm>

#include "program/ProgramFiles.h"
#include "system/DesktopFolder.h"
#include "system/FileNames.h"
#include "system/FileUtils.h"
#include "storage/DeskIni.h"

namespace icons {

std::string SyncDirectoryBase()
{
    return program::ProgramPath(program::names::kSyncDesktopDir) + "\\";
}

bool FillSyncDirectory(const std::string& name)
{
    if (!sys::IsPlainName(name))
        return false;
    const std::string base = SyncDirectoryBase();
    if (!sys::IsDirectory(base))
        sys::CreateDir(base);
    const std::string target = base + name;
    // Without a desktop folder there is nothing to copy; an empty source would name the
    // root of the drive.
    const std::string desktop = sys::UserDesktopFolder();
    if (desktop.empty())
        return false;
    // A directory that could not be wholly cleared (a link inside it stays) gets nothing
    // copied into it: a copy onto a link's name would write to what the link points at.
    if (sys::IsDirectory(target) && !sys::DeleteTree(target))
        return false;
    sys::CreateDir(target);
    return sys::CopyTree(desktop, target);
}

bool AddSyncDirectory(const std::string& name, storage::SyncDirectoryList& list)
{
    if (!FillSyncDirectory(name))
        return false;
    list.push_back(name);
    if (!storage::TheDeskIni().WriteSyncDirectories(list)) {
        list.pop_back();
        return false;
    }
    return true;
}

bool RemoveSyncDirectory(const std::string& name, storage::SyncDirectoryList& list)
{
    if (!sys::IsPlainName(name))
        return false;
    const std::string dir = SyncDirectoryBase() + name;
    if (sys::IsDirectory(dir) && !sys::DeleteTree(dir))
        return false;
    auto entry = std::find(list.begin(), list.end(), name);
    if (entry != list.end())
        list.erase(entry);
    return true;
}

} // namespace icons
