// An operator's edit of the weather, notice, slogan, sticker and other pages in the real
// program: a new weather and a new notice template with their lines (one line break typed
// with Enter in the template edit), a field changed on each page (the shortcut name after
// its switch is ticked), "保存" writes exactly those changes and the templates named by
// the partition; the window opened again shows them; a deleted template is gone from
// desk.ini after the next save.
#include "ConfigWindowSession.h"

#include "framework/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using e2e::Line;

enum Tab { kWeatherTab = 3, kNoticeTab = 4, kSloganTab = 5, kStickerTab = 6, kOtherTab = 7 };

class FivePagesEndToEndTest : public e2e::ConfigWindowSession {
protected:
    void SetUp() override
    {
        ConfigWindowSession::SetUp();
        // The start wrote the default templates, which every partition names.
        before_ = e2e::IniValues(program_.DeskIniBytes());
        weatherGuid_ = before_["[天气模板个数]guid"];
        noticeGuid_ = before_["[公告模板个数]guid"];
        ASSERT_EQ(weatherGuid_.size(), 12u);
        ASSERT_EQ(noticeGuid_.size(), 12u);
    }

    // "新建" on a template page, the name typed into the name input and confirmed.
    void NewTemplate(const std::string& page, const std::string& title, const std::string& name)
    {
        program_.Drive({"click", page, "1000"});
        const std::vector<Line> input = program_.Drive({"wait-window", title});
        ASSERT_EQ(input.size(), 1u);
        program_.Drive({"set-text", input[0].at(1), "1008", name});
        program_.Drive({"click", input[0].at(1), "1"});
        program_.Drive({"wait-gone", input[0].at(1)});
    }

    void Save(const std::string& window)
    {
        program_.Drive({"click", window, "1000"});
        EXPECT_EQ(program_.AnswerBox(e2e::kBoxCaption, "no").text, "配置设定保存完毕，是否测试效果？");
    }

    std::string Text(const std::string& page, const char* id)
    {
        const std::vector<Line> text = program_.Drive({"get-text", page, id});
        return text.empty() ? "<none>" : text[0].at(1);
    }

    // The items of a drop-down list and the index of its selection.
    std::pair<std::vector<std::string>, std::string> Combo(const std::string& page, const char* id)
    {
        std::pair<std::vector<std::string>, std::string> combo;
        for (const Line& line : program_.Drive({"combo-items", page, id})) {
            if (line.at(0) == "item")
                combo.first.push_back(line.at(2));
            else
                combo.second = line.at(1);
        }
        return combo;
    }

    std::map<std::string, std::string> before_;
    std::string weatherGuid_, noticeGuid_;
};

