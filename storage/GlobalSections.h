#pragma once
// Section "全局配置": the café-wide settings.
#include "storage/DeskSettings.h"
#include "storage/IniDocument.h"

#include <string>

namespace storage {

// The keys, in the order they are written.
enum GlobalKey { kCityKey, kCafeNameKey, kHomePageKey, kDefaultFontKey };

// The value, or its default when the key is missing.
std::string ReadGlobalValue(const IniDocument& doc, GlobalKey key);
void WriteGlobalValue(IniDocument& doc, GlobalKey key, const std::string& value);

void ReadGlobalSettings(const IniDocument& doc, GlobalSettings& settings);
void WriteGlobalSettings(IniDocument& doc, const GlobalSettings& settings);

} // namespace storage
