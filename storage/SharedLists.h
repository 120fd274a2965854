#pragma once
// The lists that all partitions share. They live for the whole run and every reload of
// desk.ini rebuilds them.
#include "storage/IconData.h"
#include "storage/Templates.h"

namespace storage {

struct SharedLists {
    WeatherTemplateList weatherTemplates;
    NoticeTemplateList noticeTemplates;
    IconLayoutTable iconLayouts;
    SyncDirectoryList syncDirectories;
};

// The program's one set of shared lists.
SharedLists& TheSharedLists();

} // namespace storage
