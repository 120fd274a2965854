#pragma once
// The main window's record: the café-wide settings and the partition table.
#include "storage/DesktopConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace storage {

struct GlobalSettings {
    std::string cafeName;
    std::string city;
    std::string homePage; // empty: the home page is not locked
    std::string defaultFont;
};

struct PartitionTable {
    bool autoPartition = false;
    // The configuration list: one owned record per partition, in file order.
    std::vector<std::unique_ptr<DesktopConfig>> partitions;
};

struct DeskSettings {
    GlobalSettings global;
    PartitionTable table;
};

} // namespace storage
