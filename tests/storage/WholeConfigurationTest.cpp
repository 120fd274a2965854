// Whole saves, exports and imports through the desk.ini accessor, on real files.
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "StorageTestSupport.h"
#include "storage/DeskIni.h"
#include "ini/IniFile.h"
#include "system/SystemInfo.h"
#include "tests/support/Scratch.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace storage;
using storage_test::DifferenceOf;
using storage_test::FillSample;
using storage_test::SampleSize;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

// Holds the settings and the shared lists side by side, as saveAll and LoadEverything need both.
struct Saved {
    DeskSettings settings;
    SharedLists lists;
};

// Loads through a new accessor, so the values come from the file and not from the one that saved
// it. A failed assertion returns from this helper alone, not from the test.
void LoadInto(const std::string& path, Saved& out)
{
    ASSERT_TRUE(DeskIni(path).LoadEverything(out.settings, out.lists));
}

// Gives a partition's section names in file order. The resolution and other-functions sections
// stand in the middle, so they are inserted there and not added at the end; exports go without
// them.
std::vector<std::string> PartitionSections(const std::string& name, bool withOther)
{
    std::vector<std::string> bases = {"Desk", "壁纸配置", "名称配置", "天气配置", "公告配置", "公共标语"};
    if (withOther)
        bases.insert(bases.end(), {"设分辨率", "其它功能"});
    bases.insert(bases.end(), {"节日贴图", "壁纸插图", "图标效果", "图标排列", "同步桌面"});
    // By reference, because the suffix is added to the stored names themselves.
    for (std::string& base : bases)
        base += "_" + name;
    return bases;
}

} // namespace

// Checks two things: the loaded records equal the saved ones, and saving them again yields the
// same bytes. The second would reveal values that drift a little with each load and save.
TEST(WholeConfiguration, SaveAllThenLoadGivesEqualRecordsAndRepeatsItsBytes)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    Saved sample;
    FillSample(sample.settings, sample.lists, SampleSize());
    DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(sample.settings, sample.lists, "", -1));
    const std::string first = ReadFileBytes(path);

    Saved loaded;
    LoadInto(path, loaded);
    EXPECT_EQ(DifferenceOf(loaded.settings, sample.settings), "");
    EXPECT_EQ(DifferenceOf(loaded.lists, sample.lists), "");

    ASSERT_TRUE(ini.saveAll(loaded.settings, loaded.lists, "", -1));
    // Names the first differing line when it fails, which is easier to read than two whole files.
    EXPECT_EQ(storage_test::FirstDifferentLine(first, ReadFileBytes(path)), "");
    // One more save of the same records must also leave the bytes alone, so saveAll neither adds
    // to the old file nor changes its input in a way that shows.
    ASSERT_TRUE(ini.saveAll(loaded.settings, loaded.lists, "", -1));
    EXPECT_EQ(ReadFileBytes(path), first);
}

// Small counts keep the expected list short, while two partitions are enough to show that their
// sections are written partition by partition and not grouped by kind.
TEST(WholeConfiguration, SaveAllWritesTheSectionsInOrder)
{
    ScratchDir dir;
    Saved sample;
    SampleSize size;
    size.partitions = 2;
    size.weatherTemplates = 1;
    size.noticeTemplates = 1;
    size.iconLayouts = 1;
    FillSample(sample.settings, sample.lists, size);
    ASSERT_TRUE(DeskIni(dir / "desk.ini").saveAll(sample.settings, sample.lists, "", -1));

    std::vector<std::string> expected = {"全局配置", "分区配置"};
    for (const auto& p : sample.settings.table.partitions)
        for (const std::string& s : PartitionSections(p->name, true))
            expected.push_back(s);
    // For templates and layouts the detail sections come first and the list of guids follows.
    expected.push_back("天气模板_" + sample.lists.weatherTemplates[0].guid);
    expected.push_back("天气模板个数");
    expected.push_back("公告模板_" + sample.lists.noticeTemplates[0].guid);
    expected.push_back("公告模板个数");
    // The table is keyed by guid, so the first key is the suffix of the single layout's section.
    expected.push_back("桌面图标_" + sample.lists.iconLayouts.begin()->first);
    expected.push_back("桌面图标数据");
    expected.push_back("桌面同步目录");
    EXPECT_EQ(ini::LoadIniFile(dir / "desk.ini").SectionNames(), expected);
}

// A save must not merge into the old file: sections of a former name or a deleted template would
// otherwise pile up in desk.ini.
TEST(WholeConfiguration, RenamedPartitionAndDeletedTemplateLeaveNoSections)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    Saved sample;
    FillSample(sample.settings, sample.lists, SampleSize());
    DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(sample.settings, sample.lists, "", -1));
    // The old name and guid are copied before the changes below, since afterwards nothing in the
    // sample holds them.
    const std::string oldName = sample.settings.table.partitions[1]->name;
    const std::string deletedGuid = sample.lists.weatherTemplates.back().guid;
    sample.settings.table.partitions[1]->name = "改名区";
    sample.lists.weatherTemplates.pop_back();
    ASSERT_TRUE(ini.saveAll(sample.settings, sample.lists, "", -1));

    for (const std::string& section : ini::LoadIniFile(path).SectionNames()) {
        // Searches for the name anywhere in the section name, which covers each kind of partition
        // section without listing the bases.
        EXPECT_EQ(section.find(oldName), std::string::npos) << "a section of the old name is left";
        EXPECT_NE(section, "天气模板_" + deletedGuid);
    }
    Saved loaded;
    LoadInto(path, loaded);
    EXPECT_EQ(DifferenceOf(loaded.settings, sample.settings), "");
    EXPECT_EQ(DifferenceOf(loaded.lists, sample.lists), "");
}

