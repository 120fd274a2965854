// Theme packages in the real program: "主题导出" on the global page through the save
// dialog into 主题\, then "主题导入" of that file in a second program directory, with the
// questions answered; desk.ini, the pictures and the test run are checked.
#include "ProgramUnderTest.h"

#include "system/SystemFacts.h"
#include "storage/DeskIni.h"

#include <dlgs.h>

#include <gtest/gtest.h>

namespace {

using e2e::Box;
using e2e::Line;
using e2e::ProgramUnderTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

const char kSlogan[] = "★甲网吧的标语★";

// desk.ini with 默认区域 and `name`; `name` has a fixed wallpaper 01.jpg and the style
// width `width`, with the slogan when `slogan` is set.
void WriteDeskIni(const std::string& path, const char* name, int width, bool slogan)
{
    storage::DeskSettings settings;
    settings.global = {"端到端网吧", "北京市", "", "微软雅黑"};
    settings.table.autoPartition = true;
    for (const char* partition : {"默认区域", name}) {
        settings.table.partitions.push_back(storage::NewDesktopConfig(sys::QuerySystemFacts()));
        settings.table.partitions.back()->name = partition;
    }
    storage::DesktopConfig& config = *settings.table.partitions.back();
    config.wallpaper.randomWallpaper = false;
    config.wallpaper.fixedWallpaper = "01.jpg";
    config.skin.styleWidth = width;
    if (slogan)
        config.slogan.text = kSlogan;
    storage::SharedLists lists;
    storage::DeskIni ini(path);
    ini.SetSystemFacts(sys::QuerySystemFacts());
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));
}

// The program started, its configuration window opened on the second partition; the
// window and its global page.
struct OpenWindow {
    std::string main, window, globalPage;
};

OpenWindow OpenSecondPartition(ProgramUnderTest& program, const std::string& title)
{
    OpenWindow open;
    program.Start();
    const std::vector<Line> main = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    if (main.size() != 1)
        return open;
    open.main = main[0].at(1);
    program.Drive({"select-row", open.main, "1006", "1"});
    program.Drive({"command", open.main, "32783"});
    const std::vector<Line> window = program.Drive({"wait-window", title});
    if (window.size() != 1)
        return open;
    open.window = window[0].at(1);
    const std::string tabs = program.Drive({"control", open.window, "1011"}).at(0).at(1);
    for (const Line& child : program.Drive({"children", tabs}))
        if (child.at(3) == "#32770" && open.globalPage.empty())
            open.globalPage = child.at(1);
    return open;
}

// The file dialog the program opened: its one dialog window that is neither `known`.
std::string WaitFileDialog(ProgramUnderTest& program, const std::vector<std::string>& known)
{
    for (int i = 0; i < 100; ++i) {
        for (const Line& line : program.Drive({"windows"}))
            if (line.size() >= 4 && line[3] == "#32770" &&
                std::find(known.begin(), known.end(), line[1]) == known.end())
                return line[1];
        Sleep(100);
    }
    ADD_FAILURE() << "no file dialog opened";
    return "";
}

// Types the name into the dialog's name field and presses its OK button, as an operator.
void ChooseInDialog(ProgramUnderTest& program, const std::string& dialog, const std::string& name)
{
    program.Drive({"set-text", dialog, std::to_string(cmb13), name});
    program.Drive({"click", dialog, std::to_string(IDOK)});
    program.Drive({"wait-gone", dialog});
}

} // namespace

TEST(ThemeEndToEndTest, AnExportedThemeImportsIntoAnotherProgramDirectory)
{
    ProgramUnderTest a("甲\\");
    WriteDeskIni(a.DeskIniPath(), "游戏区", 321, true);
    WriteFileBytes(a.Dir() + "壁纸\\01.jpg", "甲网吧的壁纸");
    OpenWindow inA = OpenSecondPartition(a, "当前配置分区：游戏区");
    ASSERT_FALSE(inA.globalPage.empty());

    a.Drive({"click", inA.globalPage, "1034"});
    ChooseInDialog(a, WaitFileDialog(a, {inA.window}), "夏日");
    const Box exported = a.AnswerBox("提示", "ok");
    EXPECT_EQ(exported.text.find("主题包导出成功！"), 0u) << exported.text;
    EXPECT_NE(exported.text.find("夏日.lyp"), std::string::npos) << "the package is not named";
    EXPECT_EQ(exported.owner, inA.window);
    EXPECT_EQ(exported.icon, "exclamation"); // MB_ICONWARNING is the same icon
    const std::string package = a.Dir() + "主题\\夏日.lyp";
    ASSERT_TRUE(testing_support::PathExists(package));

    ProgramUnderTest b("乙\\");
    WriteDeskIni(b.DeskIniPath(), "网吧乙", 100, false);
    OpenWindow inB = OpenSecondPartition(b, "当前配置分区：网吧乙");
    ASSERT_FALSE(inB.globalPage.empty());
    EXPECT_EQ(b.Drive({"get-text", inB.globalPage, "1007"}).at(0).at(1), "100");

    b.Drive({"click", inB.globalPage, "1035"});
    const Box first = b.AnswerBox(e2e::kBoxCaption, "no");
    EXPECT_EQ(first.text, "导入主题将覆盖现有设置，是否保存当前配置？");
    EXPECT_EQ(first.icon, "question");
    ChooseInDialog(b, WaitFileDialog(b, {inB.window}), package);
    // Every picture the configuration names came with the package, from A's program
    // directory.
    const Box imported = b.AnswerBox(e2e::kBoxCaption, "ok");
    EXPECT_EQ(imported.text, "主题包已导入到分区“网吧乙”，共10张图片。");
    EXPECT_EQ(imported.icon, "information");
    EXPECT_EQ(imported.owner, inB.window);
    const Box test = b.AnswerBox(e2e::kBoxCaption, "yes");
    EXPECT_EQ(test.text, "配置设定保存完毕，是否测试效果？");
    EXPECT_EQ(test.owner, inB.window);

    EXPECT_EQ(b.Drive({"get-text", inB.globalPage, "1007"}).at(0).at(1), "321") << "the pages show the theme";
    EXPECT_EQ(b.IniValue("Desk_网吧乙", "风格宽度"), "321");
    EXPECT_EQ(b.IniValue("公共标语_网吧乙", "标语内容").rfind(kSlogan, 0), 0u);
    EXPECT_EQ(b.IniValue("全局配置", "网吧名称"), "端到端网吧");
    EXPECT_EQ(ReadFileBytes(b.Dir() + "壁纸\\01.jpg"), "甲网吧的壁纸");
    EXPECT_FALSE(testing_support::PathExists(b.Dir() + "PacketImport"));
    EXPECT_EQ(b.RuntimeCalls(), "RunDesk\t网吧乙\r\n");
    EXPECT_EQ(b.AnswerBox(e2e::kBoxCaption, "ok").text, "已在本机应用分区“网吧乙”的配置，但没有写入壁纸。");

    b.Drive({"close", inB.window});
    b.Drive({"wait-gone", inB.window});
}
