#include "storage/RecordEquality.h"

#include <tuple>

namespace storage {

bool operator==(const ScreenPosition& a, const ScreenPosition& b)
{
    return std::tie(a.xMode, a.xText, a.yMode, a.yText) == std::tie(b.xMode, b.xText, b.yMode, b.yText);
}

bool operator==(const TextStyle& a, const TextStyle& b)
{
    return std::tie(a.visible, a.backgroundVisible, a.colour, a.shadow, a.size, a.bold) ==
           std::tie(b.visible, b.backgroundVisible, b.colour, b.shadow, b.size, b.bold);
}

bool operator==(const CaptionLine& a, const CaptionLine& b)
{
    return std::tie(a.visible, a.colour, a.shadow, a.size, a.text, a.bold) ==
           std::tie(b.visible, b.colour, b.shadow, b.size, b.text, b.bold);
}

bool operator==(const SkinSettings& a, const SkinSettings& b)
{
    return std::tie(a.skinName, a.styleWidth, a.shadowColour, a.shadowTransparency, a.textEffect) ==
           std::tie(b.skinName, b.styleWidth, b.shadowColour, b.shadowTransparency, b.textEffect);
}

bool operator==(const WallpaperSettings& a, const WallpaperSettings& b)
{
    return std::tie(a.randomWallpaper, a.wallpaperDirectory, a.fixedWallpaper) ==
           std::tie(b.randomWallpaper, b.wallpaperDirectory, b.fixedWallpaper);
}

bool operator==(const NameSettings& a, const NameSettings& b)
{
    return std::tie(a.position, a.cafeNameStyle, a.machineNumber, a.numberOffset, a.priceList, a.titleBackground,
                    a.bodyBackground) == std::tie(b.position, b.cafeNameStyle, b.machineNumber, b.numberOffset,
                                                  b.priceList, b.titleBackground, b.bodyBackground);
}

bool operator==(const WeatherSettings& a, const WeatherSettings& b)
{
    return std::tie(a.colour, a.shadow, a.size, a.visible, a.position, a.alignment, a.templateGuid, a.iconStyle,
                    a.weatherBackground, a.calendarBackground) ==
           std::tie(b.colour, b.shadow, b.size, b.visible, b.position, b.alignment, b.templateGuid, b.iconStyle,
                    b.weatherBackground, b.calendarBackground);
}

bool operator==(const NoticeSettings& a, const NoticeSettings& b)
{
    // titleStyle.backgroundVisible is neither written nor read.
    return std::tie(a.visible, a.position, a.templateGuid, a.colour, a.size, a.shadow, a.alignment,
                    a.titleBackground, a.bodyBackground, a.titleStyle.visible, a.titleStyle.colour,
                    a.titleStyle.shadow, a.titleStyle.size, a.titleStyle.bold, a.titleText, a.showNewTag,
                    a.divider) ==
           std::tie(b.visible, b.position, b.templateGuid, b.colour, b.size, b.shadow, b.alignment,
                    b.titleBackground, b.bodyBackground, b.titleStyle.visible, b.titleStyle.colour,
                    b.titleStyle.shadow, b.titleStyle.size, b.titleStyle.bold, b.titleText, b.showNewTag,
                    b.divider);
}

bool operator==(const SloganSettings& a, const SloganSettings& b)
{
    return std::tie(a.visible, a.position, a.colour, a.size, a.italic, a.shadow, a.text, a.background) ==
           std::tie(b.visible, b.position, b.colour, b.size, b.italic, b.shadow, b.text, b.background);
}

bool operator==(const StickerSettings& a, const StickerSettings& b)
{
    // An automatic picture is written without its name.
    return std::tie(a.enabled, a.autoPicture, a.position, a.startDate, a.endDate) ==
               std::tie(b.enabled, b.autoPicture, b.position, b.startDate, b.endDate) &&
           StickerPictureValue(a) == StickerPictureValue(b);
}

bool operator==(const IllustrationSettings& a, const IllustrationSettings& b)
{
    return std::tie(a.enabled, a.content) == std::tie(b.enabled, b.content);
}

bool operator==(const OtherSettings& a, const OtherSettings& b)
{
    return std::tie(a.setResolution, a.resolution, a.rightClickMenu, a.startAtBoot, a.transparentLabels,
                    a.desktopShortcut, a.shortcutName, a.outputPath) ==
           std::tie(b.setResolution, b.resolution, b.rightClickMenu, b.startAtBoot, b.transparentLabels,
                    b.desktopShortcut, b.shortcutName, b.outputPath);
}

bool operator==(const IconSettings& a, const IconSettings& b)
{
    return std::tie(a.sidebarEffect, a.sidebarWidth, a.baseImageEffect, a.baseImage, a.baseImageSize,
                    a.arrangeEnabled, a.layoutGuid, a.arrangeCount, a.syncEnabled, a.cleanSurplus,
                    a.syncDirectory) == std::tie(b.sidebarEffect, b.sidebarWidth, b.baseImageEffect, b.baseImage,
                                                 b.baseImageSize, b.arrangeEnabled, b.layoutGuid, b.arrangeCount,
                                                 b.syncEnabled, b.cleanSurplus, b.syncDirectory);
}

bool operator==(const PartitionRecord& a, const PartitionRecord& b)
{
    return std::tie(a.name, a.startIp, a.endIp, a.remark, a.configPresent) ==
           std::tie(b.name, b.startIp, b.endIp, b.remark, b.configPresent);
}

bool operator==(const DesktopConfig& a, const DesktopConfig& b)
{
    return static_cast<const PartitionRecord&>(a) == static_cast<const PartitionRecord&>(b) && a.skin == b.skin &&
           a.wallpaper == b.wallpaper && a.nameBar == b.nameBar && a.weather == b.weather && a.notice == b.notice &&
           a.slogan == b.slogan && a.sticker == b.sticker && a.illustration == b.illustration &&
           a.other == b.other && a.icons == b.icons;
}

bool operator==(const GlobalSettings& a, const GlobalSettings& b)
{
    return std::tie(a.cafeName, a.city, a.homePage, a.defaultFont) ==
           std::tie(b.cafeName, b.city, b.homePage, b.defaultFont);
}

bool operator==(const WeatherTemplate& a, const WeatherTemplate& b)
{
    return std::tie(a.name, a.colour, a.shadow, a.size, a.lines, a.guid) ==
           std::tie(b.name, b.colour, b.shadow, b.size, b.lines, b.guid);
}

bool operator==(const NoticeTemplate& a, const NoticeTemplate& b)
{
    return std::tie(a.lines, a.guid, a.name) == std::tie(b.lines, b.guid, b.name);
}

bool operator==(const IconPosition& a, const IconPosition& b)
{
    return std::tie(a.caption, a.position) == std::tie(b.caption, b.position);
}

bool operator==(const IconLayoutIndex& a, const IconLayoutIndex& b)
{
    return std::tie(a.guid, a.name, a.positions) == std::tie(b.guid, b.name, b.positions);
}

bool SameLists(const SharedLists& a, const SharedLists& b)
{
    return a.weatherTemplates == b.weatherTemplates && a.noticeTemplates == b.noticeTemplates &&
           a.iconLayouts == b.iconLayouts && a.syncDirectories == b.syncDirectories;
}

} // namespace storage
