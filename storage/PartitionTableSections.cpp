#include "storage/PartitionTableSections.h"

#include "framework/Text.h"
#include "storage/RecordSections.h"
#include "storage/SectionValues.h"

#include <algorithm>

namespace storage {

namespace {

const char* const kTableSection = "分区配置";
const char* const kTableKey = "智能分区";
const char* const kOffPrefix = "-开";

// "<start-end>name"; a token without both angle brackets is a bare name.
void ParseEntry(const std::string& token, PartitionRecord& record)
{
    const size_t open = text::Find(token, '<');
    const size_t close = text::Find(token, '>');
    if (open == std::string::npos || close == std::string::npos) {
        record.startIp = "0.0.0.0";
        record.endIp = "0.0.0.0";
        record.name = token;
        return;
    }
    // From just after the first '<', as many bytes as the first '>' stands from the
    // start less one: the text between them when the token begins with '<'.
    const std::string address = close > 0 ? token.substr(open + 1, close - 1) : std::string();
    const size_t dash = text::Find(address, '-');
    if (dash == std::string::npos) {
        record.startIp = address;
        record.endIp = address;
    } else {
        record.startIp = address.substr(0, dash);
        record.endIp = address.substr(dash + 1);
    }
    record.name = token.substr(close + 1);
    if (record.endIp == record.startIp)
        record.remark = kSingleMachineRemark;
}

} // namespace

int ReadPartitionTable(const ini::IniDocument& doc, PartitionTable& table, const sys::SystemFacts& facts)
{
    const std::string value = doc.Get(kTableSection, kTableKey, "");
    if (value.empty())
        return 0;
    table.autoPartition = value.compare(0, std::char_traits<char>::length(kOffPrefix), kOffPrefix) != 0;

    const size_t firstBar = text::Find(value, '|');
    const std::string entries = firstBar == std::string::npos ? value : value.substr(firstBar + 1);
    for (const std::string& token : text::SplitText(entries, '|')) {
        // A stray '|' (this program never writes one) leaves an empty entry: it names no
        // partition and must not end the list, or the next save would drop the rest.
        if (token.empty())
            continue;
        auto record = NewDesktopConfig(facts);
        ParseEntry(token, *record);
        readRecordSections(doc, *record);
        table.partitions.push_back(std::move(record));
    }
    return static_cast<int>(table.partitions.size());
}

void WritePartitionTable(ini::IniDocument& doc, const PartitionTable& table, int index)
{
    size_t first = 0;
    size_t last = table.partitions.size();
    if (index >= 0) {
        first = std::min(static_cast<size_t>(index), last);
        last = std::min(first + 1, last);
    }
    std::string value = SwitchText(table.autoPartition);
    for (size_t i = first; i < last; ++i) {
        const DesktopConfig& p = *table.partitions[i];
        value += "|<" + p.startIp + "-" + p.endIp + ">" + p.name;
    }
    doc.Set(kTableSection, kTableKey, value);
    for (size_t i = first; i < last; ++i)
        writeRecordSections(doc, *table.partitions[i], index >= 0);
}

} // namespace storage
