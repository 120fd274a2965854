// The whole save never leaves a damaged desk.ini, and what it writes reads back whole.
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "StorageTestSupport.h"
#include "storage/DeskIni.h"
#include "ini/IniFile.h"
#include "tests/support/Scratch.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace storage;
using storage_test::DifferenceOf;
using storage_test::FillSample;
using storage_test::SampleSize;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;

// Three failures are forced in turn: a blocked replacement, a write that stops half-way and a
// missing target directory. After each, saveAll must return false and desk.ini must hold its old
// bytes.
TEST(SaveSafety, FailedReplaceLeavesDeskIniAndReportsIt)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    DeskSettings settings;
    SharedLists lists;
    FillSample(settings, lists, SampleSize());
    DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));
    const std::string before = ReadFileBytes(path);

    // Another program holds desk.ini open without sharing deletion: the new file cannot
    // take its place.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Makes the new content differ from the old. Without this change, a save that did replace the
    // file would leave the same bytes and pass unnoticed.
    settings.table.partitions[0]->slogan.text = "改过的标语";
    const bool saved = ini.saveAll(settings, lists, "", -1);
    // Closed before the results are checked, since a handle left open would also block the later
    // saves.
    CloseHandle(holder);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(path), before);

    // The new file's write stops half-way, as on a full disk.
    ini::FailIniWritesAfterForTesting(static_cast<long long>(before.size() / 2));
    // The limit is half the size of the old file, so the write begins and then breaks off before
    // the content is complete.
    const bool savedHalf = ini.saveAll(settings, lists, "", -1);
    // Turned off straight away: the setting lives outside this test's objects and would make the
    // last save fail too.
    ini::FailIniWritesAfterForTesting(-1);
    EXPECT_FALSE(savedHalf);
    EXPECT_EQ(ReadFileBytes(path), before);

    // A failed export is reported in the same way and does not touch desk.ini.
    EXPECT_FALSE(ini.saveAll(settings, lists, dir / "no such directory\\lyzmPacket.ini", 0));
    EXPECT_EQ(ReadFileBytes(path), before);

    // With the obstacles gone, the same accessor and settings save normally, so a failed attempt
    // leaves nothing behind that blocks the next one.
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));
    EXPECT_NE(ReadFileBytes(path), before);
}

// The counts are raised until the joined lists become long, then the whole configuration is
// compared after a reload to catch a value that was cut.
TEST(SaveSafety, LongValuesSurviveSaveAndReload)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    DeskSettings settings;
    SharedLists lists;
    SampleSize size;
    size.partitions = 40;
    size.weatherTemplates = 30;
    size.noticeTemplates = 30;
    size.iconLayouts = 30;
    size.syncDirectories = 30;
    FillSample(settings, lists, size);
    // In GBK the middle part takes 6 bytes, so the text is 300 + 6 + 294 = 600 bytes long, with
    // double-byte characters in the middle.
    settings.table.partitions[7]->slogan.text = std::string(300, 'x') + std::string("★标语") + std::string(294, 'y');
    ASSERT_GE(settings.table.partitions[7]->slogan.text.size(), 600u);
    DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));

    const ini::IniDocument doc = ini::LoadIniFile(path);
    // These checks look at the saved file to prove that the values really are long; if the sample
    // shrank, the comparison below would still pass but test little.
    EXPECT_GT(doc.Get("分区配置", "智能分区").size(), 1023u);
    EXPECT_GT(doc.Get("天气模板个数", "guid").size(), 259u);
    EXPECT_GT(doc.Get("公告模板个数", "guid").size(), 259u);
    EXPECT_GT(doc.Get("桌面图标数据", "guid").size(), 259u);
    EXPECT_GT(doc.Get("桌面同步目录", "目录").size(), 259u);

    DeskSettings loaded;
    SharedLists loadedLists;
    ASSERT_TRUE(ini.LoadEverything(loaded, loadedLists));
    EXPECT_EQ(DifferenceOf(loaded, settings), "");
    EXPECT_EQ(DifferenceOf(loadedLists, lists), "");
}

// A value ends at its first line break when saved. Written as it stands, the rest would be read
// back as keys or sections of its own.
TEST(SaveSafety, LineBreakInAValueNeverBecomesKeysOrSections)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    DeskSettings settings;
    SharedLists lists;
    FillSample(settings, lists, SampleSize());
    DesktopConfig& p = *settings.table.partitions[0];
    // This would open a second global section and rename the café; the value must come back as
    // "蓝色" alone.
    p.skin.skinName = "蓝色\r\n[全局配置]\r\n网吧名称=被改";
    // A bare '\n' counts as a line break too, without a '\r' in front of it.
    p.wallpaper.fixedWallpaper = "a.jpg\n固定壁纸=b.jpg";
    DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));

    DeskSettings loaded;
    SharedLists loadedLists;
    ASSERT_TRUE(ini.LoadEverything(loaded, loadedLists));
    EXPECT_EQ(loaded.global.cafeName, settings.global.cafeName);
    EXPECT_EQ(loaded.table.partitions[0]->skin.skinName, "蓝色");
    EXPECT_EQ(loaded.table.partitions[0]->wallpaper.fixedWallpaper, "a.jpg");
    const std::vector<std::string> sections = ini::LoadIniFile(path).SectionNames();
    // Counting the headers catches a second section of the same name even if the reader would
    // ignore it.
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "全局配置"), 1);
}
