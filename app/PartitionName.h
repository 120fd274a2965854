#pragma once
// What a partition name must be to come back unchanged from desk.ini: the name stands in
// the partition table ("|<start-end>name") and in the names of the partition's sections.
#include <string>

namespace app {

// False for a name holding '|', '<', '>', '[', ']', '=' or a line break (searched by
// characters, so a GBK trail byte equal to one of them does not count): the next load
// would split the partition table or the section names at it.
bool CanStorePartitionName(const std::string& name);

// The name without its trailing blanks. The file trims them from section names and from
// the end of the partition table, so "游戏区 " would come back as "游戏区" and share that
// partition's sections. Leading blanks come back as written and stay.
std::string StoredPartitionName(const std::string& typed);

} // namespace app
