// A desk.ini that cannot be written: the main window says so once at start-up, and every
// save that fails says so instead of reporting it done.
#include "MainWindowTestSupport.h"

#include "resources/ResourceIds.h"

namespace {

using main_window_tests::ExpectBox;
using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;
using main_window_tests::Row;

const char kNotSaved[] = "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。";
// The save writes desk.ini.new first: a folder of that name is the cause said.
const char kNewFileBlocked[] = "配置设定未能保存！程序目录下的desk.ini.new是一个文件夹，请将它删除或改名后再保存。";
const UINT kNotSavedType = MB_OK | MB_ICONERROR;
const char kTwoPartitions[] =
    "[全局配置]\r\n天气城市=北京市\r\n网吧名称=旧名网吧\r\n主页地址=\r\n默认字体=微软雅黑\r\n"
    "[分区配置]\r\n智能分区=开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区\r\n";

TEST_F(MainWindowTest, UnwritableDeskIniIsSaidOnceAtStartUp)
{
    struct Case {
        const char* what;
        std::string directory; // made where a file should be
        size_t rows;
        const char* said;
    };
    const Case cases[] = {
        // Nothing can be read either: the window shows the defaults.
        {"desk.ini is a directory", DeskIniPath(), 1, kNotSaved},
        // The file is read, but its replacement cannot be written beside it.
        {"desk.ini.new is a directory", DeskIniPath() + ".new", 2, kNewFileBlocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(DeskIniPath().c_str());
        if (c.rows > 1)
            WriteDeskIni(kTwoPartitions);
        ASSERT_TRUE(CreateDirectoryA(c.directory.c_str(), nullptr));
        boxes_.clear();
        RunMainWindow([&](MainWindow& w) {
            ASSERT_EQ(1u, boxes_.size());
            ExpectBox(boxes_[0], w.hwnd, c.said, kNotSavedType);
            EXPECT_EQ(c.rows, w.Rows().size());
        });
        EXPECT_EQ(1u, boxes_.size());
        if (c.rows > 1) {
            EXPECT_EQ(kTwoPartitions, DeskIniBytes());
        }
        ASSERT_TRUE(RemoveDirectoryA(c.directory.c_str()));
    }
}

TEST_F(MainWindowTest, FailedSavesAreSaidAndNeverReportedAsDone)
{
    WriteDeskIni(kTwoPartitions);
    const std::string obstacle = DeskIniPath() + ".new";
    ASSERT_TRUE(CreateDirectoryA(obstacle.c_str(), nullptr));
    RunMainWindow([&](MainWindow& w) {
        boxes_.clear();
        w.SetText(IDC_MAIN_CAFE_NAME, "新名网吧");
        w.SelectRow(1);
        answers_ = {IDYES}; // would start the test run, were the question asked
        w.Click(IDC_MAIN_SAVE);
        ASSERT_EQ(1u, boxes_.size());
        ExpectBox(boxes_[0], w.hwnd, kNewFileBlocked, kNotSavedType);
        answers_.clear();

        // The box goes back to what the file says.
        w.Click(IDC_MAIN_AUTO_PARTITION);
        ASSERT_EQ(2u, boxes_.size());
        ExpectBox(boxes_[1], w.hwnd, kNewFileBlocked, kNotSavedType);
        EXPECT_TRUE(w.AutoPartitionChecked());

        // The partition comes back with the file.
        answers_ = {IDYES};
        w.Command(IDM_PARTITION_DELETE);
        ASSERT_EQ(4u, boxes_.size());
        EXPECT_EQ("确定要将该分区删除吗？", boxes_[2].text);
        ExpectBox(boxes_[3], w.hwnd, kNewFileBlocked, kNotSavedType);
        EXPECT_EQ(2u, w.Rows().size());
        EXPECT_EQ(kTwoPartitions, DeskIniBytes());

        // Once the file can be written, the same save is done and says so. (The reload
        // after the delete showed the file's values again.)
        ASSERT_TRUE(RemoveDirectoryA(obstacle.c_str()));
        EXPECT_EQ("旧名网吧", w.Text(IDC_MAIN_CAFE_NAME));
        w.SetText(IDC_MAIN_CAFE_NAME, "新名网吧");
        answers_ = {IDNO};
        w.Click(IDC_MAIN_SAVE);
        ASSERT_EQ(5u, boxes_.size());
        ExpectBox(boxes_[4], w.hwnd, "配置设定保存完毕，是否测试效果？", MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ("新名网吧", IniValue("全局配置", "网吧名称"));
    });
    EXPECT_EQ("", RuntimeCalls());
}

} // namespace
