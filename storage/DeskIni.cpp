#include "storage/DeskIni.h"

#include "ini/IniFile.h"
#include "storage/IconLayouts.h"
#include "storage/PartitionTableSections.h"
#include "storage/RecordSections.h"

#include <exception>

namespace storage {

namespace {

// Runs `change` on the file's document and writes the file once; a failure of either
// reports false.
template <typename Change>
bool Edit(const std::string& path, Change change)
{
    try {
        ini::IniSession session(path);
        change(session.Document());
        return session.Commit();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

DeskIni& TheDeskIni()
{
    static DeskIni accessor;
    return accessor;
}

int DeskIni::LoadPartitions(PartitionTable& table)
{
    try {
        return ReadPartitionTable(ini::LoadIniFile(path_), table, facts_);
    } catch (const std::exception&) {
        return static_cast<int>(table.partitions.size());
    }
}

bool DeskIni::SaveGlobalValues(const GlobalSettings& values)
{
    return Edit(path_, [&](ini::IniDocument& doc) { WriteGlobalSettings(doc, values); });
}

bool DeskIni::SavePartitionTable(const PartitionTable& table)
{
    return Edit(path_, [&](ini::IniDocument& doc) { WritePartitionTable(doc, table, -1); });
}

bool DeskIni::writeRecordSections(const DesktopConfig& record, bool single)
{
    return Edit(path_, [&](ini::IniDocument& doc) { storage::writeRecordSections(doc, record, single); });
}

bool DeskIni::WriteSyncDirectories(const SyncDirectoryList& list)
{
    return Edit(path_, [&](ini::IniDocument& doc) { storage::WriteSyncDirectories(doc, list); });
}

} // namespace storage
