#include "storage/DeskIni.h"

#include "ini/IniFile.h"
#include "storage/PartitionTableSections.h"
#include "storage/TemplateStore.h"
#include "storage/WholeDocument.h"

#include <algorithm>
#include <exception>

namespace storage {

namespace {

// The imported template the partition names (the first imported one when it names none
// of them) takes the place of the template with that guid.
template <typename List>
void ReplaceTemplate(List& list, const List& imported, const std::string& guid)
{
    if (imported.empty())
        return;
    auto byGuid = [&](const auto& t) { return t.guid == guid; };
    auto chosen = std::find_if(imported.begin(), imported.end(), byGuid);
    if (chosen == imported.end())
        chosen = imported.begin();
    auto existing = std::find_if(list.begin(), list.end(), byGuid);
    if (existing != list.end())
        list.erase(existing);
    list.push_back(*chosen);
}

void CopyImportedSettings(DesktopConfig& target, const DesktopConfig& source)
{
    target.notice = source.notice;
    target.skin = source.skin;
    target.wallpaper = source.wallpaper;
    target.slogan = source.slogan;
    target.sticker = source.sticker;
    target.illustration = source.illustration;
    target.nameBar = source.nameBar;
    target.icons = source.icons;
    target.weather = source.weather;
}

} // namespace

bool DeskIni::saveAll(const DeskSettings& settings, const SharedLists& lists, const std::string& exportPath,
                      int index)
{
    const bool exporting = !exportPath.empty();
    if (exporting && (index < 0 || static_cast<size_t>(index) >= settings.table.partitions.size()))
        return false;
    try {
        return ini::ReplaceIniFile(exporting ? exportPath : path_,
                                   WholeConfigurationDocument(settings, lists, facts_, exporting ? index : -1));
    } catch (const std::exception&) {
        return false;
    }
}

bool DeskIni::importConfiguration(const std::string& file, int index, DeskSettings& settings, SharedLists& lists,
                                  const ImportFollowUp& followUp)
{
    if (index < 0 || static_cast<size_t>(index) >= settings.table.partitions.size())
        return false;
    PartitionTable imported;
    WeatherTemplateList weather;
    NoticeTemplateList notices;
    try {
        const ini::IniDocument doc = ini::LoadIniFile(file);
        ReadPartitionTable(doc, imported, facts_);
        ReadWeatherTemplates(doc, weather);
        ReadNoticeTemplates(doc, notices);
    } catch (const std::exception&) {
        return false;
    }
    if (imported.partitions.empty())
        return false;

    const DesktopConfig& source = *imported.partitions.front();
    ReplaceTemplate(lists.noticeTemplates, notices, source.notice.templateGuid);
    ReplaceTemplate(lists.weatherTemplates, weather, source.weather.templateGuid);
    DesktopConfig& target = *settings.table.partitions[index];
    CopyImportedSettings(target, source);

    const bool saved = saveAll(settings, lists, "", -1);
    if (followUp)
        followUp(target, saved);
    return saved;
}

} // namespace storage
