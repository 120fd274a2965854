// Which pictures a partition's package carries.
#include "themes/ThemePictures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every picture field named, every switch that governs one on.
storage::DesktopConfig AllPictures()
{
    storage::DesktopConfig c;
    c.wallpaper.randomWallpaper = false;
    c.wallpaper.fixedWallpaper = "风景.jpg";
    c.illustration.enabled = true;
    c.illustration.content = "提示_牌1.png_-350_-230|提示牌2.png_10_20|提示牌2.png_0_0";
    c.icons.baseImageEffect = true;
    c.icons.baseImage = "玻璃方块.png";
    c.nameBar.titleBackground = "标题蓝色";
    c.nameBar.bodyBackground = "背景";
    c.weather.weatherBackground = "天气背景";
    c.weather.calendarBackground = "日历";
    c.notice.titleBackground = "标题黄色";
    c.notice.bodyBackground = "背景";
    c.notice.divider = "分割线蓝色";
    c.slogan.background = "标语框";
    c.sticker.picture = "春节.png";    // never carried
    c.weather.iconStyle = "天气黄色"; // never carried
    return c;
}

const std::vector<std::string> kBackgrounds = {
    "数据\\背景\\标题蓝色.png", "数据\\背景\\背景.png",     "数据\\背景\\天气背景.png", "数据\\背景\\日历.png",
    "数据\\背景\\标题黄色.png", "数据\\背景\\分割线蓝色.png", "数据\\背景\\标语框.png"};

std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

} // namespace

TEST(ThemePictures, NamesEveryPictureItsSwitchesUse)
{
    struct Case {
        const char* what;
        std::function<void(storage::DesktopConfig&)> change;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {"everything on", [](storage::DesktopConfig&) {},
         With({"壁纸\\风景.jpg", "数据\\插图\\提示_牌1.png", "数据\\插图\\提示牌2.png", "数据\\图标效果\\玻璃方块.png"},
              kBackgrounds)},
        {"switches off",
         [](storage::DesktopConfig& c) {
             c.wallpaper.randomWallpaper = true;
             c.illustration.enabled = false;
             c.icons.baseImageEffect = false;
         },
         kBackgrounds},
        {"a random base picture", [](storage::DesktopConfig& c) { c.icons.baseImage = "随机"; },
         With({"壁纸\\风景.jpg", "数据\\插图\\提示_牌1.png", "数据\\插图\\提示牌2.png"}, kBackgrounds)},
        {"names that would leave their folder",
         [](storage::DesktopConfig& c) {
             c.wallpaper.fixedWallpaper = "..\\desk.ini";
             c.illustration.content = "..\\..\\配置程序.exe_1_1|C:\\x.png_2_2||a/b.png_3_3";
             c.icons.baseImage = "..";
             c.nameBar.titleBackground = "..\\..\\desk";
             c.notice.divider = "";
         },
         {"数据\\背景\\背景.png", "数据\\背景\\天气背景.png", "数据\\背景\\日历.png", "数据\\背景\\标题黄色.png",
          "数据\\背景\\标语框.png"}},
    };
    for (const Case& c : cases) {
        storage::DesktopConfig config = AllPictures();
        c.change(config);
        EXPECT_EQ(c.pictures, themes::ThemePictures(config)) << c.what;
    }
}
