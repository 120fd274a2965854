#pragma once
// Which partition of desk.ini this PC shows.
#include <string>
#include <vector>

#include "storage/DeskSettings.h"

namespace client {

struct PartitionChoice {
    int index = -1;     // into the table's partitions; -1 for none
    std::string reason; // for the log
};

// With `requested` (the /partition name), that partition, or none when the table has no
// such name. Otherwise, when the table's "智能分区" switch is on, the first partition, in
// the table's order, whose address range (start to end, both included) holds one of
// `addresses` (dotted IPv4 texts, this PC's); when the switch is off or none matches, the
// first partition.
PartitionChoice ChoosePartition(const storage::PartitionTable& table, const std::vector<std::string>& addresses,
                                const std::string* requested);

// A dotted IPv4 text ("192.168.1.20": four decimal numbers of 0 to 255) as a number;
// false for anything else.
bool ParseIpv4(const std::string& text, unsigned long& address);

} // namespace client
