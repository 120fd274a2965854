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

std::string DeskIni::ReadGlobal(GlobalKey key) const
{
    return ReadGlobalValue(ini::LoadIniFile(path_), key);
}

bool DeskIni::WriteGlobal(GlobalKey key, const std::string& value)
{
    return Edit(path_, [&](ini::IniDocument& doc) { WriteGlobalValue(doc, key, value); });
}

bool DeskIni::LoadAll(DeskSettings& settings)
{
    try {
        const ini::IniDocument doc = ini::LoadIniFile(path_);
        ReadGlobalSettings(doc, settings.global);
        ReadPartitionTable(doc, settings.table, facts_);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int DeskIni::LoadPartitions(PartitionTable& table)
{
    try {
        return ReadPartitionTable(ini::LoadIniFile(path_), table, facts_);
    } catch (const std::exception&) {
        return static_cast<int>(table.partitions.size());
    }
}

bool DeskIni::SavePartitions(const DeskSettings& settings, int index)
{
    return Edit(path_, [&](ini::IniDocument& doc) { WritePartitionTable(doc, settings.table, index); });
}

bool DeskIni::SaveSettings(const GlobalSettings& values, const DeskSettings& settings, bool partitionsOnly,
                           int index, int savePartitions)
{
    return Edit(path_, [&](ini::IniDocument& doc) {
        int range = index;
        if (!partitionsOnly) {
            WriteGlobalSettings(doc, values);
            range = -1;
        }
        if (savePartitions == 1)
            WritePartitionTable(doc, settings.table, range);
    });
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
