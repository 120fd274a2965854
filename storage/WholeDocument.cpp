#include "storage/WholeDocument.h"

#include "storage/GlobalSections.h"
#include "storage/IconLayouts.h"
#include "storage/PartitionTableSections.h"
#include "storage/TemplateStore.h"

namespace storage {

void ReadWholeConfiguration(const ini::IniDocument& doc, DeskSettings& settings, SharedLists& lists,
                            const sys::SystemFacts& facts)
{
    settings.table = PartitionTable();
    lists = SharedLists();
    ReadGlobalSettings(doc, settings.global);
    ReadPartitionTable(doc, settings.table, facts);
    ReadWeatherTemplates(doc, lists.weatherTemplates);
    ReadNoticeTemplates(doc, lists.noticeTemplates);
    ReadSyncDirectories(doc, lists.syncDirectories);
    ReadIconLayouts(doc, lists.iconLayouts);
}

ini::IniDocument WholeConfigurationDocument(const DeskSettings& settings, const SharedLists& lists,
                                            const sys::SystemFacts& facts, int exportIndex)
{
    const bool exporting = exportIndex >= 0;
    // A new document in place of emptying the file: sections of deleted or renamed
    // partitions and templates disappear.
    ini::IniDocument doc;
    if (!exporting)
        WriteGlobalSettings(doc, settings.global);
    if (settings.table.partitions.empty()) {
        PartitionTable table;
        table.autoPartition = settings.table.autoPartition;
        table.partitions.push_back(NewDesktopConfig(facts));
        WritePartitionTable(doc, table, exportIndex);
    } else {
        WritePartitionTable(doc, settings.table, exportIndex);
    }
    WriteWeatherTemplates(doc, lists.weatherTemplates);
    WriteNoticeTemplates(doc, lists.noticeTemplates);
    if (!exporting) {
        WriteIconLayouts(doc, lists.iconLayouts);
        WriteSyncDirectories(doc, lists.syncDirectories);
    }
    return doc;
}

} // namespace storage
