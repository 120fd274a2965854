// "保存" and the auto-partition box: what each writes to desk.ini, and the test run that
// "保存" offers.
#include "MainWindowTestSupport.h"

#include "resources/ResourceIds.h"

namespace {

using main_window_tests::ExpectBox;
using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;

const char kTwoPartitions[] =
    "[全局配置]\r\n天气城市=北京市\r\n网吧名称=旧名网吧\r\n主页地址=\r\n默认字体=微软雅黑\r\n"
    "[分区配置]\r\n智能分区=开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区\r\n";

TEST_F(MainWindowTest, SaveWritesOnlyTheFourGlobalValues)
{
    WriteDeskIni(kTwoPartitions);
    RunMainWindow([&](MainWindow& w) {
        // What another program wrote since the window opened must survive "保存": the
        // partition table and the partitions' sections are not written by it.
        const std::string table = "-开|<1.1.1.1-1.1.1.9>别处写的";
        ASSERT_TRUE(WritePrivateProfileStringA("分区配置", "智能分区", table.c_str(), DeskIniPath().c_str()));
        ASSERT_TRUE(WritePrivateProfileStringA("测试用节", "键", "值", DeskIniPath().c_str()));

        w.SetText(IDC_MAIN_CITY, "上海市");
        w.SetText(IDC_MAIN_CAFE_NAME, "新名网吧");
        w.SetText(IDC_MAIN_HOME_PAGE, "http://www.home.example/");
        w.Click(IDC_MAIN_SAVE);

        EXPECT_EQ(table, IniValue("分区配置", "智能分区"));
        EXPECT_EQ("值", IniValue("测试用节", "键"));
        EXPECT_EQ("上海市", IniValue("全局配置", "天气城市"));
        EXPECT_EQ("新名网吧", IniValue("全局配置", "网吧名称"));
        EXPECT_EQ("http://www.home.example/", IniValue("全局配置", "主页地址"));
        EXPECT_EQ("微软雅黑", IniValue("全局配置", "默认字体"));
        ASSERT_EQ(1u, boxes_.size());
        ExpectBox(boxes_[0], w.hwnd, "配置设定保存完毕，是否测试效果？", MB_YESNO | MB_ICONQUESTION);

        // The saved values are the window's own now: a whole rewrite keeps them.
        w.SelectRow(1);
        answers_ = {IDYES};
        w.Command(IDM_PARTITION_DELETE);
        EXPECT_EQ("新名网吧", IniValue("全局配置", "网吧名称"));
        EXPECT_EQ("上海市", w.Text(IDC_MAIN_CITY));
    });
    EXPECT_EQ("", RuntimeCalls()) << "the test run was declined";
}

TEST_F(MainWindowTest, SaveStartsTheTestRunOfTheCurrentPartitionWhenAccepted)
{
    struct Case {
        const char* what;
        int row; // selected before "保存"; -1 for none
        int answer;
        const char* calls;
    };
    const Case cases[] = {
        {"yes with a current partition", 1, IDYES, "RunDesk\t普通区\r\n"},
        {"no with a current partition", 1, IDNO, ""},
        {"yes without a current partition", -1, IDYES, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDeskIni(kTwoPartitions);
        DeleteFileA((dir_ / "desk_calls.log").c_str());
        boxes_.clear();
        RunMainWindow([&](MainWindow& w) {
            if (c.row >= 0)
                w.SelectRow(c.row);
            answers_ = {c.answer};
            w.Click(IDC_MAIN_SAVE);
            EXPECT_EQ(1u, boxes_.size());
        });
        EXPECT_EQ(c.calls, RuntimeCalls());
    }
}

TEST_F(MainWindowTest, AutoPartitionBoxWritesTheSwitchAtOnce)
{
    WriteDeskIni(kTwoPartitions);
    RunMainWindow([&](MainWindow& w) {
        ASSERT_TRUE(w.AutoPartitionChecked());
        const char* const expected[] = {
            "-开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区",
            "开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区",
            "-开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区",
        };
        for (const char* table : expected) {
            w.Click(IDC_MAIN_AUTO_PARTITION);
            EXPECT_EQ(table, IniValue("分区配置", "智能分区"));
        }
        EXPECT_TRUE(boxes_.empty());
    });
}

} // namespace
