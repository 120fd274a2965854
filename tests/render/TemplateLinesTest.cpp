#include "runtime/render/TemplateLines.h"

#include "storage/Templates.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateLinesTest, StyledLineParts)
{
    struct Case {
        const char* line;
        const char* text;
        const char* colour;
        int size;
        bool bold;
    };
    const Case cases[] = {
        {"$city|#F6F735|22|B", "$city", "#F6F735", 22, true},
        {"会员卡充30元送XX元|#FFFFFF|18", "会员卡充30元送XX元", "#FFFFFF", 18, false},
        {"本网吧出售各种游戏点卡等服务|15", "本网吧出售各种游戏点卡等服务", "#123456", 15, false},
        {"只有文字", "只有文字", "#123456", 14, false},
        {"空的部分||B", "空的部分", "#123456", 14, true},
        {"|#00FF00", "", "#00FF00", 14, false},
        {"未知|粗体|x", "未知", "#123456", 14, false},
    };
    for (const Case& c : cases) {
        const render::StyledLine line = render::ParseStyledLine(c.line, "#123456", 14);
        EXPECT_EQ(c.text, line.text) << c.line;
        EXPECT_EQ(c.colour, line.colour) << c.line;
        EXPECT_EQ(c.size, line.size) << c.line;
        EXPECT_EQ(c.bold, line.bold) << c.line;
    }
}

TEST(TemplateLinesTest, WeatherPlacesOfTheDefaultTemplate)
{
    const storage::WeatherTemplate weather = storage::NewWeatherTemplate();
    ASSERT_EQ(13u, weather.lines.size());
    for (size_t i = 0; i < weather.lines.size(); ++i) {
        std::string rest;
        EXPECT_EQ(static_cast<int>(i) + 1, render::WeatherLinePlace(weather.lines[i], rest)) << weather.lines[i];
        EXPECT_EQ(weather.lines[i].substr(weather.lines[i].find('=') + 1), rest);
    }
    struct Case {
        const char* line;
        int place;
        const char* rest;
    };
    const Case cases[] = {
        {"第二十三行=a", 23, "a"}, {"第3行=b=c", 3, "b=c"}, {"标题=x", 0, "x"},
        {"没有等号", 0, "没有等号"}, {"第行=y", 0, "y"},     {"第十十行=z", 0, "z"},
    };
    for (const Case& c : cases) {
        std::string rest;
        EXPECT_EQ(c.place, render::WeatherLinePlace(c.line, rest)) << c.line;
        EXPECT_EQ(c.rest, rest) << c.line;
    }
}

TEST(TemplateLinesTest, NoticeGapsAndDividers)
{
    const render::NoticeLine gap = render::ParseNoticeLine("<行间距>|15", "#FFFFFF", 14);
    EXPECT_EQ(render::NoticeLine::kGap, gap.kind);
    EXPECT_EQ(15, gap.pixels);
    const render::NoticeLine divider = render::ParseNoticeLine("<分割线>|30", "#FFFFFF", 14);
    EXPECT_EQ(render::NoticeLine::kDivider, divider.kind);
    EXPECT_EQ(30, divider.pixels);
    EXPECT_EQ(0, render::ParseNoticeLine("<行间距>|abc", "#FFFFFF", 14).pixels);
    const render::NoticeLine text = render::ParseNoticeLine("欢迎|#FF0000|20|B", "#FFFFFF", 14);
    EXPECT_EQ(render::NoticeLine::kText, text.kind);
    EXPECT_EQ("欢迎", text.text.text);
    EXPECT_EQ("#FF0000", text.text.colour);
    EXPECT_EQ(20, text.text.size);
    EXPECT_TRUE(text.text.bold);
}

} // namespace
