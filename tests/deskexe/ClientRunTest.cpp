#include "runtime/deskexe/ClientRun.h"

#include <gtest/gtest.h>

#include "storage/DeskIni.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::ScratchDir;

// A desk.ini with "智能分区" on and two partitions, saved as the configuration program saves.
void SaveTwoPartitions(const std::string& path, const std::string& wallpaperDir)
{
    storage::DeskSettings settings;
    settings.table.autoPartition = true;
    for (const char* name : {"游戏区", "普通区"}) {
        auto partition = std::make_unique<storage::DesktopConfig>();
        partition->name = name;
        partition->startIp = name == std::string("游戏区") ? "192.168.1.1" : "192.168.1.81";
        partition->endIp = name == std::string("游戏区") ? "192.168.1.80" : "192.168.1.200";
        partition->icons.baseImageSize = "76*76*-20*-6";
        partition->other.outputPath = wallpaperDir + name + ".bmp";
        settings.table.partitions.push_back(std::move(partition));
    }
    storage::SharedLists lists;
    storage::DeskIni ini(path);
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1)); // -1: every partition
}

TEST(ClientRunTest, ThePartitionComesFromTheAddressSeamUnlessOneIsNamed)
{
    // The shortcut step looks at the desktop even when it has nothing to make.
    testing_support::ScratchDesktop desktop;
    ScratchDir dir;
    SaveTwoPartitions(dir / "desk.ini", dir.path());
    struct Case {
        const char* what;
        const char* requested; // nullptr: no /partition
        std::vector<std::string> addresses;
        const char* chosen;    // the partition whose wallpaper is made; nullptr for none
        client::RunResult result;
        int addressQueries;
    };
    const Case cases[] = {
        {"this PC's second adapter in 普通区", nullptr, {"10.1.1.1", "192.168.1.90"}, "普通区", client::kApplied, 1},
        {"no address in a range", nullptr, {"10.1.1.1"}, "游戏区", client::kApplied, 1},
        {"/partition, whatever the address", "普通区", {"192.168.1.5"}, "普通区", client::kApplied, 0},
        {"/partition of no partition", "贵宾区", {"192.168.1.5"}, nullptr, client::kNothingApplied, 0},
    };
    for (const Case& c : cases) {
        for (const char* name : {"游戏区", "普通区"})
            DeleteFileA((dir / (std::string(name) + ".bmp")).c_str());
        client::ClientOptions options;
        options.configPath = dir / "desk.ini";
        options.partitionGiven = c.requested != nullptr;
        options.partition = c.requested ? c.requested : "";
        client::ClientSeams seams;
        int queries = 0;
        seams.localAddresses = [&] {
            ++queries;
            return c.addresses;
        };
        seams.displayModes = [] { return std::vector<std::string>(); };
        seams.currentDisplayMode = [] { return std::string(); };
        seams.switchDisplayMode = [](const std::string&) { return false; };
        const std::string before = ReadFileBytes(dir / "desk.ini");
        client::RunLog log(dir / "desk.log", false);
        EXPECT_EQ(c.result, client::ApplyOnce(options, dir / "desk.exe", seams, log)) << c.what;
        EXPECT_EQ(c.addressQueries, queries) << c.what;
        for (const char* name : {"游戏区", "普通区"}) {
            const bool made = testing_support::PathExists(dir / (std::string(name) + ".bmp"));
            EXPECT_EQ(c.chosen && std::string(c.chosen) == name, made) << c.what << ": " << name;
        }
        EXPECT_EQ(before, ReadFileBytes(dir / "desk.ini")) << c.what;
    }
}

TEST(ClientRunTest, DeskIniBesideDeskExeUnlessTheCommandLineNamesOne)
{
    testing_support::ScratchDesktop desktop;
    ScratchDir dir, elsewhere;
    SaveTwoPartitions(dir / "desk.ini", dir.path());
    client::ClientSeams seams;
    seams.localAddresses = [] { return std::vector<std::string>(); };
    client::RunLog log(elsewhere / "desk.log", false);
    client::ClientOptions options;
    EXPECT_EQ(client::kApplied, client::ApplyOnce(options, dir / "desk.exe", seams, log));
    EXPECT_EQ(client::kNothingApplied, client::ApplyOnce(options, elsewhere / "desk.exe", seams, log));
    options.configPath = dir / "desk.ini";
    EXPECT_EQ(client::kApplied, client::ApplyOnce(options, elsewhere / "desk.exe", seams, log));
}

} // namespace