// A target path with an index exports one partition. The accessor stays bound to desk.ini, whose
// bytes and path must not change.
TEST(WholeConfiguration, ExportWritesOnePartitionAndLeavesDeskIniAlone)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    const std::string manifest = dir / "lyzmPacket.ini";
    Saved sample;
    FillSample(sample.settings, sample.lists, SampleSize());
    DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(sample.settings, sample.lists, "", -1));
    const std::string before = ReadFileBytes(path);

    ASSERT_TRUE(ini.saveAll(sample.settings, sample.lists, manifest, 1));
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(ini.Path(), path);

    const DesktopConfig& exported = *sample.settings.table.partitions[1];
    // An export has no global section, no icon layouts and no sync directories, and its partition
    // goes without the resolution and other-functions sections. The weather and notice templates
    // are written in full, not just those the partition uses.
    std::vector<std::string> expected = {"分区配置"};
    for (const std::string& s : PartitionSections(exported.name, false))
        expected.push_back(s);
    for (const auto& t : sample.lists.weatherTemplates)
        expected.push_back("天气模板_" + t.guid);
    expected.push_back("天气模板个数");
    for (const auto& t : sample.lists.noticeTemplates)
        expected.push_back("公告模板_" + t.guid);
    expected.push_back("公告模板个数");
    const ini::IniDocument doc = ini::LoadIniFile(manifest);
    EXPECT_EQ(doc.SectionNames(), expected);
    // The value has the usual form with a single entry, so the ordinary loader can read an export,
    // as the next step does.
    EXPECT_EQ(doc.Get("分区配置", "智能分区"),
              "开|<" + exported.startIp + "-" + exported.endIp + ">" + exported.name);

    // Read back, the partition has the other functions' read defaults.
    Saved loaded;
    LoadInto(manifest, loaded);
    ASSERT_EQ(loaded.settings.table.partitions.size(), 1u);
    // A copy, because `exported` refers to the sample and must keep its own values.
    DesktopConfig expectedRecord = exported;
    expectedRecord.other = {true, "", true, true, true, true, "0", ""};
    EXPECT_TRUE(*loaded.settings.table.partitions[0] == expectedRecord);
    EXPECT_TRUE(loaded.lists.weatherTemplates == sample.lists.weatherTemplates);
    EXPECT_TRUE(loaded.lists.noticeTemplates == sample.lists.noticeTemplates);
    // Empty because the export leaves these two lists out, as its section list shows.
    EXPECT_TRUE(loaded.lists.iconLayouts.empty());
    EXPECT_TRUE(loaded.lists.syncDirectories.empty());
}

// The switch alone would read back as a partition named "开" or "-开": a list without
// partitions is saved with the default one, and the next load and save keep it.
TEST(WholeConfiguration, SaveAllOfNoPartitionsWritesTheDefaultPartition)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    // Fixed facts take the place of those of the machine running the test, so the expected icon
    // size string does not depend on where it runs.
    sys::SystemFacts facts;
    facts.osKnown = true;
    facts.osKind = sys::kWindows7;
    facts.shellIconSize = 48;
    for (bool autoPartition : {false, true}) {
        SCOPED_TRACE(autoPartition);
        Saved empty;
        // Only the switch is set; the partition list stays empty, which is the state under test.
        empty.settings.table.autoPartition = autoPartition;
        DeskIni ini(path);
        // Set before the save, because that is when the default partition is created.
        ini.SetSystemFacts(facts);
        ASSERT_TRUE(ini.saveAll(empty.settings, empty.lists, "", -1));
        const std::string first = ReadFileBytes(path);

        Saved loaded;
        LoadInto(path, loaded);
        // Adding the default partition must not disturb the switch, so both of its values are
        // tried.
        EXPECT_EQ(loaded.settings.table.autoPartition, autoPartition);
        ASSERT_EQ(loaded.settings.table.partitions.size(), 1u);
        const DesktopConfig& partition = *loaded.settings.table.partitions.front();
        EXPECT_EQ(partition.name, "默认区域");
        EXPECT_EQ(partition.icons.baseImageSize, "108*150*0*-4");
        // The loaded table now has one real partition, and saving it must give the same bytes, so
        // the default is added once and not again.
        ASSERT_TRUE(ini.saveAll(loaded.settings, loaded.lists, "", -1));
        EXPECT_EQ(ReadFileBytes(path), first);
    }
}
