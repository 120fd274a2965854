// The partition table value "智能分区": how it is split into partitions and how it is
// written back.
#include "StorageTestSupport.h"
#include "storage/DesktopConfig.h"
#include "storage/PartitionTableSections.h"

#include <gtest/gtest.h>

using namespace storage;
using storage_test::Doc;

namespace {

// The remark is not part of the table value; the reader derives it from the addresses.
struct Expected {
    const char* name;
    const char* startIp;
    const char* endIp;
    const char* remark;
};

// `value` is the raw text after "智能分区=", and `partitions` lists the results in table order.
struct TableCase {
    const char* value;
    bool autoPartition;
    std::vector<Expected> partitions;
};

const char* const kUnexplained = "未说明";
const char* const kSingle = "注：此配置适合不分区或未分区的机器";

// Starts from a new table and default system facts, so one case cannot leak into the next.
PartitionTable Load(const std::string& value)
{
    PartitionTable table;
    ReadPartitionTable(Doc("[分区配置]\r\n智能分区=" + value + "\r\n"), table, sys::SystemFacts());
    return table;
}

} // namespace

TEST(PartitionTable, SplitsTheValueIntoPartitions)
{
    const TableCase cases[] = {
        {"-开|<0.0.0.0-0.0.0.0>默认区域", false, {{"默认区域", "0.0.0.0", "0.0.0.0", kSingle}}},
        {"开|<10.0.0.1-10.0.0.99>A|<10.0.0.100-10.0.0.200>B", true,
         {{"A", "10.0.0.1", "10.0.0.99", kUnexplained}, {"B", "10.0.0.100", "10.0.0.200", kUnexplained}}},
        {"开|网吧", true, {{"网吧", "0.0.0.0", "0.0.0.0", kUnexplained}}},
        // No '|': nothing is cut, the switch text is the partition's name.
        {"开", true, {{"开", "0.0.0.0", "0.0.0.0", kUnexplained}}},
        // Empty entries (stray '|') are skipped, wherever they stand.
        {"开||<1.1.1.1-1.1.1.2>X", true, {{"X", "1.1.1.1", "1.1.1.2", kUnexplained}}},
        {"开|<1.1.1.1-1.1.1.2>A|", true, {{"A", "1.1.1.1", "1.1.1.2", kUnexplained}}},
        {"开|<1.1.1.1-1.1.1.2>A||<1.1.1.3-1.1.1.4>B|||<1.1.1.5-1.1.1.6>C", true,
         {{"A", "1.1.1.1", "1.1.1.2", kUnexplained},
          {"B", "1.1.1.3", "1.1.1.4", kUnexplained},
          {"C", "1.1.1.5", "1.1.1.6", kUnexplained}}},
        {"-开|||", false, {}},
        // Only "-开" at the start switches auto-partitioning off.
        {"关|<1.1.1.1-1.1.1.9>A", true, {{"A", "1.1.1.1", "1.1.1.9", kUnexplained}}},
        {"-开x|<1.1.1.1-1.1.1.9>A", false, {{"A", "1.1.1.1", "1.1.1.9", kUnexplained}}},
        // Without '-' both addresses are the whole address part.
        {"开|<5.5.5.5>单机", true, {{"单机", "5.5.5.5", "5.5.5.5", kSingle}}},
        // Names whose GBK trail byte is '|' or '\' are not split.
        {"开|<1.0.0.1-1.0.0.2>億区|<1.0.0.3-1.0.0.4>嘰区", true,
         {{"億区", "1.0.0.1", "1.0.0.2", kUnexplained}, {"嘰区", "1.0.0.3", "1.0.0.4", kUnexplained}}},
        // The address part starts after the first '<' and is as long as the first '>'
        // stands from the start, less one.
        {"开|ab<1.1.1.1-2.2.2.2>N", true, {{"N", "1.1.1.1", "2.2.2.2>N", kUnexplained}}},
        {"开|>x<y", true, {{"x<y", "", "", kSingle}}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.value);
        PartitionTable table = Load(c.value);
        EXPECT_EQ(table.autoPartition, c.autoPartition);
        // Fatal on a mismatch, because the loop below indexes the table by the expected count.
        ASSERT_EQ(table.partitions.size(), c.partitions.size());
        for (size_t i = 0; i < c.partitions.size(); ++i) {
            const DesktopConfig& p = *table.partitions[i];
            EXPECT_EQ(p.name, c.partitions[i].name);
            EXPECT_EQ(p.startIp, c.partitions[i].startIp);
            EXPECT_EQ(p.endIp, c.partitions[i].endIp);
            EXPECT_EQ(p.remark, c.partitions[i].remark);
            EXPECT_TRUE(p.configPresent);
        }
    }
}

