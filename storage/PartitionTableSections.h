#pragma once
// Section "分区配置", key "智能分区": the auto-partition switch followed by one
// "|<start-end>name" entry per partition, e.g. "开|<192.168.1.1-192.168.1.80>游戏区".
#include "storage/DeskSettings.h"
#include "ini/IniDocument.h"

namespace storage {

// Appends one record per entry, each with its display sections read, and returns the
// size of the list afterwards; empty entries are skipped. A missing or empty value returns
// 0 and leaves the table alone. New records take the creation defaults for `facts`.
int ReadPartitionTable(const ini::IniDocument& doc, PartitionTable& table, const sys::SystemFacts& facts);

// Writes the value and the display sections of every partition, or, for an index that is
// not negative, of that partition alone (then without the other-functions sections, as a
// file that carries one exported partition has them).
void WritePartitionTable(ini::IniDocument& doc, const PartitionTable& table, int index);

} // namespace storage
