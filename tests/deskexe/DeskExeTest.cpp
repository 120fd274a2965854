// desk.exe as the café's clients run it: a process of its own over a scratch program
// directory and a scratch desktop folder.
#include <windows.h>

#include <gtest/gtest.h>

#include "program/DeskExeEnd.h"
#include "storage/DeskIni.h"
#include "tests/deskexe/DeskExeProcess.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using client_test::DeskExePath;
using client_test::RunDeskExe;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDesktop;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

// A program directory whose desk.ini, saved as the configuration program saves it, has
// one partition 网吧 that syncs the desktop from 数据\同步桌面\同步 and nothing else.
class ClientDir {
public:
    ClientDir()
    {
        CreateDirectoryA((dir_ / "数据").c_str(), nullptr);
        CreateDirectoryA((dir_ / "数据\\同步桌面").c_str(), nullptr);
        CreateDirectoryA(SyncDir().c_str(), nullptr);
        auto partition = std::make_unique<storage::DesktopConfig>();
        partition->name = "网吧";
        partition->icons.syncEnabled = true;
        partition->icons.syncDirectory = "同步";
        partition->icons.baseImageSize = "76*76*-20*-6";
        partition->other.shortcutName = "澜岳桌面";
        partition->other.outputPath = dir_ / "壁纸.bmp";
        settings_.table.partitions.push_back(std::move(partition));
        Save();
    }

    storage::DesktopConfig& Partition() { return *settings_.table.partitions[0]; }
    // Writes desk.ini as the configuration program's save does: a new file renamed over it.
    void Save()
    {
        storage::DeskIni ini(DeskIni());
        ASSERT_TRUE(ini.saveAll(settings_, lists_, "", -1)); // -1: every partition
    }
    std::string DeskIni() const { return dir_ / "desk.ini"; }
    std::string SyncDir() const { return dir_ / "数据\\同步桌面\\同步"; }
    std::string ConfigArgument() const { return "/config \"" + DeskIni() + "\""; }

private:
    ScratchDir dir_;
    storage::DeskSettings settings_;
    storage::SharedLists lists_;
};

TEST(DeskExeTest, AppliesThePartitionReadsDeskIniWithoutWritingItAndLogsTheRun)
{
    ScratchDesktop desktop;
    ClientDir client;
    WriteFileBytes(client.SyncDir() + "\\开始游戏.lnk", "shortcut");
    const std::string before = ReadFileBytes(client.DeskIni());
    const size_t logBefore = client_test::LogSize();

    const auto run = RunDeskExe(client.ConfigArgument());
    EXPECT_EQ(0u, run.exitCode) << client_test::LogAfter(logBefore);
    EXPECT_EQ("shortcut", ReadFileBytes(desktop / "开始游戏.lnk"));
    EXPECT_EQ(before, ReadFileBytes(client.DeskIni()));
    EXPECT_TRUE(run.output.empty()) << "only a dry run prints";

    const std::string log = client_test::LogAfter(logBefore);
    for (const char* holds : {"配置文件 ", "分区：智能分区未开启，用第一个分区“网吧”", "同步桌面：复制 1 个", "完成"})
        EXPECT_NE(std::string::npos, log.find(holds)) << holds << "\n" << log;
}

TEST(DeskExeTest, ADryRunPrintsEveryStepAndChangesNothing)
{
    ScratchDesktop desktop;
    ClientDir client;
    WriteFileBytes(client.SyncDir() + "\\开始游戏.lnk", "shortcut");
    WriteFileBytes(desktop / "多余.lnk", "surplus");
    client.Partition().icons.cleanSurplus = true;
    client.Partition().other.startAtBoot = true;
    client.Partition().other.desktopShortcut = true;
    client.Save();
    const auto desktopBefore = testing_support::ListTree(desktop.path());
    const std::string iniBefore = ReadFileBytes(client.DeskIni());

    const auto run = RunDeskExe(client.ConfigArgument() + " /dry-run");
    EXPECT_EQ(0u, run.exitCode) << run.output;
    EXPECT_EQ(desktopBefore, testing_support::ListTree(desktop.path()));
    EXPECT_EQ(iniBefore, ReadFileBytes(client.DeskIni()));
    EXPECT_FALSE(PathExists(client.Partition().other.outputPath));
    for (const std::string& holds :
         {std::string("试运行"), "将复制 " + client.SyncDir() + "\\开始游戏.lnk", "将删除 " + (desktop / "多余.lnk"),
          std::string("开机启动：将设启动项 \"") + DeskExePath(), "桌面快捷：将建 " + (desktop / "澜岳桌面.lnk"),
          std::string("壁纸：将按 ")})
        EXPECT_NE(std::string::npos, run.output.find(holds)) << holds << "\n" << run.output;
}

