// Importing a theme manifest into one partition.
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "StorageTestSupport.h"
#include "storage/DeskIni.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

using namespace storage;
using storage_test::DifferenceOf;
using storage_test::FillSample;
using storage_test::SampleSize;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

// Pairs the two halves of a configuration that saving, loading and importing take together.
struct Desk {
    DeskSettings settings;
    SharedLists lists;
};

// Puts the name into the line text as well, so two templates that share a guid still differ in
// content and a replacement can be told from the old one.
NoticeTemplate Notice(const std::string& guid, const std::string& name)
{
    NoticeTemplate t;
    t.guid = guid;
    t.name = name;
    t.lines = {name + "|15"};
    return t;
}

// A manifest with one partition naming notice template `guid`, and the given templates.
void WriteManifest(const std::string& path, const std::string& guid, const NoticeTemplateList& notices)
{
    // The fatal assertion at the end needs a function returning void. If it fails, it leaves just
    // this helper and the calling test carries on.
    Desk source;
    SampleSize size;
    size.partitions = 1;
    FillSample(source.settings, source.lists, size);
    // Set after FillSample, which would otherwise overwrite the guid and the template list under
    // test.
    source.settings.table.partitions[0]->notice.templateGuid = guid;
    source.lists.noticeTemplates = notices;
    // The given path receives the export of partition 0; the accessor's own path, with ".unused"
    // added, is not the target of this save.
    ASSERT_TRUE(DeskIni(path + ".unused").saveAll(source.settings, source.lists, path, 0));
}

std::vector<std::string> Guids(const NoticeTemplateList& list)
{
    std::vector<std::string> guids;
    for (const auto& t : list)
        guids.push_back(t.guid);
    return guids;
}

} // namespace

// Partition 2 is exported and imported over partition 0, and the result is compared field by field
// in memory and again after a reload from disk.
TEST(ImportConfiguration, CopiesDisplaySettingsButNotHeaderOrOtherFunctions)
{
    ScratchDir dir;
    Desk desk;
    FillSample(desk.settings, desk.lists, SampleSize());
    DeskIni ini(dir / "desk.ini");
    // The manifest takes partition 2 alone, while the empty path with -1 saves the full
    // configuration to desk.ini. Both are needed before the import, which reads the first and
    // updates the second.
    ASSERT_TRUE(ini.saveAll(desk.settings, desk.lists, dir / "manifest.ini", 2));
    ASSERT_TRUE(ini.saveAll(desk.settings, desk.lists, "", -1));

    // Copies, not references: the import changes partition 0 in place, and the old values are
    // needed later to build the expected record.
    const DesktopConfig before = *desk.settings.table.partitions[0];
    const DesktopConfig source = *desk.settings.table.partitions[2];
    int calls = 0;
    auto followUp = [&](const DesktopConfig& partition, bool saved) {
        ++calls;
        // The follow-up gets the partition in the table itself, not a copy, so the addresses must
        // match.
        EXPECT_EQ(&partition, desk.settings.table.partitions[0].get());
        EXPECT_TRUE(saved);
    };
    ASSERT_TRUE(ini.importConfiguration(dir / "manifest.ini", 0, desk.settings, desk.lists, followUp));
    EXPECT_EQ(calls, 1);

    // Start from the imported partition, then put back what must survive. The assignment through
    // the PartitionRecord base copies that part alone from the old partition 0, and the other
    // functions are restored separately.
    DesktopConfig expected = source;
    static_cast<PartitionRecord&>(expected) = before;
    expected.other = before.other;
    EXPECT_TRUE(*desk.settings.table.partitions[0] == expected);

    // The import saves desk.ini by itself: no saveAll call stands between it and this reload.
    Desk reloaded;
    ASSERT_TRUE(ini.LoadEverything(reloaded.settings, reloaded.lists));
    EXPECT_EQ(DifferenceOf(reloaded.settings, desk.settings), "");
    EXPECT_EQ(DifferenceOf(reloaded.lists, desk.lists), "");
}