// The three files cover no section, a section without the key and an empty value; all must return
// 0.
TEST(PartitionTable, MissingOrEmptyValueLeavesTheTableAlone)
{
    for (const char* file : {"", "[分区配置]\r\n", "[分区配置]\r\n智能分区=\r\n"}) {
        PartitionTable table;
        // Both members are given values that a reset would change: without the true here and the
        // one partition, a reader that cleared the table first could go unnoticed.
        table.autoPartition = true;
        table.partitions.push_back(std::make_unique<DesktopConfig>());
        EXPECT_EQ(ReadPartitionTable(Doc(file), table, sys::SystemFacts()), 0) << file;
        EXPECT_TRUE(table.autoPartition);
        EXPECT_EQ(table.partitions.size(), 1u);
    }
}

// Section names are a base plus "_" and the partition's name. Each partition here has just one of
// the two sections, so values read from the wrong partition would show.
TEST(PartitionTable, ReadsEachPartitionsSectionsByItsName)
{
    PartitionTable table;
    ReadPartitionTable(Doc("[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.2>A|<1.1.1.3-1.1.1.4>B\r\n"
                           "[Desk_B]\r\n皮肤设置=蓝色\r\n[公共标语_A]\r\n背景=框A\r\n"),
                       table, sys::SystemFacts());
    ASSERT_EQ(table.partitions.size(), 2u);
    // A has no Desk section and falls back to the default skin, while B lacks a slogan section and
    // gets an empty background.
    EXPECT_EQ(table.partitions[0]->skin.skinName, "默认风格");
    EXPECT_EQ(table.partitions[0]->slogan.background, "框A");
    EXPECT_EQ(table.partitions[1]->skin.skinName, "蓝色");
    EXPECT_EQ(table.partitions[1]->slogan.background, "");
}

// An index of -1 writes the whole table, and an index of 0 or more writes that partition alone, in
// the table value as well as in the sections.
TEST(PartitionTable, WritesTheSwitchAndEveryPartitionOrOnlyTheIndexedOne)
{
    PartitionTable table;
    for (const char* name : {"默认区域", "游戏区", "普通区"}) {
        auto p = std::make_unique<DesktopConfig>();
        p->name = name;
        table.partitions.push_back(std::move(p));
    }
    table.partitions[1]->startIp = "192.168.1.1";
    table.partitions[1]->endIp = "192.168.1.80";

    ini::IniDocument all;
    WritePartitionTable(all, table, -1);
    EXPECT_EQ(all.Get("分区配置", "智能分区"),
              "-开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>游戏区|<0.0.0.0-0.0.0.0>普通区");
    // Checked on the last partition, which shows that the section writing reaches the end of the
    // table.
    EXPECT_TRUE(all.Has("其它功能_普通区", "右键菜单"));

    // Flipped between the two writes so that both spellings of the switch, "-开" and "开", are
    // covered.
    table.autoPartition = true;
    ini::IniDocument one;
    WritePartitionTable(one, table, 1);
    EXPECT_EQ(one.Get("分区配置", "智能分区"), "开|<192.168.1.1-192.168.1.80>游戏区");
    EXPECT_TRUE(one.Has("Desk_游戏区", "皮肤设置"));
    // Absent because partition 0 is not the indexed one. The next two are absent for another
    // reason: a single-partition write leaves out the resolution and other-functions sections even
    // for the partition it writes.
    EXPECT_FALSE(one.Has("Desk_默认区域", "皮肤设置"));
    EXPECT_FALSE(one.Has("设分辨率_游戏区", "是否开启"));
    EXPECT_FALSE(one.Has("其它功能_游戏区", "右键菜单"));
}

// The bar is not escaped, so one partition comes back as two. Code that accepts names has to keep
// '|' out if the table is to survive a reload.
TEST(PartitionTable, NameWithBarIsWrittenUnchangedAndSplitsOnTheNextLoad)
{
    PartitionTable table;
    auto p = std::make_unique<DesktopConfig>();
    p->name = "A|-开B";
    table.partitions.push_back(std::move(p));
    ini::IniDocument doc;
    WritePartitionTable(doc, table, -1);
    EXPECT_EQ(doc.Get("分区配置", "智能分区"), "-开|<0.0.0.0-0.0.0.0>A|-开B");

    PartitionTable back;
    ReadPartitionTable(doc, back, sys::SystemFacts());
    ASSERT_EQ(back.partitions.size(), 2u);
    EXPECT_EQ(back.partitions[0]->name, "A");
    // "-开" acts as the switch just at the start of the whole value; here it stands in a later
    // piece and stays part of the name.
    EXPECT_EQ(back.partitions[1]->name, "-开B");
}
