// The program's two ways of starting, seen from outside: the configuration program's first
// start without desk.ini, and the wallpaper-centre mode that hands over to desk.dll.
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using e2e::Line;
using e2e::ProgramUnderTest;

TEST(StartTest, FirstStartShowsTheDefaultsAndWritesDeskIni)
{
    ProgramUnderTest program;
    ASSERT_FALSE(testing_support::PathExists(program.DeskIniPath()));
    program.Start();
    const std::vector<Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    const std::string main = window[0].at(1);

    const std::pair<const char*, const char*> edits[] = {
        {"1001", "北京市"}, {"1002", "北京市某某网吧"}, {"1003", ""}, {"1004", "微软雅黑"}};
    for (const auto& [id, text] : edits)
        EXPECT_EQ((std::vector<Line>{{"text", text}}), program.Drive({"get-text", main, id})) << id;
    EXPECT_EQ((std::vector<Line>{{"state", "enabled=0", "visible=1", "checked=0"}}),
              program.Drive({"state", main, "1004"}));
    EXPECT_EQ((std::vector<Line>{{"state", "enabled=1", "visible=1", "checked=0"}}),
              program.Drive({"state", main, "1011"}));
    EXPECT_EQ((std::vector<Line>{{"column", "0", "分区名"},
                                 {"column", "1", "开始IP"},
                                 {"column", "2", "结束IP"},
                                 {"column", "3", "配置文件"},
                                 {"column", "4", "备注"}}),
              program.Drive({"columns", main, "1006"}));
    EXPECT_EQ((std::vector<Line>{
                  {"row", "0", "默认区域", "0.0.0.0", "0.0.0.0", "已存在", "注：此配置适合不分区或未分区的机器"}}),
              program.Drive({"rows", main, "1006"}));

    // The file is there while the window is open.
    EXPECT_EQ("北京市", program.IniValue("全局配置", "天气城市"));
    EXPECT_EQ("北京市某某网吧", program.IniValue("全局配置", "网吧名称"));
    EXPECT_EQ("", program.IniValue("全局配置", "主页地址"));
    EXPECT_EQ("微软雅黑", program.IniValue("全局配置", "默认字体"));
    EXPECT_EQ("-开|<0.0.0.0-0.0.0.0>默认区域", program.IniValue("分区配置", "智能分区"));
    EXPECT_TRUE(e2e::AnySectionEndsWith(program.SectionNames(), "_默认区域"));

    program.Drive({"close", main});
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode)) << "the program did not end with its window";
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ("", program.RuntimeCalls());
}

TEST(StartTest, PaperCenterSwitchHandsOverToTheRuntimeUntilItQuits)
{
    ProgramUnderTest program;
    program.Start("/papercenter");
    // The recording runtime posts the quit message at once; the program's loop then ends.
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(30000, exitCode));
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ("StartPaperCenter\t0\r\n", program.RuntimeCalls());
    EXPECT_FALSE(testing_support::PathExists(program.DeskIniPath())) << "the configuration program ran";
}

TEST(StartTest, SwitchInAnotherLetterCaseStartsTheConfigurationProgram)
{
    ProgramUnderTest program;
    program.Start("/PaperCenter");
    const std::vector<Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    program.Drive({"close", window[0].at(1)});
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode));
    EXPECT_EQ("", program.RuntimeCalls());
    EXPECT_TRUE(testing_support::PathExists(program.DeskIniPath()));
}

} // namespace
