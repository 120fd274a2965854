#include "storage/IconLayouts.h"

#include "framework/Text.h"
#include "framework/Trace.h"
#include "storage/SectionValues.h"
#include "framework/TraceBatch.h"

#include <algorithm>

namespace storage {

namespace {

const char* const kLayoutListSection = "桌面图标数据";
const char* const kLayoutSection = "桌面图标";
const char* const kGuidKey = "guid";
const char* const kNameKey = "名称";
const char* const kCountKey = "个数";

const char* const kSyncSection = "桌面同步目录";
const char* const kSyncKey = "目录";

} // namespace

bool ReadIconLayouts(const ini::IniDocument& doc, IconLayoutTable& table)
{
    const std::string list = doc.Get(kLayoutListSection, kGuidKey, "");
    if (list.empty())
        return false;
    fw::TraceBatch trace;
    for (const std::string& guid : text::SplitText(list, '|')) {
        const std::string section = SectionName(kLayoutSection, guid);
        IconLayoutIndex layout;
        layout.guid = guid;
        layout.name = doc.Get(section, kNameKey, "");
        const int count = std::min(doc.GetInt(section, kCountKey, 0), kMaxLayoutPositions);
        for (int i = 0; i < count; ++i) {
            const std::string line = doc.Get(section, IntText(i), "");
            // x and y are the last two pieces; a caption may hold '|' itself.
            std::vector<std::string> pieces = text::SplitText(line, '|');
            if (pieces.size() < 3)
                continue;
            trace.Add(text::Format("%s\r\n", line.c_str()));
            const size_t x = pieces.size() - 2;
            const std::vector<std::string> caption(pieces.begin(), pieces.begin() + x);
            layout.positions.push_back({text::JoinText(caption, '|'), pieces[x] + "|" + pieces[x + 1]});
        }
        table.emplace(guid, std::move(layout));
    }
    return true;
}

void WriteIconLayouts(ini::IniDocument& doc, const IconLayoutTable& table)
{
    std::vector<std::string> guids;
    for (const auto& entry : table) {
        const IconLayoutIndex& layout = entry.second;
        const std::string section = SectionName(kLayoutSection, entry.first);
        doc.Set(section, kGuidKey, layout.guid);
        doc.Set(section, kNameKey, layout.name);
        doc.Set(section, kCountKey, IntText(static_cast<int>(layout.positions.size())));
        for (size_t i = 0; i < layout.positions.size(); ++i) {
            const IconPosition& p = layout.positions[i];
            doc.Set(section, IntText(static_cast<int>(i)), p.caption + "|" + p.position);
        }
        guids.push_back(entry.first);
    }
    const std::string list = JoinList(guids);
    fw::Trace("%s", list.c_str());
    doc.Set(kLayoutListSection, kGuidKey, list);
}

bool ReadSyncDirectories(const ini::IniDocument& doc, SyncDirectoryList& list)
{
    const std::string value = doc.Get(kSyncSection, kSyncKey, "");
    if (value.empty())
        return false;
    for (std::string& name : text::SplitText(value, '|'))
        list.push_back(std::move(name));
    return true;
}

void WriteSyncDirectories(ini::IniDocument& doc, const SyncDirectoryList& list)
{
    doc.Set(kSyncSection, kSyncKey, JoinList(list));
}

} // namespace storage
