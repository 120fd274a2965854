// The saved icon layouts and the sync directory list.
#include "StorageTestSupport.h"
#include "storage/IconLayouts.h"

#include <gtest/gtest.h>

using namespace storage;
using storage_test::Doc;

// Pins how one saved icon entry is split: from the right, so that the last two '|' pieces form the
// position and whatever stands before them is the caption. For example "回收|站|30|40" gives the
// caption "回收|站" and the position "30|40".
TEST(IconLayouts, ReadsCaptionAndTheLastTwoPiecesAsPosition)
{
    // The guid list names BB twice and puts it before AA, and BB's section carries a different
    // guid of its own. 个数=6 makes the reader try keys 0 to 5, so the gap at key 3 must not end the
    // reading early.
    const ini::IniDocument doc = Doc("[桌面图标数据]\r\nguid=BB|AA|BB\r\n"
                                "[桌面图标_BB]\r\nguid=other\r\n名称=网游\r\n个数=6\r\n"
                                "0=我的电脑|10|20\r\n1=回收|站|30|40\r\n2=只有|一段\r\n4=億图|70|80\r\n"
                                "5=|a||b|-1|2\r\n"
                                "[桌面图标_AA]\r\n名称=单机\r\n个数=1\r\n0=记事本|-5|6\r\n");
    IconLayoutTable table;
    ASSERT_TRUE(ReadIconLayouts(doc, table));
    // The repeated BB collapses into one table entry. Both entries must exist before the iterator
    // below is dereferenced.
    ASSERT_EQ(table.size(), 2u);
    auto it = table.begin();
    // The table runs in guid order, so AA comes first although the file lists it second.
    EXPECT_EQ(it->first, "AA");
    EXPECT_EQ(it->second.name, "单机");
    ++it;
    const IconLayoutIndex& bb = it->second;
    // The guid comes from the list; the "guid=other" key inside the section is ignored.
    EXPECT_EQ(bb.guid, "BB");
    EXPECT_EQ(bb.name, "网游");
    // Key 2 has too few pieces and key 3 is missing.
    ASSERT_EQ(bb.positions.size(), 4u);
    // Kept entries close up: with keys 2 and 3 dropped, key 4 lands at index 2 and key 5 at index
    // 3.
    EXPECT_EQ(bb.positions[0].caption, "我的电脑");
    EXPECT_EQ(bb.positions[0].position, "10|20");
    EXPECT_EQ(bb.positions[1].caption, "回收|站");
    EXPECT_EQ(bb.positions[1].position, "30|40");
    // The second GBK byte of 億 equals '|', so a split by single bytes would cut this caption in
    // half.
    EXPECT_EQ(bb.positions[2].caption, "億图");
    EXPECT_EQ(bb.positions[2].position, "70|80");
    // Empty pieces count too: "|a||b|-1|2" loses its last two pieces and keeps the leading and the
    // doubled bar in the caption.
    EXPECT_EQ(bb.positions[3].caption, "|a||b");
    EXPECT_EQ(bb.positions[3].position, "-1|2");
}

TEST(IconLayouts, ThirtyLayoutsWithBarsInCaptionsAndThirtySyncDirectoriesComeBackWhole)
{
    IconLayoutTable table;
    SyncDirectoryList directories;
    for (int i = 0; i < 30; ++i) {
        IconLayoutIndex layout = NewIconLayoutIndex();
        layout.name = "布局" + std::to_string(i);
        // The second caption ends in a bar, so its entry becomes "東||-3|4". A reader that merged
        // neighbouring bars would lose the last character of the caption.
        layout.positions = {{"网|游|" + std::to_string(i), "1|2"}, {"東|", "-3|4"}};
        table.emplace(layout.guid, layout);
        directories.push_back("同步目录" + std::to_string(i));
    }
    ini::IniDocument doc;
    WriteIconLayouts(doc, table);
    WriteSyncDirectories(doc, directories);
    // Going through bytes and parsing again checks the text form as a file would hold it, not just
    // the document in memory.
    const ini::IniDocument file = ini::IniDocument::FromBytes(doc.ToBytes());

    IconLayoutTable layoutsBack;
    ASSERT_TRUE(ReadIconLayouts(file, layoutsBack));
    ASSERT_EQ(layoutsBack.size(), table.size());
    for (const auto& entry : table) {
        // Looked up by guid because the guids are freshly made and their order is not known here;
        // at() throws if a layout was lost.
        const IconLayoutIndex& back = layoutsBack.at(entry.first);
        EXPECT_EQ(back.name, entry.second.name);
        ASSERT_EQ(back.positions.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(back.positions[i].caption, entry.second.positions[i].caption);
            EXPECT_EQ(back.positions[i].position, entry.second.positions[i].position);
        }
    }
    SyncDirectoryList directoriesBack;
    ASSERT_TRUE(ReadSyncDirectories(file, directoriesBack));
    EXPECT_EQ(directoriesBack, directories);
}

