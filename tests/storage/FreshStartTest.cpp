// The reload of the main window: on a missing desk.ini it writes the file a fresh start
// gives (pinned by tests/storage/fixtures/fresh_desk.ini, UTF-8 text with the generated
// guids and the system-dependent base-image size as placeholders); on a normal file it
// changes nothing.
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "StorageTestSupport.h"
#include "system/SystemInfo.h"
#include "storage/DeskIni.h"
#include "tests/support/ProgramDirProbe.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

using namespace storage;
using storage_test::FirstDifferentLine;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool IsGuidText(const std::string& guid)
{
    return guid.size() == 12 && guid.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

} // namespace

TEST(FreshStart, WritesTheGoldenDeskIni)
{
    ScratchDir dir;
    DeskIni ini(dir / "desk.ini");
    sys::SystemFacts windows7;
    windows7.osKnown = true;
    windows7.osKind = sys::kWindows7;
    windows7.shellIconSize = 32;
    ini.SetSystemFacts(windows7);
    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));

    EXPECT_EQ(settings.global.city, "北京市");
    EXPECT_EQ(settings.global.cafeName, "北京市某某网吧");
    EXPECT_EQ(settings.global.homePage, "");
    EXPECT_EQ(settings.global.defaultFont, "微软雅黑");
    EXPECT_FALSE(settings.table.autoPartition);
    ASSERT_EQ(settings.table.partitions.size(), 1u);
    const DesktopConfig& p = *settings.table.partitions[0];
    EXPECT_EQ(p.name, "默认区域");
    EXPECT_EQ(p.remark, "注：此配置适合不分区或未分区的机器");
    ASSERT_EQ(lists.weatherTemplates.size(), 1u);
    ASSERT_EQ(lists.noticeTemplates.size(), 1u);
    EXPECT_TRUE(lists.iconLayouts.empty());
    EXPECT_TRUE(lists.syncDirectories.empty());
    const std::string weatherGuid = lists.weatherTemplates[0].guid;
    const std::string noticeGuid = lists.noticeTemplates[0].guid;
    ASSERT_TRUE(IsGuidText(weatherGuid)) << weatherGuid;
    ASSERT_TRUE(IsGuidText(noticeGuid)) << noticeGuid;
    EXPECT_EQ(p.weather.templateGuid, weatherGuid);
    EXPECT_EQ(p.notice.templateGuid, noticeGuid);

    std::string expected = storage_test::FixtureText("fresh_desk.ini");
    ReplaceAll(expected, "{WEATHER_GUID}", weatherGuid);
    ReplaceAll(expected, "{NOTICE_GUID}", noticeGuid);
    ReplaceAll(expected, "{BASE_IMAGE_SIZE}", DefaultBaseImageSize(windows7));
    const std::string actual = ReadFileBytes(dir / "desk.ini");
    EXPECT_EQ(FirstDifferentLine(expected, actual), "");
}

TEST(FreshStart, ReloadOfANormalFileKeepsItsBytes)
{
    ScratchDir dir;
    DeskIni ini(dir / "desk.ini");
    DeskSettings sample;
    SharedLists sampleLists;
    storage_test::FillSample(sample, sampleLists, storage_test::SampleSize());
    ASSERT_TRUE(ini.saveAll(sample, sampleLists, "", -1));
    const std::string saved = ReadFileBytes(dir / "desk.ini");

    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));
    EXPECT_EQ(FirstDifferentLine(saved, ReadFileBytes(dir / "desk.ini")), "");
    EXPECT_EQ(storage_test::DifferenceOf(settings, sample), "");
    EXPECT_EQ(storage_test::DifferenceOf(lists, sampleLists), "");
}

