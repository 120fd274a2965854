#pragma once
// The display sections of one partition, named "<base>_<partition name>": one reader and
// one writer per group. Readers apply the defaults for missing keys (which differ from a
// new record's) and leave a field alone where the rules say so; writers write the keys
// in the order that fixes the bytes of the file.
#include "storage/DisplaySettings.h"
#include "ini/IniDocument.h"

#include <string>

namespace storage {

// "Desk_" and "壁纸配置_".
void ReadSkinSections(const ini::IniDocument& doc, const std::string& partition, SkinSettings& skin,
                      WallpaperSettings& wallpaper);
void WriteSkinSections(ini::IniDocument& doc, const std::string& partition, const SkinSettings& skin,
                       const WallpaperSettings& wallpaper);

// "名称配置_".
void ReadNameSection(const ini::IniDocument& doc, const std::string& partition, NameSettings& nameBar);
void WriteNameSection(ini::IniDocument& doc, const std::string& partition, const NameSettings& nameBar);

// "天气配置_".
void ReadWeatherSection(const ini::IniDocument& doc, const std::string& partition, WeatherSettings& weather);
void WriteWeatherSection(ini::IniDocument& doc, const std::string& partition, const WeatherSettings& weather);

// "公告配置_".
void ReadNoticeSection(const ini::IniDocument& doc, const std::string& partition, NoticeSettings& notice);
void WriteNoticeSection(ini::IniDocument& doc, const std::string& partition, const NoticeSettings& notice);

// "公共标语_".
void ReadSloganSection(const ini::IniDocument& doc, const std::string& partition, SloganSettings& slogan);
void WriteSloganSection(ini::IniDocument& doc, const std::string& partition, const SloganSettings& slogan);

// "节日贴图_" and "壁纸插图_".
void ReadStickerSections(const ini::IniDocument& doc, const std::string& partition, StickerSettings& sticker,
                         IllustrationSettings& illustration);
void WriteStickerSections(ini::IniDocument& doc, const std::string& partition, const StickerSettings& sticker,
                          const IllustrationSettings& illustration);

// "设分辨率_" and "其它功能_".
void ReadOtherSections(const ini::IniDocument& doc, const std::string& partition, OtherSettings& other);
void WriteOtherSections(ini::IniDocument& doc, const std::string& partition, const OtherSettings& other);

// "图标效果_", "图标排列_" and "同步桌面_".
void ReadIconSections(const ini::IniDocument& doc, const std::string& partition, IconSettings& icons);
void WriteIconSections(ini::IniDocument& doc, const std::string& partition, const IconSettings& icons);

} // namespace storage