// The imported template takes the place of one with the same guid but moves to the end. With N0,
// N1, N2 here and a new N1 in the file, the order becomes N0, N2, N1.
TEST(ImportConfiguration, ImportedTemplateReplacesTheOneWithItsGuidAtTheEnd)
{
    const NoticeTemplateList three = {Notice("N0", "零"), Notice("N1", "一"), Notice("N2", "二")};
    // `desk` is the template list before the import, `imported` the list in the manifest, and
    // `guids` with `lastName` describe the list afterwards. When the file lacks the template the
    // partition names, the N5 case still brings in the file's N9.
    struct Case {
        const char* what;
        NoticeTemplateList desk;
        std::string named; // the guid the imported partition names
        NoticeTemplateList imported;
        std::vector<std::string> guids;
        std::string lastName;
    } cases[] = {
        {"same guid here", three, "N1", {Notice("N1", "新一")}, {"N0", "N2", "N1"}, "新一"},
        {"named one not first in the file", three, "N1", {Notice("N0", "新零"), Notice("N1", "新一")},
         {"N0", "N2", "N1"}, "新一"},
        {"guid unknown here", {Notice("N0", "零"), Notice("N2", "二")}, "N1", {Notice("N1", "新一")},
         {"N0", "N2", "N1"}, "新一"},
        {"file lacks the named one", three, "N5", {Notice("N9", "新九")}, {"N0", "N1", "N2", "N9"}, "新九"},
        {"file has no templates", three, "N1", {}, {"N0", "N1", "N2"}, "二"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        WriteManifest(dir / "manifest.ini", c.named, c.imported);
        Desk desk;
        FillSample(desk.settings, desk.lists, SampleSize());
        // Replaces the sample's own templates, so the resulting order depends on the case alone.
        desk.lists.noticeTemplates = c.desk;
        DeskIni ini(dir / "desk.ini");
        ASSERT_TRUE(ini.importConfiguration(dir / "manifest.ini", 1, desk.settings, desk.lists, nullptr));
        EXPECT_EQ(Guids(desk.lists.noticeTemplates), c.guids);
        // The guid alone cannot tell the old N1 from the new one; the name proves that the content
        // was replaced.
        EXPECT_EQ(desk.lists.noticeTemplates.back().name, c.lastName);
        // The partition keeps the guid it was exported with, even where no template of that guid
        // exists, as with N5.
        EXPECT_EQ(desk.settings.table.partitions[1]->notice.templateGuid, c.named);
    }
}

// An import that finds no partition must return false before touching the settings, the lists or
// desk.ini.
TEST(ImportConfiguration, FileWithoutPartitionsChangesNothing)
{
    ScratchDir dir;
    // This file holds a readable template but no partition table, so a reader that merged
    // templates first would leave N7 in the lists.
    WriteFileBytes(dir / "templates-only.ini", "[公告模板个数]\r\nguid=N7\r\n[公告模板_N7]\r\n名称=外来\r\n行数=0\r\n");
    WriteFileBytes(dir / "empty-table.ini", "[分区配置]\r\n智能分区=\r\n");
    Desk desk;
    FillSample(desk.settings, desk.lists, SampleSize());
    DeskIni ini(dir / "desk.ini");
    ASSERT_TRUE(ini.saveAll(desk.settings, desk.lists, "", -1));
    const std::string before = ReadFileBytes(dir / "desk.ini");
    // A second filling with the same size serves as the reference, which relies on FillSample
    // giving equal records each time.
    Desk untouched;
    FillSample(untouched.settings, untouched.lists, SampleSize());

    for (const char* file : {"missing.ini", "templates-only.ini", "empty-table.ini"}) {
        SCOPED_TRACE(file);
        bool called = false;
        // The follow-up must stay silent here, since there is no imported partition to hand over.
        EXPECT_FALSE(ini.importConfiguration(dir / file, 0, desk.settings, desk.lists,
                                             [&](const DesktopConfig&, bool) { called = true; }));
        EXPECT_FALSE(called);
        EXPECT_EQ(DifferenceOf(desk.settings, untouched.settings), "");
        EXPECT_EQ(DifferenceOf(desk.lists, untouched.lists), "");
        EXPECT_EQ(ReadFileBytes(dir / "desk.ini"), before);
    }
    EXPECT_FALSE(ini.importConfiguration(dir / "templates-only.ini", 3, desk.settings, desk.lists, nullptr));
}
