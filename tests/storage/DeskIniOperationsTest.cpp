// The accessor's smaller operations on an existing desk.ini: what each writes and what
// it leaves alone.
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "StorageTestSupport.h"
#include "storage/DeskIni.h"
#include "ini/IniFile.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace storage;
using storage_test::FillSample;
using storage_test::SampleSize;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

const char* const kOddTable = "关|<1.1.1.1-1.1.1.9>甲|乙";

struct Fixture {
    ScratchDir dir;
    std::string path = dir / "desk.ini";
    DeskIni ini{path};
    DeskSettings settings;
    SharedLists lists;

    Fixture()
    {
        FillSample(settings, lists, SampleSize());
        WriteFileBytes(path, std::string("[全局配置]\r\n网吧名称=旧名\r\n[分区配置]\r\n智能分区=") + kOddTable + "\r\n");
    }
    ini::IniDocument File() const { return ini::LoadIniFile(path); }
};

} // namespace

TEST(DeskIniOperations, SaveSettingsWritesGlobalValuesAndPartitionsAsAsked)
{
    struct Case {
        bool partitionsOnly;
        int index;
        int savePartitions;
        bool globalsWritten;
        int partitionsWritten; // -1: all
        int partitionIndex;
    } cases[] = {
        {false, -1, 2, true, 0, 0},  // the main window's "保存"
        {false, 1, 1, true, -1, 0},  // the reload: globals make the index -1
        {true, 1, 1, false, 1, 1},   // one partition for a file of its own
        {true, -1, 1, false, -1, 0}, // every partition, no globals
        {true, 1, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.partitionsOnly << " " << c.index << " " << c.savePartitions);
        Fixture f;
        GlobalSettings values{"新网吧", "上海市", "http://a.example/", "黑体"};
        ASSERT_TRUE(f.ini.SaveSettings(values, f.settings, c.partitionsOnly, c.index, c.savePartitions));
        const ini::IniDocument doc = f.File();
        EXPECT_EQ(doc.Get("全局配置", "网吧名称"), c.globalsWritten ? "新网吧" : "旧名");
        EXPECT_EQ(doc.Has("全局配置", "天气城市"), c.globalsWritten);
        const std::string table = doc.Get("分区配置", "智能分区");
        const auto& partitions = f.settings.table.partitions;
        if (c.partitionsWritten == 0) {
            EXPECT_EQ(table, kOddTable);
            EXPECT_FALSE(doc.Has("Desk_" + partitions[0]->name, "皮肤设置"));
        } else if (c.partitionsWritten == -1) {
            EXPECT_EQ(std::count(table.begin(), table.end(), '<'), 3);
            for (const auto& p : partitions)
                EXPECT_TRUE(doc.Has("其它功能_" + p->name, "右键菜单")) << p->name;
        } else {
            const DesktopConfig& p = *partitions[c.partitionIndex];
            EXPECT_EQ(table, "开|<" + p.startIp + "-" + p.endIp + ">" + p.name);
            EXPECT_TRUE(doc.Has("Desk_" + p.name, "皮肤设置"));
            EXPECT_FALSE(doc.Has("其它功能_" + p.name, "右键菜单"));
            EXPECT_FALSE(doc.Has("Desk_" + partitions[0]->name, "皮肤设置"));
        }
    }
}

TEST(DeskIniOperations, AutoPartitionSwitchLeadsThePartitionValue)
{
    Fixture f;
    f.settings.table.autoPartition = false;
    ASSERT_TRUE(f.ini.SavePartitions(f.settings, kAllPartitions));
    EXPECT_EQ(f.File().Get("分区配置", "智能分区").substr(0, 4), "-开|");
    f.settings.table.autoPartition = true;
    ASSERT_TRUE(f.ini.SavePartitions(f.settings, kAllPartitions));
    EXPECT_EQ(f.File().Get("分区配置", "智能分区").substr(0, 4), "开|<");
    EXPECT_EQ(f.File().Get("全局配置", "网吧名称"), "旧名");
}

TEST(DeskIniOperations, GlobalValuesAndTheirDefaults)
{
    ScratchDir dir;
    DeskIni ini(dir / "desk.ini");
    EXPECT_EQ(ini.ReadGlobal(kCityKey), "北京市");
    EXPECT_EQ(ini.ReadGlobal(kCafeNameKey), "北京市某某网吧");
    EXPECT_EQ(ini.ReadGlobal(kHomePageKey), "");
    EXPECT_EQ(ini.ReadGlobal(kDefaultFontKey), "微软雅黑");
    ASSERT_TRUE(ini.WriteGlobal(kHomePageKey, "http://www.example.com/"));
    ASSERT_TRUE(ini.WriteGlobal(kCityKey, "杭州市"));
    EXPECT_EQ(ini.ReadGlobal(kHomePageKey), "http://www.example.com/");
    EXPECT_EQ(ini::LoadIniFile(dir / "desk.ini").SectionNames(), std::vector<std::string>{"全局配置"});
    EXPECT_EQ(ReadFileBytes(dir / "desk.ini"), "[全局配置]\r\n主页地址=http://www.example.com/\r\n天气城市=杭州市\r\n");
}

TEST(DeskIniOperations, PartitionEditorWritesTheRecordThenTheList)
{
    Fixture f;
    auto added = storage_test::SamplePartition(9);
    ASSERT_TRUE(f.ini.writeRecordSections(*added, false));
    f.settings.table.partitions.push_back(std::move(added));
    ASSERT_TRUE(f.ini.SavePartitions(f.settings, kAllPartitions));

    PartitionTable table;
    EXPECT_EQ(DeskIni(f.path).LoadPartitions(table), 4);
    EXPECT_TRUE(*table.partitions[3] == *f.settings.table.partitions[3]);
}

TEST(DeskIniOperations, SyncDirectoryListIsWrittenAtOnce)
{
    Fixture f;
    ASSERT_TRUE(f.ini.WriteSyncDirectories({"网游", "单机"}));
    EXPECT_EQ(f.File().Get("桌面同步目录", "目录"), "网游|单机");
    EXPECT_EQ(f.File().Get("分区配置", "智能分区"), kOddTable);
}
