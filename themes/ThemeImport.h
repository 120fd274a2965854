#pragma once
// "主题导入": a package's pictures into the picture folders and its configuration into
// the partition being configured, all or nothing.
#include <windows.h>

#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"
#include "themes/ThemeHost.h"

#include <string>
#include <vector>

namespace themes {

enum class ImportStatus {
    kDone,
    kNotAPackage,  // not a readable ZIP archive
    kNoManifest,   // no lyzmPacket.ini at the archive's root
    kNoPartition,  // a manifest without any partition
    kTooLarge,
    kEncrypted,
    kDamaged,
    kNameTooLong,  // a picture's path in the program directory would be too long
    kWriteFailed,  // the pictures could not be put in place
    kNotSaved,     // desk.ini could not be written
};

struct ImportResult {
    ImportStatus status = ImportStatus::kDone;
    std::string partition; // kDone: the partition the configuration went into
    int pictures = 0;      // kDone: the pictures put in place
    int skipped = 0;       // entries outside the picture folders, left out
    // Pictures the imported configuration names (relative to the program directory) that
    // are not there after the import.
    std::vector<std::string> missingPictures;
    // kNameTooLong, and kWriteFailed where one file is to blame: that entry's path relative
    // to the program directory.
    std::string entry;
    // kWriteFailed: the system's error code (ERROR_ALREADY_EXISTS for a folder where a
    // picture goes), 0 when unknown.
    unsigned long writeError = 0;
};

// Checks and unpacks `package` into the scratch folder PacketImport of the program
// directory, moves its pictures into place, loads its manifest into the partition at
// `index` (importConfiguration: display settings but the header and other functions,
// and the templates it names) and saves desk.ini. Unless the result is kDone, no
// picture, no record, no list and desk.ini are changed. PacketImport is removed.
ImportResult ImportPackage(const std::string& package, storage::DeskSettings& settings, storage::SharedLists& lists,
                           int index);

// The button: offers to export the current configuration first, asks for the package,
// imports it (ImportPackage), has the host reload its pages, says what it imported, what it
// left out and which pictures are missing (ImportClosingMessage), and offers the test run. A refusal
// says why and that nothing changed. `settings` and `lists` are the ones the host edits
// and saves; `owner` owns the boxes.
void ImportTheme(HWND owner, ThemeHost& host, storage::DeskSettings& settings, storage::SharedLists& lists,
                 int index);

} // namespace themes
