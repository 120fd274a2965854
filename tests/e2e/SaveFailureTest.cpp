// The real program with a desk.ini it cannot write (a directory of that name): one message
// at start-up, the defaults on the screen, and "保存" that says it failed instead of asking
// to try what it did not save.
#include "ProgramUnderTest.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

using e2e::Box;
using e2e::Line;
using e2e::ProgramUnderTest;

constexpr char kNotSaved[] = "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。";

TEST(SaveFailureTest, DeskIniThatIsADirectoryIsSaidAtStartAndAtEverySave)
{
    ProgramUnderTest program;
    ASSERT_TRUE(CreateDirectoryA(program.DeskIniPath().c_str(), nullptr));
    program.Start();
    const Box atStart = program.AnswerBox(e2e::kBoxCaption, "ok", 30000);
    const std::vector<Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    const std::string main = window[0].at(1);
    e2e::ExpectBox(atStart, kNotSaved, main, "error", "ok");
    EXPECT_EQ((std::vector<Line>{
                  {"row", "0", "默认区域", "0.0.0.0", "0.0.0.0", "已存在", "注：此配置适合不分区或未分区的机器"}}),
              program.Drive({"rows", main, "1006"}));

    program.Drive({"set-text", main, "1002", "新名网吧"});
    program.Drive({"click", main, "1005"});
    e2e::ExpectBox(program.AnswerBox(e2e::kBoxCaption, "ok"), kNotSaved, main, "error", "ok");
    // Nothing else follows: no question about testing what was not saved.
    EXPECT_NE(0, program.DriveExpectingFailure({"wait-box", e2e::kBoxCaption}, 1000));

    program.Drive({"close", main});
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode));
    EXPECT_EQ(0u, exitCode);
    const DWORD attributes = GetFileAttributesA(program.DeskIniPath().c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

} // namespace
