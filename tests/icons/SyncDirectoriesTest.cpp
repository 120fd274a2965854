#include "icons/SyncDirectories.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "program/ProgramFiles.h"
#include "system/DesktopFolder.h"
#include "storage/DeskIni.h"
#include "tests/support/LinuxLink.h"
#include "tests/support/ProgramDirProbe.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using testing_support::BytesOrEmpty;
using testing_support::LinuxLink;
using testing_support::ListTree;
using testing_support::PathExists;
using testing_support::PlatformIniValue;
using testing_support::ScratchDesktop;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

using Tree = std::map<std::string, std::string>;

// A program directory of its own with desk.ini in it, and a desktop folder of its own.
class SyncDirectoriesTest : public testing::Test {
protected:
    void SetUp() override
    {
        program::SetProgramDirForTesting(programDir_.path());
        previousIni_ = storage::TheDeskIni().Path();
        storage::TheDeskIni().SetPath(programDir_ / "desk.ini");
        ASSERT_TRUE(CreateDirectoryA((programDir_ / "数据").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA((programDir_ / "数据\\同步桌面").c_str(), nullptr));
        // What an operator's desktop holds: shortcuts, a folder, GBK names.
        WriteFileBytes(desktop_ / "浏览器.lnk", "shortcut");
        WriteFileBytes(desktop_ / "淺東.url", "[InternetShortcut]");
        ASSERT_TRUE(CreateDirectoryA((desktop_ / "游戏").c_str(), nullptr));
        WriteFileBytes(desktop_ / "游戏\\单机.lnk", "game");
    }
    void TearDown() override
    {
        storage::TheDeskIni().SetPath(previousIni_);
        program::SetProgramDirForTesting("");
    }

    std::string SyncDir(const std::string& name) const { return programDir_ / ("数据\\同步桌面\\" + name); }
    std::string ListedInDeskIni() const
    {
        return PlatformIniValue(programDir_ / "desk.ini", "桌面同步目录", "目录");
    }

    ScratchDir programDir_;
    ScratchDesktop desktop_;
    std::string previousIni_;
};

TEST_F(SyncDirectoriesTest, TheShellNamesTheScratchDesktop)
{
    EXPECT_EQ(desktop_.path(), sys::UserDesktopFolder());
}

TEST_F(SyncDirectoriesTest, NewCopiesTheDesktopAndWritesTheListAtOnce)
{
    storage::SyncDirectoryList list = {"已有"};
    ASSERT_TRUE(icons::AddSyncDirectory("网吧", list));
    EXPECT_EQ(ListTree(desktop_.path()), ListTree(SyncDir("网吧")));
    EXPECT_EQ((storage::SyncDirectoryList{"已有", "网吧"}), list);
    EXPECT_EQ("已有|网吧", ListedInDeskIni());
}

TEST_F(SyncDirectoriesTest, RebuildReplacesTheCopyCompletely)
{
    storage::SyncDirectoryList list;
    ASSERT_TRUE(icons::AddSyncDirectory("网吧", list));
    ASSERT_TRUE(DeleteFileA((desktop_ / "游戏\\单机.lnk").c_str()));
    WriteFileBytes(desktop_ / "新的.lnk", "new");
    WriteFileBytes(desktop_ / "浏览器.lnk", "changed");

    EXPECT_TRUE(icons::FillSyncDirectory("网吧"));
    EXPECT_EQ(ListTree(desktop_.path()), ListTree(SyncDir("网吧")));
    EXPECT_FALSE(PathExists(SyncDir("网吧\\游戏\\单机.lnk")));
}

TEST_F(SyncDirectoriesTest, NewEmptiesALeftOverDirectoryAndMakesAMissingBase)
{
    ASSERT_TRUE(CreateDirectoryA(SyncDir("旧的").c_str(), nullptr));
    WriteFileBytes(SyncDir("旧的\\残留.lnk"), "left from an earlier run");
    storage::SyncDirectoryList list;
    ASSERT_TRUE(icons::AddSyncDirectory("旧的", list));
    EXPECT_EQ(ListTree(desktop_.path()), ListTree(SyncDir("旧的")));

    ASSERT_TRUE(icons::RemoveSyncDirectory("旧的", list));
    ASSERT_TRUE(RemoveDirectoryA((programDir_ / "数据\\同步桌面").c_str()));
    ASSERT_TRUE(icons::AddSyncDirectory("重建", list));
    EXPECT_EQ(ListTree(desktop_.path()), ListTree(SyncDir("重建")));
}

TEST_F(SyncDirectoriesTest, ADesktopWithLinksIsCopiedWithoutThem)
{
    ScratchDir outside;
    WriteFileBytes(outside / "别处.txt", "elsewhere");
    LinuxLink up(desktop_ / "游戏\\上一级", desktop_.path());
    LinuxLink away(desktop_ / "别处", outside.path());
    LinuxLink file(desktop_ / "别处.txt", outside / "别处.txt");

    storage::SyncDirectoryList list;
    ASSERT_TRUE(icons::AddSyncDirectory("网吧", list));
    Tree expected = ListTree(desktop_.path());
    expected.erase("游戏\\上一级");
    expected.erase("别处");
    expected.erase("别处.txt");
    EXPECT_EQ(expected, ListTree(SyncDir("网吧")));
    EXPECT_EQ("elsewhere", testing_support::ReadFileBytes(outside / "别处.txt"));
}

TEST_F(SyncDirectoriesTest, DeleteRemovesTheDirectoryAndTheFirstEqualNameOnly)
{
    storage::SyncDirectoryList list;
    ASSERT_TRUE(icons::AddSyncDirectory("甲", list));
    ASSERT_TRUE(icons::AddSyncDirectory("乙", list));
    list.push_back("甲");
    const std::string iniBefore = BytesOrEmpty(programDir_ / "desk.ini");

    EXPECT_TRUE(icons::RemoveSyncDirectory("甲", list));
    EXPECT_FALSE(PathExists(SyncDir("甲")));
    EXPECT_TRUE(PathExists(SyncDir("乙")));
    EXPECT_EQ((storage::SyncDirectoryList{"乙", "甲"}), list);
    // The list reaches desk.ini with the next whole save, not now.
    EXPECT_EQ(iniBefore, BytesOrEmpty(programDir_ / "desk.ini"));

    // A directory already gone by hand still leaves the list.
    EXPECT_TRUE(icons::RemoveSyncDirectory("甲", list));
    EXPECT_EQ((storage::SyncDirectoryList{"乙"}), list);
    // The desktop itself is never touched.
    EXPECT_EQ("shortcut", testing_support::ReadFileBytes(desktop_ / "浏览器.lnk"));
}

TEST_F(SyncDirectoriesTest, DeletingADirectoryWithALinkNeverReachesItsTarget)
{
    ScratchDir outside;
    WriteFileBytes(outside / "别处.txt", "elsewhere");
    storage::SyncDirectoryList list;
    ASSERT_TRUE(icons::AddSyncDirectory("网吧", list));
    LinuxLink link(SyncDir("网吧\\别处"), outside.path());

    const bool removed = icons::RemoveSyncDirectory("网吧", list);
    EXPECT_EQ("elsewhere", testing_support::ReadFileBytes(outside / "别处.txt"));
    // Where the link could not go (Wine), the directory stays and so does its name.
    EXPECT_EQ(removed, !PathExists(SyncDir("网吧")));
    EXPECT_EQ(removed, list.empty());
    EXPECT_FALSE(PathExists(SyncDir("网吧\\浏览器.lnk")));
}

// A link inside a sync directory to a file, an empty folder or a full folder outside the
// program directory, through each command that clears the directory: whatever the link
// is, its target stays as it was, and a command whose link stayed says it failed.
TEST_F(SyncDirectoriesTest, NoCommandEverRemovesWhatALinkInsideItPointsAt)
{
    enum class Command { kRebuild, kDelete, kNewOverLeftOver };
    const struct {
        const char* what;
        Command command;
    } commands[] = {
        {"重建", Command::kRebuild},
        {"删除", Command::kDelete},
        {"新建 over a leftover folder", Command::kNewOverLeftOver},
    };
    const char* const kinds[] = {"a file", "an empty folder", "a full folder"};
    for (const auto& c : commands) {
        for (const char* kind : kinds) {
            SCOPED_TRACE(std::string(c.what) + ", a link to " + kind);
            ScratchDir outside;
            WriteFileBytes(outside / "珍贵.txt", "keep me");
            ASSERT_TRUE(CreateDirectoryA((outside / "空的").c_str(), nullptr));
            ASSERT_TRUE(CreateDirectoryA((outside / "满的").c_str(), nullptr));
            WriteFileBytes(outside / "满的\\里面.txt", "inside");
            const std::string target = kind == kinds[0] ? outside / "珍贵.txt"
                                       : kind == kinds[1] ? outside / "空的"
                                                          : outside / "满的";

            storage::SyncDirectoryList list;
            if (c.command == Command::kNewOverLeftOver) {
                ASSERT_TRUE(CreateDirectoryA(SyncDir("网吧").c_str(), nullptr));
            } else {
                ASSERT_TRUE(icons::AddSyncDirectory("网吧", list));
            }
            WriteFileBytes(SyncDir("网吧\\残留.lnk"), "left");
            bool done = false;
            {
                LinuxLink link(SyncDir("网吧\\链接"), target);
                switch (c.command) {
                case Command::kRebuild: done = icons::FillSyncDirectory("网吧"); break;
                case Command::kDelete: done = icons::RemoveSyncDirectory("网吧", list); break;
                case Command::kNewOverLeftOver: done = icons::AddSyncDirectory("网吧", list); break;
                }
                EXPECT_EQ(done, !PathExists(SyncDir("网吧\\链接"))) << "a link that stayed is a failure";
            }
            EXPECT_EQ("keep me", testing_support::ReadFileBytes(outside / "珍贵.txt"));
            EXPECT_TRUE(PathExists(outside / "空的"));
            EXPECT_EQ("inside", testing_support::ReadFileBytes(outside / "满的\\里面.txt"));
            EXPECT_FALSE(PathExists(SyncDir("网吧\\残留.lnk"))) << "what is no link goes";
            if (c.command == Command::kDelete) {
                EXPECT_EQ(done, list.empty());
            } else if (!done) {
                EXPECT_FALSE(PathExists(SyncDir("网吧\\浏览器.lnk"))) << "nothing is copied into a directory not cleared";
            }
            icons::RemoveSyncDirectory("网吧", list);
            list.clear();
        }
    }
}

TEST_F(SyncDirectoriesTest, NamesThatLeaveTheBaseTouchNothing)
{
    // What "..\\..\\数据" and friends would name, relative to the base.
    WriteFileBytes(programDir_ / "数据\\珍贵.txt", "keep");
    WriteFileBytes(programDir_ / "desk.ini", "[桌面同步目录]\r\n目录=..\\数据\r\n");
    const Tree before = ListTree(programDir_.path());
    const Tree desktopBefore = ListTree(desktop_.path());

    for (const std::string name : {"..", "..\\..\\数据", "..\\数据", "C:\\Users", "a/b", "CON", "名\r\n字", ""}) {
        storage::SyncDirectoryList list = {"..\\数据", name};
        EXPECT_FALSE(icons::FillSyncDirectory(name)) << name;
        EXPECT_FALSE(icons::AddSyncDirectory(name, list)) << name;
        EXPECT_FALSE(icons::RemoveSyncDirectory(name, list)) << name;
        EXPECT_EQ((storage::SyncDirectoryList{"..\\数据", name}), list) << name;
    }
    EXPECT_EQ(before, ListTree(programDir_.path()));
    EXPECT_EQ(desktopBefore, ListTree(desktop_.path()));
}

TEST_F(SyncDirectoriesTest, AMissingDesktopFolderFailsAndListsNothing)
{
    ASSERT_TRUE(DeleteFileA((desktop_ / "游戏\\单机.lnk").c_str()));
    ASSERT_TRUE(RemoveDirectoryA((desktop_ / "游戏").c_str()));
    ASSERT_TRUE(DeleteFileA((desktop_ / "浏览器.lnk").c_str()));
    ASSERT_TRUE(DeleteFileA((desktop_ / "淺東.url").c_str()));
    ASSERT_TRUE(RemoveDirectoryA(desktop_.path().c_str()));

    storage::SyncDirectoryList list;
    EXPECT_FALSE(icons::AddSyncDirectory("网吧", list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ("<missing>", ListedInDeskIni());
}

} // namespace
