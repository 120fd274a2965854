#pragma once
// Section "全局配置": the café-wide settings.
#include "storage/DeskSettings.h"
#include "ini/IniDocument.h"

#include <string>

namespace storage {

// The keys, in the order they are written.
enum GlobalKey { kCityKey, kCafeNameKey, kHomePageKey, kDefaultFontKey };

// The value, or its default when the key is missing.
std::string ReadGlobalValue(const ini::IniDocument& doc, GlobalKey key);
void WriteGlobalValue(ini::IniDocument& doc, GlobalKey key, const std::string& value);

void ReadGlobalSettings(const ini::IniDocument& doc, GlobalSettings& settings);
void WriteGlobalSettings(ini::IniDocument& doc, const GlobalSettings& settings);

} // namespace storage
