// Damaged files: every reader finishes, applies its defaults and goes on.
#include "StorageTestSupport.h"
#include "storage/DeskIni.h"
#include "storage/IconLayouts.h"
#include "storage/TemplateStore.h"
#include "tests/support/ProgramDirProbe.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <random>

using namespace storage;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

const std::string kGood = "[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.9>甲|<2.2.2.1-2.2.2.9>乙\r\n"
                          "[公共标语_甲]\r\n背景=框\r\n";

std::string Garbage(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string ManySections(int count)
{
    std::string file = kGood;
    for (int i = 0; i < count; ++i)
        file += "[杂项" + std::to_string(i) + "]\r\n键=值" + std::to_string(i) + "\r\n";
    return file;
}

struct BadFile {
    const char* what;
    std::string bytes;
    size_t partitions; // what the reload ends with
};

// Everything the program does with desk.ini on such a file: reload (which writes it back),
// load everything, and import it as a theme manifest.
void Exercise(const BadFile& bad)
{
    SCOPED_TRACE(bad.what);
    ScratchDir dir;
    WriteFileBytes(dir / "desk.ini", bad.bytes);
    WriteFileBytes(dir / "manifest.ini", bad.bytes);
    DeskIni ini(dir / "desk.ini");
    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));
    EXPECT_EQ(settings.table.partitions.size(), bad.partitions);
    EXPECT_FALSE(lists.weatherTemplates.empty());
    EXPECT_FALSE(lists.noticeTemplates.empty());
    ini.importConfiguration(dir / "manifest.ini", 0, settings, lists, nullptr);

    DeskSettings again;
    SharedLists againLists;
    EXPECT_TRUE(ini.LoadEverything(again, againLists));
    EXPECT_EQ(again.table.partitions.size(), bad.partitions);
}

} // namespace

TEST(BadInput, TruncatedAndGarbageFiles)
{
    const std::string table = "[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.9>甲";
    const BadFile files[] = {
        {"cut after the lead byte of a GBK character", table + std::string("\xD2", 1), 1},
        {"cut inside a section name", "[分区配置]\r\n智能分区=开|甲\r\n[公共标\xD3", 1},
        {"section without ']'", "[分区配置\r\n智能分区=开|<1.1.1.1-1.1.1.9>甲\r\n", 1},
        {"binary garbage", Garbage(64 * 1024, 7), 1},
        {"garbage after a good part", kGood + Garbage(16 * 1024, 11), 2},
        {"NUL bytes inside a value", "[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.9>甲" + std::string(3, '\0') + "乙\r\n", 1},
    };
    for (const BadFile& f : files)
        Exercise(f);
}

TEST(BadInput, TenMegabyteValues)
{
    const std::string big(10 * 1024 * 1024, 'x');
    Exercise({"10 MB slogan", kGood + "[公共标语_乙]\r\n标语内容=" + big + "|#FFFFFF|20|影|斜\r\n", 2});
    Exercise({"10 MB guid lists", kGood + "[天气模板个数]\r\nguid=" + big + "\r\n[桌面图标数据]\r\nguid=" + big +
                                      "\r\n[桌面同步目录]\r\n目录=" + big + "\r\n",
              2});
}

TEST(BadInput, TenThousandSections)
{
    Exercise({"10,000 sections", ManySections(10000), 2});
}

TEST(BadInput, HugeCountsAreNotFollowed)
{
    const ini::IniDocument doc = storage_test::Doc("[天气模板个数]\r\nguid=A|B\r\n"
                                              "[天气模板_A]\r\n名称=甲\r\n行数=2147483647\r\n第0行=一\r\n"
                                              "[天气模板_B]\r\n名称=乙\r\n行数=-5\r\n"
                                              "[桌面图标数据]\r\nguid=L\r\n"
                                              "[桌面图标_L]\r\n名称=布局\r\n个数=2147483647\r\n0=图标|1|2\r\n");
    WeatherTemplateList templates;
    ASSERT_EQ(ReadWeatherTemplates(doc, templates), 2);
    EXPECT_EQ(templates[0].lines.size(), static_cast<size_t>(kMaxTemplateLines));
    EXPECT_EQ(templates[0].lines[0], "一");
    EXPECT_TRUE(templates[1].lines.empty());
    IconLayoutTable layouts;
    ASSERT_TRUE(ReadIconLayouts(doc, layouts));
    EXPECT_EQ(layouts.at("L").positions.size(), 1u);
}

// A stray '|' once ended the list: the start-up reload then wrote the shorter list back
// and the next whole save deleted the sections of the partitions after it.
TEST(BadInput, StrayBarsInThePartitionListLoseNoPartition)
{
    ScratchDir dir;
    WriteFileBytes(dir / "desk.ini", "[分区配置]\r\n智能分区=开|<1.1.1.1-1.1.1.9>甲||<2.2.2.1-2.2.2.9>乙|<3.3.3.1-3.3.3.9>丙|\r\n"
                                     "[公共标语_乙]\r\n背景=框乙\r\n[公共标语_丙]\r\n背景=框丙\r\n");
    DeskIni ini(dir / "desk.ini");
    DeskSettings settings;
    SharedLists lists;
    ASSERT_TRUE(ini.LoadAndNormalise(settings, lists));
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));

    DeskSettings saved;
    SharedLists savedLists;
    ASSERT_TRUE(ini.LoadEverything(saved, savedLists));
    EXPECT_EQ(testing_support::PlatformIniValue(dir / "desk.ini", "分区配置", "智能分区"),
              "开|<1.1.1.1-1.1.1.9>甲|<2.2.2.1-2.2.2.9>乙|<3.3.3.1-3.3.3.9>丙");
    ASSERT_EQ(saved.table.partitions.size(), 3u);
    EXPECT_EQ(saved.table.partitions[1]->slogan.background, "框乙");
    EXPECT_EQ(saved.table.partitions[2]->slogan.background, "框丙");
}
