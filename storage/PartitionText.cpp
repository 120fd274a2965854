#include "storage/PartitionText.h"

#include "framework/Trace.h"
#include "ini/IniDocument.h"
#include "storage/GlobalSections.h"
#include "storage/PartitionTableSections.h"
#include "storage/TemplateStore.h"

namespace storage {

std::string PartitionAsText(const GlobalSettings& global, const DesktopConfig& partition, const SharedLists& lists)
{
    const fw::QuietTraces quiet; // no save: the writers' traces would say there was one
    PartitionTable table;
    table.partitions.push_back(std::make_unique<DesktopConfig>(partition));
    ini::IniDocument doc;
    WriteGlobalSettings(doc, global);
    WritePartitionTable(doc, table, -1);
    WriteWeatherTemplates(doc, lists.weatherTemplates);
    WriteNoticeTemplates(doc, lists.noticeTemplates);
    return doc.ToBytes();
}

bool PartitionFromText(const std::string& text, GlobalSettings& global, DesktopConfig& partition, SharedLists& lists)
{
    const fw::QuietTraces quiet; // no load of desk.ini either
    const ini::IniDocument doc = ini::IniDocument::FromBytes(text);
    PartitionTable table;
    // The facts only give new records their defaults; every partition here comes from the text.
    if (ReadPartitionTable(doc, table, sys::SystemFacts()) == 0 || table.partitions.empty())
        return false;
    ReadGlobalSettings(doc, global);
    lists = SharedLists();
    ReadWeatherTemplates(doc, lists.weatherTemplates);
    ReadNoticeTemplates(doc, lists.noticeTemplates);
    partition = *table.partitions.front();
    return true;
}

} // namespace storage
