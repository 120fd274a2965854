// An operator's edit of one partition in the real program: "配置分区" opens the
// configuration window, fields change on two pages, "保存" writes exactly those changes
// and the test run reaches desk.dll; a desk.ini that cannot be written is said.
#include "ConfigWindowSession.h"

#include <algorithm>
#include <map>

namespace {

using e2e::Box;
using Values = std::map<std::string, std::string>;

class ConfigWindowEndToEndTest : public e2e::ConfigWindowSession {
protected:
    void SetUp() override
    {
        ConfigWindowSession::SetUp();
        before_ = e2e::IniValues(program_.DeskIniBytes());
    }

    // The values of desk.ini that are new or differ from before, and how many went away.
    Values Changes(size_t& removed) const
    {
        const Values after = e2e::IniValues(program_.DeskIniBytes());
        Values changes;
        for (const auto& [key, value] : after) {
            auto old = before_.find(key);
            if (old == before_.end() || old->second != value)
                changes[key] = value;
        }
        removed = std::count_if(before_.begin(), before_.end(),
                                [&](const auto& entry) { return !after.count(entry.first); });
        return changes;
    }

    Values before_;
};

TEST_F(ConfigWindowEndToEndTest, EditsOnTwoPagesAreSavedAndTheTestRunReachesTheRuntime)
{
    std::vector<std::string> pages;
    const std::string window = OpenConfigWindow(pages);
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_EQ(program_.Drive({"state", main_, "1006"}).at(0).at(2), "visible=0") << "the main window hides";

    program_.Drive({"set-text", pages[0], "1007", "360"});
    program_.Drive({"select-tab", window, "1011", "2"});
    program_.Drive({"set-text", pages[2], "1015", "第$ID1台"});
    program_.Drive({"select-tab", window, "1011", "5"});
    program_.Drive({"click", window, "1000"});
    const Box question = program_.AnswerBox(e2e::kBoxCaption, "yes");
    EXPECT_EQ(question.text, "配置设定保存完毕，是否测试效果？");
    EXPECT_EQ(question.owner, window);
    EXPECT_EQ(question.icon, "question");

    size_t removed = 0;
    const Values changes = Changes(removed);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(removed, 0u);
    auto width = std::find_if(changes.begin(), changes.end(),
                              [](const auto& c) { return c.second.find("360") != std::string::npos; });
    EXPECT_NE(width, changes.end()) << "the style width";
    auto number = std::find_if(changes.begin(), changes.end(),
                               [](const auto& c) { return c.second.find("第$ID1台") != std::string::npos; });
    EXPECT_NE(number, changes.end()) << "the machine number text";
    for (const auto& change : changes)
        EXPECT_NE(change.first.find("游戏区"), std::string::npos) << change.first;
    EXPECT_EQ(program_.RuntimeCalls(), "RunDesk\t游戏区\r\n");
    const Box said = program_.AnswerBox(e2e::kBoxCaption, "ok");
    EXPECT_EQ(said.text, "已在本机应用分区“游戏区”的配置，但没有写入壁纸。");
    EXPECT_EQ(said.owner, window);

    CloseConfigWindow(window);
}

// desk.ini turns into a directory while the program runs, so no save can replace it.
TEST_F(ConfigWindowEndToEndTest, ASaveThatCannotWriteDeskIniIsSaidAndAsksNothing)
{
    ASSERT_TRUE(DeleteFileA(program_.DeskIniPath().c_str()));
    ASSERT_TRUE(CreateDirectoryA(program_.DeskIniPath().c_str(), nullptr));
    std::vector<std::string> pages;
    const std::string window = OpenConfigWindow(pages);
    ASSERT_FALSE(window.empty());
    program_.Drive({"set-text", pages[0], "1007", "360"});
    program_.Drive({"click", window, "1000"});
    const Box error = program_.AnswerBox(e2e::kBoxCaption, "ok");
    EXPECT_EQ(error.text, "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。");
    EXPECT_EQ(error.icon, "error");
    EXPECT_EQ(program_.RuntimeCalls(), "");
    // The edit is still unsaved: closing asks, and 否 lets it go.
    program_.Drive({"close", window});
    EXPECT_EQ(program_.AnswerBox(e2e::kBoxCaption, "no").text, "配置已修改，是否保存？");
    program_.Drive({"wait-gone", window});
    program_.Drive({"wait-window", e2e::kMainWindow});
}

} // namespace
