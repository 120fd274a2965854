// What the main window shows when it opens, and what it writes back to desk.ini then.
#include "MainWindowTestSupport.h"

#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

using main_window_tests::MainWindow;
using main_window_tests::MainWindowTest;
using main_window_tests::Row;
using testing_support::PathExists;

const char kSingleMachine[] = "注：此配置适合不分区或未分区的机器";

bool HasSectionEndingIn(const std::vector<std::string>& names, const std::string& suffix)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

TEST_F(MainWindowTest, FirstStartWithoutDeskIniShowsTheDefaultsAndWritesThem)
{
    ASSERT_FALSE(PathExists(DeskIniPath()));
    RunMainWindow([&](MainWindow& w) {
        EXPECT_EQ("北京市", w.Text(IDC_MAIN_CITY));
        EXPECT_EQ("北京市某某网吧", w.Text(IDC_MAIN_CAFE_NAME));
        EXPECT_EQ("", w.Text(IDC_MAIN_HOME_PAGE));
        EXPECT_EQ("微软雅黑", w.Text(IDC_MAIN_DEFAULT_FONT));
        EXPECT_FALSE(w.AutoPartitionChecked());
        EXPECT_EQ((std::vector<Row>{{"默认区域", "0.0.0.0", "0.0.0.0", "已存在", kSingleMachine}}), w.Rows());
        // Written while the window opened, not when it closes.
        EXPECT_EQ("-开|<0.0.0.0-0.0.0.0>默认区域", IniValue("分区配置", "智能分区"));
    });
    EXPECT_EQ("北京市", IniValue("全局配置", "天气城市"));
    EXPECT_EQ("北京市某某网吧", IniValue("全局配置", "网吧名称"));
    EXPECT_EQ("", IniValue("全局配置", "主页地址"));
    EXPECT_EQ("微软雅黑", IniValue("全局配置", "默认字体"));
    EXPECT_TRUE(HasSectionEndingIn(SectionNames(), "_默认区域"));
    // One default weather and one default notice template, listed by their guids.
    EXPECT_NE("", IniValue("天气模板个数", "guid"));
    EXPECT_NE("<missing>", IniValue("天气模板个数", "guid"));
    EXPECT_NE("", IniValue("公告模板个数", "guid"));
    EXPECT_NE("<missing>", IniValue("公告模板个数", "guid"));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MainWindowTest, ShowsTheFileAndWritesEveryPartitionBackInNormalForm)
{
    WriteDeskIni("[全局配置]\r\n"
                 "天气城市 = 杭州市\r\n"
                 "网吧名称=西湖网吧\r\n"
                 "主页地址=http://home.example/\r\n"
                 "默认字体=宋体\r\n"
                 "[分区配置]\r\n"
                 "智能分区=开|<10.0.0.1-10.0.0.99>A区|<10.0.0.100-10.0.0.100>B区\r\n");
    RunMainWindow([&](MainWindow& w) {
        EXPECT_EQ("杭州市", w.Text(IDC_MAIN_CITY));
        EXPECT_EQ("西湖网吧", w.Text(IDC_MAIN_CAFE_NAME));
        EXPECT_EQ("http://home.example/", w.Text(IDC_MAIN_HOME_PAGE));
        EXPECT_EQ("宋体", w.Text(IDC_MAIN_DEFAULT_FONT));
        EXPECT_TRUE(w.AutoPartitionChecked());
        EXPECT_EQ((std::vector<Row>{{"A区", "10.0.0.1", "10.0.0.99", "已存在", "未说明"},
                                    {"B区", "10.0.0.100", "10.0.0.100", "已存在", kSingleMachine}}),
                  w.Rows());
    });
    EXPECT_EQ("开|<10.0.0.1-10.0.0.99>A区|<10.0.0.100-10.0.0.100>B区", IniValue("分区配置", "智能分区"));
    const std::vector<std::string> sections = SectionNames();
    EXPECT_TRUE(HasSectionEndingIn(sections, "_A区"));
    EXPECT_TRUE(HasSectionEndingIn(sections, "_B区"));
    EXPECT_NE(std::string::npos, DeskIniBytes().find("天气城市=杭州市\r\n")) << "the key is written back plainly";
}

} // namespace