TEST(DeskExeTest, ADamagedOrMissingDeskIniIsReadAsFarAsItGoesAndNeverWritten)
{
    ScratchDesktop desktop;
    ScratchDir dir;
    const std::string ini = dir / "desk.ini";
    struct Case {
        const char* what;
        std::string bytes; // "" for no file at all
        DWORD exitCode;
    };
    const Case cases[] = {
        {"no file", "", 2},
        {"binary bytes", std::string("\x00\xff\xfe[\x01\x02=\x80\x80\r\n\x00", 12), 2},
        {"an empty partition table", "[分区配置]\r\n智能分区=\r\n[同步桌面_默认区域]\r\n是否开启=开\r\n", 2},
        // The last section is cut off mid-line: what is there still reads, and the sync
        // directory's name is missing.
        {"a cut file", "[分区配置]\r\n智能分区=-开|<1.1.1.1-1.1.1.9>网吧\r\n[同步桌面_网吧]\r\n是否开启=开\r\n同步目",
         1},
    };
    for (const Case& c : cases) {
        if (c.bytes.empty())
            DeleteFileA(ini.c_str());
        else
            WriteFileBytes(ini, c.bytes);
        const auto run = RunDeskExe("/config \"" + ini + "\"");
        EXPECT_EQ(c.exitCode, run.exitCode) << c.what;
        if (c.bytes.empty())
            EXPECT_FALSE(PathExists(ini)) << c.what;
        else
            EXPECT_EQ(c.bytes, ReadFileBytes(ini)) << c.what;
    }
}

TEST(DeskExeTest, ABadCommandLineSaysWhyAndAppliesNothing)
{
    const auto run = RunDeskExe("/config");
    EXPECT_EQ(2u, run.exitCode);
    EXPECT_NE(std::string::npos, run.output.find("/config 后缺少取值")) << run.output;
}

TEST(DeskExeTest, WatchAppliesAgainAfterASaveAndEndsWhenTheUpdaterAsks)
{
    ScratchDesktop desktop;
    ClientDir client;
    WriteFileBytes(client.SyncDir() + "\\一.lnk", "one");
    client_test::RunningDeskExe watching(client.ConfigArgument() + " /watch");

    auto waitFor = [](const std::string& path) {
        for (int i = 0; i < 200 && !PathExists(path); ++i)
            Sleep(50);
        return PathExists(path);
    };
    ASSERT_TRUE(waitFor(desktop / "一.lnk"));

    // A file that joins the sync directory reaches the desktop with the next apply, which
    // the save brings about.
    WriteFileBytes(client.SyncDir() + "\\二.lnk", "two");
    client.Partition().icons.cleanSurplus = true;
    WriteFileBytes(desktop / "多余.lnk", "surplus");
    client.Save();
    EXPECT_TRUE(waitFor(desktop / "二.lnk"));
    for (int i = 0; i < 100 && PathExists(desktop / "多余.lnk"); ++i)
        Sleep(50);
    EXPECT_FALSE(PathExists(desktop / "多余.lnk")) << "the saved 对比清理 applies";

    EXPECT_TRUE(program::EndWatchingDeskExe(DeskExePath(), 10000));
    DWORD exitCode = 99;
    ASSERT_TRUE(watching.WaitForEnd(0, exitCode));
    EXPECT_EQ(0u, exitCode);
}

TEST(DeskExeTest, WatchStartedWhileTheUpdaterAsksEndsAfterItsFirstRun)
{
    ScratchDesktop desktop;
    ClientDir client;
    WriteFileBytes(client.SyncDir() + "\\一.lnk", "one");
    HANDLE asking = CreateEventA(nullptr, TRUE, TRUE, program::kDeskExeEndEvent);
    ASSERT_TRUE(asking);
    const auto run = RunDeskExe(client.ConfigArgument() + " /watch", 20000);
    CloseHandle(asking);
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ("one", ReadFileBytes(desktop / "一.lnk"));
}

} // namespace
