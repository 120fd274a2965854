#include "runtime/deskexe/PartitionChoice.h"

#include "framework/Text.h"

namespace client {

namespace {

bool InRange(const storage::PartitionRecord& partition, const std::string& address)
{
    unsigned long start, end, value;
    return ParseIpv4(partition.startIp, start) && ParseIpv4(partition.endIp, end) && ParseIpv4(address, value) &&
           start <= value && value <= end;
}

std::string Quoted(const std::string& name)
{
    return "“" + name + "”";
}

} // namespace

bool ParseIpv4(const std::string& text, unsigned long& address)
{
    std::vector<std::string> parts = text::SplitText(text, '.');
    if (parts.size() != 4)
        return false;
    unsigned long value = 0;
    for (const std::string& part : parts) {
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long number = std::stoul(part);
        if (number > 255)
            return false;
        value = value * 256 + number;
    }
    address = value;
    return true;
}

PartitionChoice ChoosePartition(const storage::PartitionTable& table, const std::vector<std::string>& addresses,
                                const std::string* requested)
{
    PartitionChoice choice;
    const auto& partitions = table.partitions;
    if (requested) {
        for (size_t i = 0; i < partitions.size(); ++i) {
            if (partitions[i]->name == *requested) {
                choice.index = static_cast<int>(i);
                choice.reason = "按 /partition 指定的分区" + Quoted(*requested);
                return choice;
            }
        }
        choice.reason = "没有 /partition 指定的分区" + Quoted(*requested);
        return choice;
    }
    if (partitions.empty()) {
        choice.reason = "配置文件中没有分区";
        return choice;
    }
    if (table.autoPartition) {
        for (size_t i = 0; i < partitions.size(); ++i) {
            for (const std::string& address : addresses) {
                if (InRange(*partitions[i], address)) {
                    choice.index = static_cast<int>(i);
                    choice.reason = "智能分区：本机地址 " + address + " 在分区" + Quoted(partitions[i]->name) +
                                    "的范围 " + partitions[i]->startIp + "-" + partitions[i]->endIp + " 内";
                    return choice;
                }
            }
        }
        choice.index = 0;
        choice.reason = "智能分区：本机地址（" + text::JoinText(addresses, ' ') + "）不在任何分区的范围内，用第一个分区" +
                        Quoted(partitions[0]->name);
        return choice;
    }
    choice.index = 0;
    choice.reason = "智能分区未开启，用第一个分区" + Quoted(partitions[0]->name);
    return choice;
}

} // namespace client
