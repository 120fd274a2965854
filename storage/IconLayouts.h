#pragma once
// Program-wide icon data in desk.ini: the saved icon layouts ("桌面图标数据" lists the
// guids; one "桌面图标_<guid>" section per layout with "guid", "名称", "个数" and one
// key "0", "1", ... per icon holding "caption|x|y") and the sync directory names
// ("桌面同步目录", key "目录", joined by '|').
#include "storage/IconData.h"
#include "ini/IniDocument.h"

namespace storage {

// False when the guid list is empty. A position is "caption|x|y" with x and y the last
// two pieces, so a caption may hold '|'; one with fewer than three pieces is skipped. A
// guid listed twice keeps its first layout.
bool ReadIconLayouts(const ini::IniDocument& doc, IconLayoutTable& table);
void WriteIconLayouts(ini::IniDocument& doc, const IconLayoutTable& table);

// Appends the names; false when the list is empty.
bool ReadSyncDirectories(const ini::IniDocument& doc, SyncDirectoryList& list);
void WriteSyncDirectories(ini::IniDocument& doc, const SyncDirectoryList& list);

// Position keys beyond this are not looked at in a damaged file.
constexpr int kMaxLayoutPositions = 10000;

} // namespace storage
