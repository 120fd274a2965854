#include "runtime/deskexe/DesktopSync.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/LinuxLink.h"
#include "tests/support/Scratch.h"

namespace {

using testing_support::LinuxLink;
using testing_support::ListTree;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

// Sets the file's time of last change `hours` after a fixed moment.
void Age(const std::string& path, int hours)
{
    HANDLE f = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f) << path;
    ULARGE_INTEGER t;
    t.QuadPart = 133000000000000000ull + static_cast<unsigned long long>(hours) * 36000000000ull;
    FILETIME time = {t.LowPart, t.HighPart};
    EXPECT_TRUE(SetFileTime(f, nullptr, nullptr, &time));
    CloseHandle(f);
}

void Write(const std::string& path, const std::string& bytes, int hours)
{
    WriteFileBytes(path, bytes);
    Age(path, hours);
}

// A sync directory, a desktop folder and, outside both, a file and a full folder that
// links on either side lead to.
struct SyncScene {
    SyncScene()
    {
        Write(outside_ / "外面.txt", "outside file", 0);
        CreateDirectoryA((outside_ / "外面文件夹").c_str(), nullptr);
        Write(outside_ / "外面文件夹\\里面.txt", "inside the outside folder", 0);

        Write(source_ / "新.lnk", "new shortcut", 5);
        Write(source_ / "旧.txt", "newer in the sync directory", 5);
        Write(source_ / "同.txt", "older in the sync directory", 1);
        CreateDirectoryA((source_ / "子目录").c_str(), nullptr);
        Write(source_ / "子目录\\深.txt", "deep", 5);
        Write(source_ / "写穿.txt", "would write through the link", 5);
        CreateDirectoryA((source_ / "夹").c_str(), nullptr);
        Write(source_ / "夹\\a.txt", "would land in the outside folder", 5);
        links_.push_back(std::make_unique<LinuxLink>(source_ / "链接.txt", outside_ / "外面.txt"));

        Write(desktop_ / "旧.txt", "older on the desktop", 2);
        Write(desktop_ / "同.txt", "newer on the desktop", 3);
        Write(desktop_ / "多余.txt", "not in the sync directory", 0);
        Write(desktop_ / "保留.lnk", "kept by name", 0);
        Write(desktop_ / "隐藏.ini", "hidden", 0);
        SetFileAttributesA((desktop_ / "隐藏.ini").c_str(), FILE_ATTRIBUTE_HIDDEN);
        CreateDirectoryA((desktop_ / "多余文件夹").c_str(), nullptr);
        Write(desktop_ / "多余文件夹\\x.txt", "in a folder", 0);
        links_.push_back(std::make_unique<LinuxLink>(desktop_ / "写穿.txt", outside_ / "外面.txt"));
        links_.push_back(std::make_unique<LinuxLink>(desktop_ / "夹", outside_ / "外面文件夹"));
        links_.push_back(std::make_unique<LinuxLink>(desktop_ / "外链.txt", outside_ / "外面.txt"));
        links_.push_back(std::make_unique<LinuxLink>(desktop_ / "外链夹", outside_ / "外面文件夹"));
        outsideBefore_ = ListTree(outside_.path());
        sourceBefore_ = ListTree(source_.path());
    }

    client::SyncCounts Sync(bool clean, bool dryRun)
    {
        client::RunLog log(log_ / "desk.log", false);
        return client::SyncDesktop(Path(source_), Path(desktop_), clean, {"保留.LNK"}, dryRun, log);
    }

    static std::string Path(const ScratchDir& dir) { return dir.path().substr(0, dir.path().size() - 1); }

    ScratchDir outside_, source_, desktop_, log_;
    // Made after the files, removed before the directories go.
    std::vector<std::unique_ptr<LinuxLink>> links_;
    std::map<std::string, std::string> outsideBefore_, sourceBefore_;
};

TEST(DesktopSyncTest, CopiesWhatTheDesktopLacksOrHoldsOlderAndCleansOnlyItsOwnTopLevelFiles)
{
    for (bool clean : {false, true}) {
        SCOPED_TRACE(clean ? "with 对比清理" : "without 对比清理");
        SyncScene s;
        const ScratchDir& desktop_ = s.desktop_;
        const ScratchDir& outside_ = s.outside_;
        const ScratchDir& source_ = s.source_;
        const client::SyncCounts counts = s.Sync(clean, false);
        EXPECT_EQ(3, counts.copied);
        EXPECT_EQ(clean ? 1 : 0, counts.removed);
        // The link in the sync directory, the file and folder links on the desktop in the
        // way, and with the clean-up the file link it does not remove.
        EXPECT_EQ(clean ? 4 : 3, counts.left);
        EXPECT_EQ(0, counts.failed);

        EXPECT_EQ("new shortcut", ReadFileBytes(desktop_ / "新.lnk"));
        EXPECT_EQ("newer in the sync directory", ReadFileBytes(desktop_ / "旧.txt"));
        EXPECT_EQ("newer on the desktop", ReadFileBytes(desktop_ / "同.txt"));
        EXPECT_EQ("deep", ReadFileBytes(desktop_ / "子目录\\深.txt"));
        EXPECT_FALSE(PathExists(desktop_ / "链接.txt"));
        EXPECT_EQ(clean, !PathExists(desktop_ / "多余.txt"));
        for (const char* kept : {"保留.lnk", "隐藏.ini", "多余文件夹\\x.txt", "外链.txt", "外链夹\\里面.txt", "写穿.txt"})
            EXPECT_TRUE(PathExists(desktop_ / kept)) << kept;

        // Nothing outside changed, through a link or otherwise; the sync directory neither.
        EXPECT_EQ(s.outsideBefore_, ListTree(outside_.path()));
        EXPECT_EQ(s.sourceBefore_, ListTree(source_.path()));
    }
}

TEST(DesktopSyncTest, ADryRunCountsWhatTheRunWouldDoAndChangesNothing)
{
    SyncScene s;
    const auto desktopBefore = ListTree(s.desktop_.path());
    const client::SyncCounts planned = s.Sync(true, true);
    EXPECT_EQ(desktopBefore, ListTree(s.desktop_.path()));
    EXPECT_EQ(s.outsideBefore_, ListTree(s.outside_.path()));

    const std::string log = ReadFileBytes(s.log_ / "desk.log");
    for (const char* named : {"将复制", "新.lnk", "子目录\\深.txt", "将删除", "多余.txt"})
        EXPECT_NE(std::string::npos, log.find(named)) << named;

    const client::SyncCounts done = s.Sync(true, false);
    EXPECT_EQ(done.copied, planned.copied);
    EXPECT_EQ(done.removed, planned.removed);
    EXPECT_EQ(done.left, planned.left);
}

TEST(DesktopSyncTest, ASecondRunFindsNothingToDo)
{
    SyncScene s;
    s.Sync(true, false);
    const auto after = ListTree(s.desktop_.path());
    const client::SyncCounts again = s.Sync(true, false);
    EXPECT_EQ(0, again.copied);
    EXPECT_EQ(0, again.removed);
    EXPECT_EQ(after, ListTree(s.desktop_.path()));
}

} // namespace
