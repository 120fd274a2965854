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
#include <functional>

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

TEST(DeskIniOperations, EachSaveWritesWhatItNamesAndLeavesTheRest)
{
    const GlobalSettings values{"新网吧", "上海市", "http://a.example/", "黑体"};
    const struct {
        const char* what;
        std::function<bool(Fixture&)> save;
        bool globalsWritten;
        bool partitionsWritten;
    } cases[] = {
        {"the main window's 保存", [&](Fixture& f) { return f.ini.SaveGlobalValues(values); }, true, false},
        {"the partition table", [](Fixture& f) { return f.ini.SavePartitionTable(f.settings.table); }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(c.save(f));
        const ini::IniDocument doc = f.File();
        EXPECT_EQ(doc.Get("全局配置", "网吧名称"), c.globalsWritten ? "新网吧" : "旧名");
        EXPECT_EQ(doc.Has("全局配置", "天气城市"), c.globalsWritten);
        const std::string table = doc.Get("分区配置", "智能分区");
        const auto& partitions = f.settings.table.partitions;
        if (c.partitionsWritten) {
            EXPECT_EQ(std::count(table.begin(), table.end(), '<'), 3);
            for (const auto& p : partitions) {
                EXPECT_TRUE(doc.Has("Desk_" + p->name, "皮肤设置")) << p->name;
                EXPECT_TRUE(doc.Has("其它功能_" + p->name, "右键菜单")) << p->name;
            }
        } else {
            EXPECT_EQ(table, kOddTable);
            EXPECT_FALSE(doc.Has("Desk_" + partitions[0]->name, "皮肤设置"));
        }
    }
}

TEST(DeskIniOperations, AutoPartitionSwitchLeadsThePartitionValue)
{
    Fixture f;
    f.settings.table.autoPartition = false;
    ASSERT_TRUE(f.ini.SavePartitionTable(f.settings.table));
    EXPECT_EQ(f.File().Get("分区配置", "智能分区").substr(0, 4), "-开|");
    f.settings.table.autoPartition = true;
    ASSERT_TRUE(f.ini.SavePartitionTable(f.settings.table));
    EXPECT_EQ(f.File().Get("分区配置", "智能分区").substr(0, 4), "开|<");
    EXPECT_EQ(f.File().Get("全局配置", "网吧名称"), "旧名");
}

TEST(DeskIniOperations, GlobalValuesAndTheirDefaults)
{
    ScratchDir dir;
    DeskIni ini(dir / "desk.ini");
    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadEverything(settings, lists));
    EXPECT_EQ(settings.global.city, "北京市");
    EXPECT_EQ(settings.global.cafeName, "北京市某某网吧");
    EXPECT_EQ(settings.global.homePage, "");
    EXPECT_EQ(settings.global.defaultFont, "微软雅黑");
    settings.global.homePage = "http://www.example.com/";
    settings.global.city = "杭州市";
    ASSERT_TRUE(ini.SaveGlobalValues(settings.global));
    DeskSettings again;
    ASSERT_TRUE(ini.LoadEverything(again, lists));
    EXPECT_EQ(again.global.homePage, "http://www.example.com/");
    EXPECT_EQ(ini::LoadIniFile(dir / "desk.ini").SectionNames(), std::vector<std::string>{"全局配置"});
    EXPECT_EQ(ReadFileBytes(dir / "desk.ini"), "[全局配置]\r\n天气城市=杭州市\r\n网吧名称=北京市某某网吧\r\n"
                                               "主页地址=http://www.example.com/\r\n默认字体=微软雅黑\r\n");
}

TEST(DeskIniOperations, PartitionEditorWritesTheRecordThenTheList)
{
    Fixture f;
    auto added = storage_test::SamplePartition(9);
    ASSERT_TRUE(f.ini.writeRecordSections(*added, false));
    f.settings.table.partitions.push_back(std::move(added));
    ASSERT_TRUE(f.ini.SavePartitionTable(f.settings.table));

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
