#include "storage/DeskIni.h"

#include "ini/IniFile.h"
#include "storage/PartitionTableSections.h"
#include "storage/TemplateStore.h"
#include "storage/WholeDocument.h"

#include <exception>

namespace storage {

bool DeskIni::LoadEverything(DeskSettings& settings, SharedLists& lists)
{
    try {
        ReadWholeConfiguration(ini::LoadIniFile(path_), settings, lists, facts_);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PendingWriteBack::Write()
{
    if (!session_)
        return false;
    try {
        const bool written = session_->Commit();
        session_.reset();
        return written;
    } catch (const std::exception&) {
        session_.reset();
        return false;
    }
}

bool DeskIni::LoadAndNormalise(DeskSettings& settings, SharedLists& lists)
{
    return BeginLoadAndNormalise(settings, lists).Write();
}

PendingWriteBack DeskIni::BeginLoadAndNormalise(DeskSettings& settings, SharedLists& lists)
{
    try {
        ini::IniSession session(path_);
        ini::IniDocument& doc = session.Document();
        ReadWholeConfiguration(doc, settings, lists, facts_);

        PartitionTable& table = settings.table;
        if (table.partitions.empty()) {
            auto record = NewDesktopConfig(facts_);
            record->remark = kSingleMachineRemark;
            table.partitions.push_back(std::move(record));
            table.autoPartition = false;
        }
        if (lists.weatherTemplates.empty()) {
            lists.weatherTemplates.push_back(NewWeatherTemplate());
            for (auto& p : table.partitions)
                p->weather.templateGuid = lists.weatherTemplates.back().guid;
            WriteWeatherTemplates(doc, lists.weatherTemplates);
        }
        if (lists.noticeTemplates.empty()) {
            lists.noticeTemplates.push_back(NewNoticeTemplate());
            for (auto& p : table.partitions)
                p->notice.templateGuid = lists.noticeTemplates.back().guid;
            WriteNoticeTemplates(doc, lists.noticeTemplates);
        }
        WriteGlobalSettings(doc, settings.global);
        WritePartitionTable(doc, table, -1);
        return PendingWriteBack(std::move(session));
    } catch (const std::exception&) {
        return PendingWriteBack();
    }
}

} // namespace storage
