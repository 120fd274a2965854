#pragma once
// Section "全局配置": the café-wide settings.
#include "storage/DeskSettings.h"
#include "ini/IniDocument.h"

namespace storage {

// Each value, or its default when the key is missing.
void ReadGlobalSettings(const ini::IniDocument& doc, GlobalSettings& settings);
void WriteGlobalSettings(ini::IniDocument& doc, const GlobalSettings& settings);

} // namespace storage
