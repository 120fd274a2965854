#pragma once
// Configurations with every field away from its default, for round trips and the
// benchmark. Names carry GBK characters whose trail byte is '|' (億) or '\' (嘰).
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"

#include <memory>

namespace storage_test {

// Partition `i`: every value depends on i and survives a save and a load unchanged.
std::unique_ptr<storage::DesktopConfig> SamplePartition(int i);

struct SampleSize {
    int partitions = 3;
    int weatherTemplates = 2;
    int noticeTemplates = 2;
    int iconLayouts = 2;
    int iconsPerLayout = 12;
    int syncDirectories = 2;
};

// Replaces everything in `settings` and `lists`. Partitions name the templates, layouts
// and sync directories round robin.
void FillSample(storage::DeskSettings& settings, storage::SharedLists& lists, const SampleSize& size);

} // namespace storage_test
