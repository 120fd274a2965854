#pragma once
// The desk.ini accessor: the one object through which the program reads and writes its
// configuration file. Each operation reads the file once, works in memory and writes the
// file at most once at its end, with the private-profile functions' semantics and format.
#include "ini/IniFile.h"
#include "storage/DeskSettings.h"
#include "storage/GlobalSections.h"
#include "storage/SharedLists.h"

#include <functional>
#include <optional>
#include <string>

namespace storage {

// What the configuration window does after an import: show the record's new settings on
// its pages and offer a test run. `saved` tells whether desk.ini was written.
using ImportFollowUp = std::function<void(const DesktopConfig& partition, bool saved)>;

// The main window's load with its write-back held back: the records are filled when it is
// made, and desk.ini is untouched until Write().
class PendingWriteBack {
public:
    // A load whose reading failed; Write() then reports the failure.
    PendingWriteBack() = default;
    explicit PendingWriteBack(ini::IniSession session) : session_(std::move(session)) {}
    // Writes the file back in normal form, once; false when reading or writing failed.
    bool Write();

private:
    std::optional<ini::IniSession> session_;
};

class DeskIni {
public:
    DeskIni() = default;
    explicit DeskIni(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    // What the defaults of new records depend on; the owner asks the running system.
    const sys::SystemFacts& Facts() const { return facts_; }
    void SetSystemFacts(const sys::SystemFacts& facts) { facts_ = facts; }

    // The partition list with every partition's display sections, appended to the table;
    // the size of the list afterwards, 0 when the file lists none.
    int LoadPartitions(PartitionTable& table);
    // The main window's "保存": the four values of "全局配置"; the partitions stay as the
    // file has them.
    bool SaveGlobalValues(const GlobalSettings& values);
    // "智能分区" (the switch and the list) and every partition's display sections.
    bool SavePartitionTable(const PartitionTable& table);
    // The display sections of one record, written into the file as it stands.
    bool writeRecordSections(const DesktopConfig& record, bool single);
    bool WriteSyncDirectories(const SyncDirectoryList& list);

    // Everything the file holds, in place of what the records and lists held before.
    bool LoadEverything(DeskSettings& settings, SharedLists& lists);
    // The main window's load: everything is loaded; a file without partitions gets one
    // default partition, one without weather or notice templates a default template that
    // every partition then names; the file is written back in normal form.
    bool LoadAndNormalise(DeskSettings& settings, SharedLists& lists);
    // The same load, its write-back left to the caller.
    PendingWriteBack BeginLoadAndNormalise(DeskSettings& settings, SharedLists& lists);

    // Writes the whole configuration as a new file that replaces the old one in one step.
    // With an export path, writes only the partition at `index` and the templates to that
    // file (no global values, no other-functions sections, no icon layouts or sync
    // directories) and leaves desk.ini alone.
    bool saveAll(const DeskSettings& settings, const SharedLists& lists, const std::string& exportPath,
                 int index);
    // Loads the first partition of `file` (a theme manifest) into the partition at `index`:
    // its display settings except the other functions, and its weather and notice
    // templates in place of those with the same guid; then saves all and calls
    // `followUp`. A file without partitions changes nothing and returns false.
    bool importConfiguration(const std::string& file, int index, DeskSettings& settings, SharedLists& lists,
                             const ImportFollowUp& followUp);

private:
    std::string path_;
    sys::SystemFacts facts_;
};

// The program's accessor; the main window points it at desk.ini when it opens.
DeskIni& TheDeskIni();

} // namespace storage
