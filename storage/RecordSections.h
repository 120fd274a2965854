#pragma once
// All display sections of one partition.
#include "storage/DesktopConfig.h"
#include "ini/IniDocument.h"

namespace storage {

// Skin and wallpaper, name bar, weather, notice, slogan, sticker and illustration, other,
// icon sections, for the record's name.
void readRecordSections(const ini::IniDocument& doc, DesktopConfig& record);
// Skin and wallpaper, name bar, weather, notice, slogan, other (left out when `single`,
// for a file that carries one exported partition), sticker and illustration, icon
// sections.
void writeRecordSections(ini::IniDocument& doc, const DesktopConfig& record, bool single);

} // namespace storage
