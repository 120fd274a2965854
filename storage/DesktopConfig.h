#pragma once
// One partition: its header and everything the desktop runtime shows for it.
#include "storage/DisplaySettings.h"
#include "system/SystemFacts.h"

#include <memory>
#include <string>

namespace storage {

// A partition is identified by its name everywhere, also in the names of its sections.
struct PartitionRecord {
    std::string name = "默认区域";
    std::string startIp = "0.0.0.0";
    std::string endIp = "0.0.0.0";
    std::string remark = "未说明"; // never stored; recomputed on load
    bool configPresent = true;
};

extern const char* const kSingleMachineRemark; // "注：此配置适合不分区或未分区的机器"

struct DesktopConfig : PartitionRecord {
    SkinSettings skin;
    WallpaperSettings wallpaper;
    NameSettings nameBar;
    WeatherSettings weather;
    NoticeSettings notice;
    SloganSettings slogan;
    StickerSettings sticker;
    IllustrationSettings illustration;
    OtherSettings other;
    IconSettings icons;
};

std::string DefaultBaseImageSize(const sys::SystemFacts& facts);

// A record with every creation default.
std::unique_ptr<DesktopConfig> NewDesktopConfig(const sys::SystemFacts& facts);

// Assigns every display sub-record of `source` to `target`; the header stays.
void copyDisplaySettings(DesktopConfig& target, const DesktopConfig& source);

} // namespace storage
