// An operator's edit of one partition in the real program: "配置分区" opens the
// configuration window, fields change on two pages, "保存" writes exactly those changes
// and the test run reaches desk.dll; a desk.ini that cannot be written is said.
#include "ProgramUnderTest.h"

#include "app/SystemFacts.h"
#include "storage/DeskIni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using e2e::Box;
using e2e::Line;
using e2e::ProgramUnderTest;

const char kWindow[] = "当前配置分区：游戏区";

class ConfigWindowEndToEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        storage::DeskSettings settings;
        settings.global = {"端到端网吧", "北京市", "", "微软雅黑"};
        settings.table.autoPartition = true;
        for (const char* name : {"默认区域", "游戏区"}) {
            settings.table.partitions.push_back(storage::NewDesktopConfig(app::QuerySystemFacts()));
            settings.table.partitions.back()->name = name;
        }
        storage::SharedLists lists;
        storage::DeskIni ini(program_.DeskIniPath());
        ini.SetSystemFacts(app::QuerySystemFacts());
        ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));
        program_.Start();
        const std::vector<Line> window = program_.Drive({"wait-window", e2e::kMainWindow}, 30000);
        ASSERT_EQ(1u, window.size());
        main_ = window[0].at(1);
        before_ = program_.DeskIniBytes();
    }

    void TearDown() override
    {
        if (main_.empty())
            return;
        program_.Drive({"close", main_});
        DWORD exitCode = 1;
        EXPECT_TRUE(program_.WaitForExit(10000, exitCode));
    }

    // Opens the configuration window of the second row with "配置分区" and returns it with
    // its pages in tab order.
    std::string Open(std::vector<std::string>& pages)
    {
        program_.Drive({"select-row", main_, "1006", "1"});
        program_.Drive({"command", main_, "32783"});
        const std::vector<Line> window = program_.Drive({"wait-window", kWindow});
        if (window.size() != 1)
            return "";
        const std::string tabs = program_.Drive({"control", window[0].at(1), "1011"}).at(0).at(1);
        for (const Line& child : program_.Drive({"children", tabs}))
            if (child.at(3) == "#32770")
                pages.push_back(child.at(1));
        return window[0].at(1);
    }

    // desk.ini's lines, each "[section]key=value".
    static std::set<std::string> Lines(const std::string& bytes)
    {
        std::set<std::string> lines;
        std::string section;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos)
                end = bytes.size();
            const std::string line = bytes.substr(start, end - start);
            if (!line.empty() && line[0] == '[')
                section = line;
            else if (!line.empty())
                lines.insert(section + line);
            start = end + 2;
        }
        return lines;
    }

    // The lines of desk.ini that the file did not have before, and the number it lost.
    std::map<std::string, std::string> Changes(size_t* lost = nullptr) const
    {
        const std::set<std::string> before = Lines(before_);
        const std::set<std::string> after = Lines(program_.DeskIniBytes());
        std::map<std::string, std::string> changes;
        for (const std::string& line : after)
            if (!before.count(line))
                changes[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        if (lost)
            *lost = std::count_if(before.begin(), before.end(), [&](const std::string& l) { return !after.count(l); });
        return changes;
    }

    ProgramUnderTest program_;
    std::string main_;
    std::string before_;
};

TEST_F(ConfigWindowEndToEndTest, EditsOnTwoPagesAreSavedAndTheTestRunReachesTheRuntime)
{
    std::vector<std::string> pages;
    const std::string window = Open(pages);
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

    size_t lost = 0;
    const std::map<std::string, std::string> changes = Changes(&lost);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(lost, 2u) << "the two old values, nothing else";
    auto width = std::find_if(changes.begin(), changes.end(),
                              [](const auto& c) { return c.second.find("360") != std::string::npos; });
    EXPECT_NE(width, changes.end()) << "the style width";
    auto number = std::find_if(changes.begin(), changes.end(),
                               [](const auto& c) { return c.second.find("第$ID1台") != std::string::npos; });
    EXPECT_NE(number, changes.end()) << "the machine number text";
    for (const auto& change : changes)
        EXPECT_NE(change.first.find("游戏区"), std::string::npos) << change.first;
    EXPECT_EQ(program_.RuntimeCalls(), "RunDesk\t游戏区\r\n");

    program_.Drive({"close", window});
    program_.Drive({"wait-gone", window});
    program_.Drive({"wait-window", e2e::kMainWindow});
}

// desk.ini turns into a directory while the program runs, so no save can replace it.
TEST_F(ConfigWindowEndToEndTest, ASaveThatCannotWriteDeskIniIsSaidAndAsksNothing)
{
    ASSERT_TRUE(DeleteFileA(program_.DeskIniPath().c_str()));
    ASSERT_TRUE(CreateDirectoryA(program_.DeskIniPath().c_str(), nullptr));
    std::vector<std::string> pages;
    const std::string window = Open(pages);
    ASSERT_FALSE(window.empty());
    program_.Drive({"set-text", pages[0], "1007", "360"});
    program_.Drive({"click", window, "1000"});
    const Box error = program_.AnswerBox(e2e::kBoxCaption, "ok");
    EXPECT_EQ(error.text, "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。");
    EXPECT_EQ(error.icon, "error");
    EXPECT_EQ(program_.RuntimeCalls(), "");
    program_.Drive({"close", window});
    program_.Drive({"wait-gone", window});
}

} // namespace
