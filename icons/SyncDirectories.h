#pragma once
// Sync directories: named copies of the current user's desktop folder under
// 数据\同步桌面\ in the program directory, from which the desktop runtime synchronises the
// client desktops. A name becomes a directory that is deleted with all its contents, so
// every operation refuses a name that is not one plain directory name (sys::IsPlainName)
// and then touches nothing.
#include <string>

#include "storage/IconData.h"

namespace icons {

// The program directory + "数据\同步桌面\".
std::string SyncDirectoryBase();

// Makes the sync directory `name` a copy of the desktop folder, sub-directories
// included: the base is created when missing, an old directory of that name goes with all
// its contents, then the desktop is copied in. False when the old contents could not all
// go (then nothing is copied), the desktop folder is unknown or not every entry was
// copied. Nothing a link points at is ever removed (sys::DeleteTree).
bool FillSyncDirectory(const std::string& name);
// A new sync directory: fills it, appends the name to `list` and writes the list to
// desk.ini at once. False (and the list unchanged) when the directory could not be filled
// or the list not written.
bool AddSyncDirectory(const std::string& name, storage::SyncDirectoryList& list);
// Deletes the directory with all its contents and the first equal name from `list`; the
// list reaches desk.ini with the next whole save. False when the directory was left.
bool RemoveSyncDirectory(const std::string& name, storage::SyncDirectoryList& list);

} // namespace icons
