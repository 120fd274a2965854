#pragma once
// Program-wide icon data: saved desktop icon layouts and the desktop sync directories.
#include <map>
#include <string>
#include <vector>

namespace storage {

struct IconPosition {
    std::string caption;  // the text under the icon, as the shell's list view gives it
    std::string position; // "<x>|<y>"
};

struct IconLayoutIndex {
    std::string guid;
    std::string name = "默认区域";
    std::vector<IconPosition> positions;
};

// Ordered by plain byte comparison of the guid texts: the order of the file and of the
// icons page.
using IconLayoutTable = std::map<std::string, IconLayoutIndex>;

// Names of the directories under 数据\同步桌面, in creation order.
using SyncDirectoryList = std::vector<std::string>;

// A layout with a fresh guid and the default name.
IconLayoutIndex NewIconLayoutIndex();

} // namespace storage