TEST_F(FivePagesEndToEndTest, NewTemplatesAndAFieldOnEachPageAreSavedShownAgainAndADeletedTemplateGoes)
{
    std::vector<std::string> pages;
    std::string window = OpenConfigWindow(pages);
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(pages.size(), 8u);

    program_.Drive({"select-tab", window, "1011", std::to_string(kWeatherTab)});
    NewTemplate(pages[kWeatherTab], "新建天气模板", "夏季天气");
    EXPECT_EQ(Text(pages[kWeatherTab], "1011"), "");
    program_.Drive({"--escaped", "set-text", pages[kWeatherTab], "1011",
                    "第一行=$city|#FFFFFF|22\\r\\n第二行=$DD|#FFFFFF|28"});
    program_.Drive({"set-text", pages[kWeatherTab], "1010", "20"});

    // The second notice line is split off with Enter where the operator typed it.
    program_.Drive({"select-tab", window, "1011", std::to_string(kNoticeTab)});
    NewTemplate(pages[kNoticeTab], "新建公告模板", "周末公告");
    program_.Drive({"set-text", pages[kNoticeTab], "1011", "周末通宵特价|#FF0000|18<行间距>|10"});
    program_.Drive({"mouse", pages[kNoticeTab], "1011", "left"});
    program_.Drive({"key", "36"}); // Home
    std::vector<std::string> rights(1 + 17, "right");
    rights[0] = "key";
    program_.Drive(rights);
    program_.Drive({"key", "enter"});
    EXPECT_EQ(Text(pages[kNoticeTab], "1011"), "周末通宵特价|#FF0000|18\r\n<行间距>|10");
    program_.Drive({"set-text", pages[kNoticeTab], "1016", "〓周末公告〓"});

    program_.Drive({"select-tab", window, "1011", std::to_string(kSloganTab)});
    program_.Drive({"set-text", pages[kSloganTab], "1011", "欢迎光临"});
    program_.Drive({"select-tab", window, "1011", std::to_string(kStickerTab)});
    program_.Drive({"set-text", pages[kStickerTab], "1008", "-60"});
    program_.Drive({"select-tab", window, "1011", std::to_string(kOtherTab)});
    EXPECT_EQ(program_.Drive({"state", pages[kOtherTab], "1008"}).at(0).at(1), "enabled=0");
    program_.Drive({"check", pages[kOtherTab], "1027", "1"});
    program_.Drive({"set-text", pages[kOtherTab], "1008", "网吧桌面"});
    Save(window);

    const std::map<std::string, std::string> after = e2e::IniValues(program_.DeskIniBytes());
    const std::string weatherList = after.count("[天气模板个数]guid") ? after.at("[天气模板个数]guid") : "";
    const std::string noticeList = after.count("[公告模板个数]guid") ? after.at("[公告模板个数]guid") : "";
    ASSERT_EQ(weatherList.substr(0, 13), weatherGuid_ + "|");
    ASSERT_EQ(noticeList.substr(0, 13), noticeGuid_ + "|");
    const std::string newWeather = weatherList.substr(13);
    const std::string newNotice = noticeList.substr(13);
    EXPECT_EQ(newWeather.size(), 12u);
    EXPECT_EQ(newNotice.size(), 12u);
    const std::map<std::string, std::string> expected = {
        {"[天气配置_游戏区]天气模板", newWeather},
        {"[天气配置_游戏区]样式", "#FFFFFF|20|-影"},
        {"[公告配置_游戏区]公告模板", newNotice},
        {"[公告配置_游戏区]标题名称", "开|〓周末公告〓|#FFFFFF|24|影|-B"},
        {"[公共标语_游戏区]标语内容", "欢迎光临|#FFFFFF|20|-影|斜"},
        {"[节日贴图_游戏区]显示坐标", "X|-60"},
        {"[其它功能_游戏区]桌面快捷", "开|网吧桌面"},
        {"[天气模板个数]guid", weatherList},
        {"[公告模板个数]guid", noticeList},
        {"[天气模板_" + newWeather + "]名称", "夏季天气"},
        {"[天气模板_" + newWeather + "]行数", "2"},
        {"[天气模板_" + newWeather + "]guid", newWeather},
        {"[天气模板_" + newWeather + "]第0行", "第一行=$city|#FFFFFF|22"},
        {"[天气模板_" + newWeather + "]第1行", "第二行=$DD|#FFFFFF|28"},
        {"[公告模板_" + newNotice + "]名称", "周末公告"},
        {"[公告模板_" + newNotice + "]行数", "2"},
        {"[公告模板_" + newNotice + "]guid", newNotice},
        {"[公告模板_" + newNotice + "]第0行", "周末通宵特价|#FF0000|18"},
        {"[公告模板_" + newNotice + "]第1行", "<行间距>|10"},
    };
    std::map<std::string, std::string> changes;
    for (const auto& [key, value] : after) {
        auto old = before_.find(key);
        if (old == before_.end() || old->second != value)
            changes[key] = value;
    }
    EXPECT_EQ(changes, expected);
    for (const auto& [key, value] : before_)
        EXPECT_TRUE(after.count(key)) << key << " is gone";

    // Opened again, every page shows what was saved.
    CloseConfigWindow(window);
    window = OpenConfigWindow(pages);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(Combo(pages[kWeatherTab], "1025"),
              std::make_pair(std::vector<std::string>{"默认区域", "夏季天气"}, std::string("1")));
    EXPECT_EQ(Text(pages[kWeatherTab], "1011"), "第一行=$city|#FFFFFF|22 \r\n第二行=$DD|#FFFFFF|28");
    EXPECT_EQ(Text(pages[kWeatherTab], "1010"), "20");
    EXPECT_EQ(Combo(pages[kNoticeTab], "1025"),
              std::make_pair(std::vector<std::string>{"默认公告", "周末公告"}, std::string("1")));
    EXPECT_EQ(Text(pages[kNoticeTab], "1011"), "周末通宵特价|#FF0000|18 \r\n<行间距>|10");
    EXPECT_EQ(Text(pages[kNoticeTab], "1016"), "〓周末公告〓");
    EXPECT_EQ(Text(pages[kSloganTab], "1011"), "欢迎光临");
    EXPECT_EQ(Text(pages[kStickerTab], "1008"), "-60");
    EXPECT_EQ(Text(pages[kOtherTab], "1008"), "网吧桌面");

    // The new weather template is deleted; the next save leaves it out.
    program_.Drive({"select-tab", window, "1011", std::to_string(kWeatherTab)});
    program_.Drive({"click", pages[kWeatherTab], "1001"});
    const e2e::Box asked = program_.AnswerBox(e2e::kBoxCaption, "yes");
    e2e::ExpectBox(asked, "确定要删除天气模版“夏季天气”吗？", window, "question", "yes,no");
    const e2e::Box deleted = program_.AnswerBox(e2e::kBoxCaption, "ok");
    e2e::ExpectBox(deleted, "天气模版删除成功！", window, "information", "ok");
    EXPECT_EQ(Combo(pages[kWeatherTab], "1025"),
              std::make_pair(std::vector<std::string>{"默认区域"}, std::string("0")));
    Save(window);
    EXPECT_EQ(program_.IniValue("天气模板个数", "guid"), weatherGuid_);
    EXPECT_EQ(program_.IniValue("天气配置_游戏区", "天气模板"), weatherGuid_);
    const std::vector<std::string> sections = program_.SectionNames();
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "天气模板_" + newWeather), 0);
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "公告模板_" + newNotice), 1);
    EXPECT_EQ(program_.IniValue("天气模板_" + weatherGuid_, "行数"), "13") << "the default template is whole";
    CloseConfigWindow(window);
}

} // namespace
