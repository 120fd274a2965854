#pragma once
// One partition with what its desktop is drawn from (the global values and the weather and
// notice templates) as desk.ini text, and back: how the configuration window hands what
// its pages hold to the desktop runtime for the preview, through the same readers and
// writers as a save and a load of desk.ini, without their debugger traces.
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"

#include <string>

namespace storage {

std::string PartitionAsText(const GlobalSettings& global, const DesktopConfig& partition, const SharedLists& lists);

// The first partition of `text` with the global values and the templates; false when it
// names no partition.
bool PartitionFromText(const std::string& text, GlobalSettings& global, DesktopConfig& partition, SharedLists& lists);

} // namespace storage
