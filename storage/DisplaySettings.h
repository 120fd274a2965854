#pragma once
// The display sub-records of one partition's DesktopConfig. The member initialisers are
// the values of a freshly created record; readers apply their own defaults for missing
// keys, which differ in places.
#include "storage/ValueTypes.h"

#include <string>

namespace storage {

enum TextEffect { kShadowEffect = 1, kOutlineEffect = 2 };

struct SkinSettings {
    std::string skinName = "默认风格";
    int styleWidth = 0;
    std::string shadowColour = "#FFFFFF";
    int shadowTransparency = 80;
    int textEffect = kShadowEffect;
};

struct WallpaperSettings {
    bool randomWallpaper = true;
    std::string wallpaperDirectory;
    std::string fixedWallpaper = "07.jpg";
};

struct NameSettings {
    ScreenPosition position{kOffset, "-10", kOffset, "10"};
    TextStyle cafeNameStyle;
    CaptionLine machineNumber{true, "#FFFFFF", true, 16, "$Q $ID1号机 $IP1", false};
    int numberOffset = 0;
    CaptionLine priceList{true, "#FFFFFF", false, 16, "会员30元/时 临时40元/时", false};
    std::string titleBackground = "标题蓝色";
    std::string bodyBackground = "背景";
};

struct WeatherSettings {
    std::string colour = "#FFFFFF";
    bool shadow = false;
    int size = 14;
    bool visible = true;
    ScreenPosition position{kAutoFollow, "Z", kAutoFollow, "Z"};
    std::string alignment = "-右";
    std::string templateGuid;
    std::string iconStyle = "天气黄色";
    std::string weatherBackground = "天气背景";
    std::string calendarBackground = "日历";
};

struct NoticeSettings {
    bool visible = true;
    ScreenPosition position{kAutoFollow, "Z", kAutoFollow, "Z"};
    std::string templateGuid;
    std::string colour = "#FFFFFF";
    int size = 14;
    bool shadow = false;
    int alignment = 0;
    std::string titleBackground = "标题黄色";
    std::string bodyBackground = "背景";
    TextStyle titleStyle;
    std::string titleText = "〓最新网吧公告〓";
    bool showNewTag = true;
    std::string divider = "分割线蓝色";
};

struct SloganSettings {
    bool visible = true;
    ScreenPosition position{kAutoFollow, "Z", kOffset, "-40"};
    std::string colour = "#FFFFFF";
    int size = 20;
    bool italic = true;
    bool shadow = false;
    std::string text = "★请自觉遵守国家法律、法规! ★请勿将贵重物品放在桌面上! ★下机记得点击结账哦★";
    std::string background = "标语框";
};

struct StickerSettings {
    bool enabled = true;
    bool autoPicture = true;
    std::string picture;
    ScreenPosition position{kCentred, "X", kOffset, "-80"};
    std::string startDate = "2011年7月6日";
    std::string endDate = "2030年12月12日";
};

// The sticker's picture as desk.ini keeps it: "自动" for an automatic picture, else its name.
std::string StickerPictureValue(const StickerSettings& sticker);

struct IllustrationSettings {
    bool enabled = true;
    // "<picture>_<x>_<y>" entries joined by '|'.
    std::string content = "提示牌1.png_-350_-230|提示牌2.png_-350_-130";
};

struct OtherSettings {
    bool setResolution = false;
    std::string resolution = "1024-768-32-75";
    bool rightClickMenu = false;
    bool startAtBoot = false;
    bool transparentLabels = false;
    bool desktopShortcut = false;
    std::string shortcutName = "澜岳桌面";
    std::string outputPath = "C:\\windows\\desk.bmp";
};

struct IconSettings {
    bool sidebarEffect = false;
    int sidebarWidth = 90;
    bool baseImageEffect = true;
    std::string baseImage = "随机";        // "随机" or a PNG file name in 数据\图标效果
    std::string baseImageSize;            // "<w>*<h>*<dx>*<dy>"; a new record's depends on the system
    bool arrangeEnabled = false;
    std::string layoutGuid;               // the IconLayoutIndex the icons are arranged by
    int arrangeCount = 3;
    bool syncEnabled = false;
    bool cleanSurplus = false;
    std::string syncDirectory;
};

} // namespace storage
