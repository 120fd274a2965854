// Reading rules of the display sections: switches, '|' lists with exact part counts,
// positions, and the defaults a reader applies to missing keys.
#include "StorageTestSupport.h"
#include "storage/DisplaySections.h"
#include "storage/RecordSections.h"
#include "storage/SectionValues.h"

#include <gtest/gtest.h>

using namespace storage;
using storage_test::Doc;

TEST(DisplaySections, StandaloneSwitchIsOffOnlyAtMinusOn)
{
    struct Case {
        const char* file;
        bool visible;
    } cases[] = {
        {"显示标语=-开", false}, {"显示标语=开", true},    {"显示标语=", true},
        {"", true},            {"显示标语=-开了", true}, {"显示标语=关", true},
    };
    for (const Case& c : cases) {
        SloganSettings slogan;
        slogan.visible = !c.visible;
        ReadSloganSection(Doc(std::string("[公共标语_P]\r\n") + c.file + "\r\n"), "P", slogan);
        EXPECT_EQ(slogan.visible, c.visible) << c.file;
    }
}

TEST(DisplaySections, PositionRule)
{
    struct Case {
        const char* value; // nullptr: key missing
        int xMode;
        const char* xText;
        int yMode;
        const char* yText;
    } cases[] = {
        {"X|-25", kCentred, "X", kOffset, "-25"},
        {"Zx|7", kAutoFollow, "Z", kOffset, "7"},
        {"x|z", kOffset, "x", kOffset, "z"},
        {"|", kOffset, "", kOffset, ""},
        {nullptr, kOffset, "0", kOffset, "0"},
        // Not two parts: unchanged.
        {"5", kCentred, "X", kAutoFollow, "Z"},
        {"1|2|3", kCentred, "X", kAutoFollow, "Z"},
        {"", kCentred, "X", kAutoFollow, "Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        ScreenPosition position{kCentred, "X", kAutoFollow, "Z"};
        std::string file = "[s]\r\n";
        if (c.value)
            file += std::string("显示坐标=") + c.value + "\r\n";
        ReadPosition(Doc(file), "s", position);
        EXPECT_EQ(position.xMode, c.xMode);
        EXPECT_EQ(position.xText, c.xText);
        EXPECT_EQ(position.yMode, c.yMode);
        EXPECT_EQ(position.yText, c.yText);
    }
}

TEST(DisplaySections, EmptyNameSectionAppliesReadDefaultsAndKeepsListFields)
{
    DesktopConfig before;
    before.nameBar.cafeNameStyle.backgroundVisible = false;
    before.nameBar.numberOffset = 9;
    before.nameBar.cafeNameStyle.size = 33;
    before.nameBar.machineNumber.text = "旧机号";
    before.nameBar.priceList.colour = "#123456";
    NameSettings n = before.nameBar;
    ReadNameSection(Doc("[名称配置_P]\r\n"), "P", n);
    EXPECT_EQ(n.position.xMode, kOffset);
    EXPECT_EQ(n.position.xText, "0");
    EXPECT_EQ(n.position.yText, "0");
    EXPECT_TRUE(n.cafeNameStyle.backgroundVisible);
    EXPECT_EQ(n.numberOffset, 0);
    EXPECT_EQ(n.titleBackground, "");
    EXPECT_EQ(n.bodyBackground, "");
    EXPECT_EQ(n.cafeNameStyle.size, 33);
    EXPECT_EQ(n.machineNumber.text, "旧机号");
    EXPECT_EQ(n.priceList.colour, "#123456");
}

TEST(DisplaySections, NameSectionLists)
{
    NameSettings n;
    ReadNameSection(Doc("[名称配置_P]\r\n网吧名称=-开|#FF0000|30|影|-B\r\n"
                        "显示机号=-开|$ID1号|#00FF00|12|-影|B\r\n"
                        // A '|' inside the price text makes seven parts: ignored.
                        "收费标准=开|会员|临时|#0000FF|18|影|B\r\n"),
                    "P", n);
    const TextStyle& style = n.cafeNameStyle;
    EXPECT_FALSE(style.visible);
    EXPECT_EQ(style.colour, "#FF0000");
    EXPECT_EQ(style.size, 30);
    EXPECT_TRUE(style.shadow);
    EXPECT_FALSE(style.bold);
    EXPECT_FALSE(n.machineNumber.visible);
    EXPECT_EQ(n.machineNumber.text, "$ID1号");
    EXPECT_EQ(n.machineNumber.colour, "#00FF00");
    EXPECT_EQ(n.machineNumber.size, 12);
    EXPECT_FALSE(n.machineNumber.shadow);
    EXPECT_TRUE(n.machineNumber.bold);
    EXPECT_EQ(n.priceList.text, NameSettings().priceList.text);
    EXPECT_EQ(n.priceList.colour, "#FFFFFF");
}

TEST(DisplaySections, ListSwitchPartsGoByPrefixAndSizesByDecimalValue)
{
    SloganSettings s;
    ReadSloganSection(Doc("[公共标语_P]\r\n标语内容=欢迎光临|#00FF00|18|-影|斜\r\n"), "P", s);
    EXPECT_EQ(s.text, "欢迎光临");
    EXPECT_EQ(s.colour, "#00FF00");
    EXPECT_EQ(s.size, 18);
    EXPECT_FALSE(s.shadow);
    EXPECT_TRUE(s.italic);

    ReadSloganSection(Doc("[公共标语_P]\r\n标语内容=T|#000000|2x|-影子|无\r\n"), "P", s);
    EXPECT_EQ(s.size, 2);
    EXPECT_FALSE(s.shadow);
    EXPECT_TRUE(s.italic);

    ReadSloganSection(Doc("[公共标语_P]\r\n标语内容=T|#000000|abc|影|-斜体\r\n"), "P", s);
    EXPECT_EQ(s.size, 0);
    EXPECT_TRUE(s.shadow);
    EXPECT_FALSE(s.italic);
}

TEST(DisplaySections, SkinShadowEffectIsNotWrittenAndReadsBack)
{
    DesktopConfig record;
    record.name = "P";
    record.skin.textEffect = kShadowEffect;
    ini::IniDocument doc;
    writeRecordSections(doc, record, false);
    EXPECT_FALSE(doc.Has("Desk_P", "文字特效"));
    SkinSettings skin;
    skin.textEffect = kOutlineEffect;
    WallpaperSettings wallpaper;
    ReadSkinSections(doc, "P", skin, wallpaper);
    EXPECT_EQ(skin.textEffect, kShadowEffect);

    record.skin.textEffect = kOutlineEffect;
    ini::IniDocument outlined;
    writeRecordSections(outlined, record, false);
    EXPECT_EQ(outlined.Get("Desk_P", "文字特效"), "描边");
    ReadSkinSections(outlined, "P", skin, wallpaper);
    EXPECT_EQ(skin.textEffect, kOutlineEffect);
}

TEST(DisplaySections, WeatherBackgroundsKeepTheirValueWhenEmpty)
{
    WeatherSettings w;
    w.weatherBackground = "旧天气";
    w.calendarBackground = "旧日历";
    w.iconStyle = "旧风格";
    ReadWeatherSection(Doc("[天气配置_P]\r\n天气背景=\r\n日历背景=新日历\r\n"), "P", w);
    EXPECT_EQ(w.weatherBackground, "旧天气");
    EXPECT_EQ(w.calendarBackground, "新日历");
    EXPECT_EQ(w.iconStyle, ""); // assigned even when empty
}

TEST(DisplaySections, StickerPictureAndNoticeAlignment)
{
    struct Case {
        const char* picture;
        bool autoPicture;
    } cases[] = {{"自动", true}, {"春节.png", false}, {"", false}};
    for (const Case& c : cases) {
        StickerSettings sticker;
        IllustrationSettings illustration;
        ReadStickerSections(Doc(std::string("[节日贴图_P]\r\n节日图片=") + c.picture + "\r\n"), "P", sticker,
                            illustration);
        EXPECT_EQ(sticker.autoPicture, c.autoPicture) << c.picture;
        EXPECT_EQ(sticker.picture, c.picture);
    }
    for (auto c : {std::make_pair("对齐方式=2", 2), std::make_pair("对齐方式=", 0), std::make_pair("", 0)}) {
        NoticeSettings notice;
        notice.alignment = 5;
        ReadNoticeSection(Doc(std::string("[公告配置_P]\r\n") + c.first + "\r\n"), "P", notice);
        EXPECT_EQ(notice.alignment, c.second) << c.first;
    }
}

// The read defaults of missing keys, where they differ from a new record's values.
TEST(DisplaySections, MissingSectionsReadWithReaderDefaults)
{
    DesktopConfig record;
    record.name = "P";
    readRecordSections(ini::IniDocument(), record);
    EXPECT_EQ(record.skin.skinName, "默认风格");
    EXPECT_EQ(record.skin.shadowColour, "#000000");
    EXPECT_EQ(record.skin.shadowTransparency, 0);
    EXPECT_FALSE(record.wallpaper.randomWallpaper);
    EXPECT_EQ(record.wallpaper.fixedWallpaper, "");
    EXPECT_EQ(record.weather.alignment, "");
    EXPECT_EQ(record.weather.weatherBackground, "天气背景"); // kept
    EXPECT_EQ(record.notice.divider, "");
    EXPECT_EQ(record.notice.titleText, "〓最新网吧公告〓"); // list missing: kept
    EXPECT_EQ(record.slogan.background, "");
    EXPECT_EQ(record.sticker.startDate, "");
    EXPECT_FALSE(record.sticker.autoPicture);
    EXPECT_EQ(record.illustration.content, "");
    // Exported files have no other-functions sections.
    const OtherSettings& o = record.other;
    EXPECT_TRUE(o.setResolution);
    EXPECT_TRUE(o.rightClickMenu);
    EXPECT_TRUE(o.startAtBoot);
    EXPECT_TRUE(o.transparentLabels);
    EXPECT_EQ(o.resolution, "");
    EXPECT_EQ(o.outputPath, "");
    EXPECT_TRUE(o.desktopShortcut);
    EXPECT_EQ(o.shortcutName, "0");
}

TEST(DisplaySections, IconSectionsReadDefaults)
{
    IconSettings icons;
    ReadIconSections(ini::IniDocument(), "P", icons);
    EXPECT_TRUE(icons.sidebarEffect);
    EXPECT_EQ(icons.sidebarWidth, 260);
    EXPECT_TRUE(icons.baseImageEffect);
    EXPECT_EQ(icons.baseImage, "");
    EXPECT_EQ(icons.baseImageSize, "");
    EXPECT_TRUE(icons.arrangeEnabled);
    EXPECT_EQ(icons.arrangeCount, 1);
    EXPECT_FALSE(icons.syncEnabled);
    EXPECT_FALSE(icons.cleanSurplus);

    // The sync switches are on only at exactly "开"; the others off only at "-开".
    ReadIconSections(Doc("[图标效果_P]\r\n边栏效果=关\r\n底图效果=-开\r\n"
                         "[图标排列_P]\r\n是否开启=x\r\n排列次数=7\r\n"
                         "[同步桌面_P]\r\n是否开启=开\r\n对比清理=开启\r\n"),
                     "P", icons);
    EXPECT_TRUE(icons.sidebarEffect);
    EXPECT_FALSE(icons.baseImageEffect);
    EXPECT_TRUE(icons.arrangeEnabled);
    EXPECT_EQ(icons.arrangeCount, 7);
    EXPECT_TRUE(icons.syncEnabled);
    EXPECT_FALSE(icons.cleanSurplus);
}

TEST(DisplaySections, IntegerConversion)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"", 0},         {"abc", 0},           {"42", 42},          {"-7", -7},
                 {"+3", 3},       {" 12", 12},          {"12abc", 12},       {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ToInt(c.text), c.value) << c.text;
}