TEST(FreshStart, DefaultTemplatesOnlyWhereTheFileHasNone)
{
    ScratchDir dir;
    WriteFileBytes(dir / "desk.ini", "[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.9>A|<2.2.2.1-2.2.2.9>B\r\n"
                                     "[天气配置_A]\r\n天气模板=W1\r\n[公告配置_B]\r\n公告模板=OLD\r\n"
                                     "[天气模板个数]\r\nguid=W1\r\n[天气模板_W1]\r\n名称=我的天气\r\n行数=0\r\n");
    DeskIni ini(dir / "desk.ini");
    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));
    EXPECT_TRUE(settings.table.autoPartition);
    ASSERT_EQ(settings.table.partitions.size(), 2u);
    ASSERT_EQ(lists.weatherTemplates.size(), 1u);
    EXPECT_EQ(lists.weatherTemplates[0].name, "我的天气");
    ASSERT_EQ(lists.noticeTemplates.size(), 1u);
    const std::string noticeGuid = lists.noticeTemplates[0].guid;
    EXPECT_EQ(settings.table.partitions[0]->weather.templateGuid, "W1");
    EXPECT_EQ(settings.table.partitions[1]->weather.templateGuid, "");
    EXPECT_EQ(settings.table.partitions[0]->notice.templateGuid, noticeGuid);
    EXPECT_EQ(settings.table.partitions[1]->notice.templateGuid, noticeGuid);

    DeskSettings again;
    SharedLists againLists;
    ASSERT_TRUE(ini.LoadEverything(again, againLists));
    EXPECT_EQ(storage_test::DifferenceOf(again, settings), "");
    EXPECT_EQ(storage_test::DifferenceOf(againLists, lists), "");
}

TEST(FreshStart, ReloadRebuildsTheListsInsteadOfAddingToThem)
{
    ScratchDir dir;
    DeskIni ini(dir / "desk.ini");
    DeskSettings sample;
    SharedLists sampleLists;
    storage_test::FillSample(sample, sampleLists, storage_test::SampleSize());
    ASSERT_TRUE(ini.saveAll(sample, sampleLists, "", -1));

    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));
    EXPECT_EQ(storage_test::DifferenceOf(settings, sample), "");
    EXPECT_EQ(storage_test::DifferenceOf(lists, sampleLists), "");
}

// Start-up reads desk.ini while it waits for the update check and writes it back only
// when the main window may show: until then the file is as it was, or still missing.
TEST(FreshStart, BegunLoadWritesNothingUntilItIsWrittenBack)
{
    struct Case {
        const char* what;
        std::string before; // empty: no desk.ini
    };
    const Case cases[] = {
        {"no desk.ini", ""},
        {"a file without templates, in another form",
         "[全局配置]\r\n天气城市 = 杭州市\r\n[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.9>A\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string path = dir / "desk.ini";
        if (!c.before.empty())
            WriteFileBytes(path, c.before);
        DeskIni ini(path);
        DeskSettings settings;
        SharedLists lists;
        PendingWriteBack reload = ini.BeginLoadAndNormalise(settings, lists);

        ASSERT_FALSE(settings.table.partitions.empty()) << "the records are not filled";
        ASSERT_EQ(lists.weatherTemplates.size(), 1u);
        EXPECT_EQ(testing_support::BytesOrEmpty(path), c.before);
        EXPECT_EQ(testing_support::PathExists(path), !c.before.empty());

        // What is written is what the records were filled with.
        ASSERT_TRUE(reload.Write());
        DeskSettings written;
        SharedLists writtenLists;
        ASSERT_TRUE(ini.LoadEverything(written, writtenLists));
        ASSERT_EQ(written.table.partitions.size(), settings.table.partitions.size());
        EXPECT_EQ(written.table.partitions[0]->name, settings.table.partitions[0]->name);
        EXPECT_EQ(written.global.city, settings.global.city);
        ASSERT_EQ(writtenLists.weatherTemplates.size(), 1u);
        EXPECT_EQ(writtenLists.weatherTemplates[0].guid, lists.weatherTemplates[0].guid);
        ASSERT_EQ(writtenLists.noticeTemplates.size(), 1u);
        EXPECT_EQ(writtenLists.noticeTemplates[0].guid, lists.noticeTemplates[0].guid);
    }
}
