#pragma once
// The display sections of one partition, named "<base>_<partition name>": one reader and
// one writer per group. Readers apply the defaults for missing keys (which differ from a
// new record's) and leave a field alone where the rules say so; writers write the keys
// in the order that fixes the bytes of the file.
#include "storage/DisplaySettings.h"
#include "storage/IniDocument.h"

#include <string>

namespace storage {

// "Desk_" and "壁纸配置_".
void ReadSkinSections(const IniDocument& doc, const std::string& partition, SkinSettings& skin,
                      WallpaperSettings& wallpaper);
void WriteSkinSections(IniDocument& doc, const std::string& partition, const SkinSettings& skin,
                       const WallpaperSettings& wallpaper);

// "名称配置_".
void ReadNameSection(const IniDocument& doc, const std::string& partition, NameSettings& nameBar);
void WriteNameSection(IniDocument& doc, const std::string& partition, const NameSettings& nameBar);

// "天气配置_".
void ReadWeatherSection(const IniDocument& doc, const std::string& partition, WeatherSettings& weather);
void WriteWeatherSection(IniDocument& doc, const std::string& partition, const WeatherSettings& weather);

// "公告配置_".
void ReadNoticeSection(const IniDocument& doc, const std::string& partition, NoticeSettings& notice);
void WriteNoticeSection(IniDocument& doc, const std::string& partition, const NoticeSettings& notice);

// "公共标语_".
void ReadSloganSection(const IniDocument& doc, const std::string& partition, SloganSettings& slogan);
void WriteSloganSection(IniDocument& doc, const std::string& partition, const SloganSettings& slogan);

// "节日贴图_" and "壁纸插图_".
void ReadStickerSections(const IniDocument& doc, const std::string& partition, StickerSettings& sticker,
                         IllustrationSettings& illustration);
void WriteStickerSections(IniDocument& doc, const std::string& partition, const StickerSettings& sticker,
                          const IllustrationSettings& illustration);

// "设分辨率_" and "其它功能_".
void ReadOtherSections(const IniDocument& doc, const std::string& partition, OtherSettings& other);
void WriteOtherSections(IniDocument& doc, const std::string& partition, const OtherSettings& other);

// "图标效果_", "图标排列_" and "同步桌面_".
void ReadIconSections(const IniDocument& doc, const std::string& partition, IconSettings& icons);
void WriteIconSections(IniDocument& doc, const std::string& partition, const IconSettings& icons);

} // namespace storage