// Output order follows the guids, so the same layouts give the same file however they were
// created.
TEST(IconLayouts, WritesInGuidOrderWhateverTheCreationOrder)
{
    IconLayoutTable table;
    for (const char* guid : {"C2", "A1", "B7"}) {
        IconLayoutIndex layout;
        layout.guid = guid;
        layout.name = std::string("布局") + guid;
        layout.positions = {{"我的电脑", "1|2"}, {"浏览器", "3|4"}};
        table.emplace(guid, layout);
    }
    ini::IniDocument doc;
    WriteIconLayouts(doc, table);
    EXPECT_EQ(doc.Get("桌面图标数据", "guid"), "A1|B7|C2");
    // The layout sections are written before the section that lists their guids.
    EXPECT_EQ(doc.SectionNames(),
              (std::vector<std::string>{"桌面图标_A1", "桌面图标_B7", "桌面图标_C2", "桌面图标数据"}));
    EXPECT_EQ(doc.Get("桌面图标_B7", "guid"), "B7");
    EXPECT_EQ(doc.Get("桌面图标_B7", "名称"), "布局B7");
    EXPECT_EQ(doc.Get("桌面图标_B7", "个数"), "2");
    // An entry is the caption, a bar and the position, stored under its zero-based index, so index
    // 1 holds the second icon.
    EXPECT_EQ(doc.Get("桌面图标_B7", "1"), "浏览器|3|4");

    IconLayoutTable back;
    ASSERT_TRUE(ReadIconLayouts(doc, back));
    EXPECT_EQ(back.size(), 3u);
    EXPECT_EQ(back.at("C2").positions.size(), 2u);
}

TEST(IconLayouts, EmptyTableWritesAnEmptyListAndReadsBackEmpty)
{
    ini::IniDocument doc;
    WriteIconLayouts(doc, {});
    // An empty list still writes its key. The fallback "missing" would show up below if the key
    // were absent, so the two checks tell an empty value from no value.
    EXPECT_TRUE(doc.Has("桌面图标数据", "guid"));
    EXPECT_EQ(doc.Get("桌面图标数据", "guid", "missing"), "");
    IconLayoutTable table;
    // False means that no layout was read; here that is the normal result for an empty list and
    // not a damaged file.
    EXPECT_FALSE(ReadIconLayouts(doc, table));
    EXPECT_TRUE(table.empty());
}

TEST(IconLayouts, SyncDirectoriesAppendInFileOrder)
{
    // Reading adds to the list it is given, so an existing entry stays in front. An empty value
    // returns false and adds nothing, not even one empty name.
    SyncDirectoryList list = {"已有"};
    EXPECT_FALSE(ReadSyncDirectories(Doc("[桌面同步目录]\r\n目录=\r\n"), list));
    // The second GBK byte of 嘰 is a backslash, which must come through as part of the name.
    EXPECT_TRUE(ReadSyncDirectories(Doc("[桌面同步目录]\r\n目录=网游|嘰单机\r\n"), list));
    EXPECT_EQ(list, (SyncDirectoryList{"已有", "网游", "嘰单机"}));
    ini::IniDocument doc;
    WriteSyncDirectories(doc, list);
    EXPECT_EQ(doc.Get("桌面同步目录", "目录"), "已有|网游|嘰单机");
}

TEST(IconLayouts, NewLayoutHasAFreshTwelveDigitGuid)
{
    const IconLayoutIndex a = NewIconLayoutIndex();
    const IconLayoutIndex b = NewIconLayoutIndex();
    EXPECT_EQ(a.name, "默认区域");
    // Twelve upper-case hexadecimal digits contain no '|', so a new guid cannot break the
    // bar-separated guid list.
    ASSERT_EQ(a.guid.size(), 12u);
    EXPECT_EQ(a.guid.find_first_not_of("0123456789ABCDEF"), std::string::npos) << a.guid;
    EXPECT_NE(a.guid, b.guid);
}
