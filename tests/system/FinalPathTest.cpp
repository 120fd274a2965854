#include "system/FinalPath.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/LinuxLink.h"
#include "tests/support/Scratch.h"

namespace {

using testing_support::LinuxLink;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

std::string WithoutSlash(const ScratchDir& dir)
{
    return dir.path().substr(0, dir.path().size() - 1);
}

TEST(FinalPathTest, OnlyEntriesThatAreWhereTheyWereFoundStayInTheirDirectory)
{
    ScratchDir outside, dir;
    WriteFileBytes(outside / "目标.txt", "target");
    CreateDirectoryA((outside / "文件夹").c_str(), nullptr);
    WriteFileBytes(outside / "文件夹\\里面.txt", "inside");
    WriteFileBytes(dir / "文件.txt", "plain");
    CreateDirectoryA((dir / "子目录").c_str(), nullptr);
    LinuxLink fileLink(dir / "链接.txt", outside / "目标.txt");
    LinuxLink folderLink(dir / "链接夹", outside / "文件夹");

    struct Case {
        const char* name;
        bool stays;
    };
    // Wine shows the file link as a plain file; only its final path gives it away.
    const Case cases[] = {
        {"文件.txt", true}, {"子目录", true}, {"链接.txt", false}, {"链接夹", false}, {"没有.txt", false},
        {"文件.TXT", true},
    };
    const sys::DirectoryPlace place(WithoutSlash(dir));
    for (const Case& c : cases) {
        EXPECT_EQ(c.stays, sys::StaysInDirectory(WithoutSlash(dir), c.name)) << c.name;
        EXPECT_EQ(c.stays, place.Holds(c.name, GetFileAttributesA((dir / c.name).c_str()))) << c.name;
    }
    // A find's attributes that mark a link are enough to refuse it.
    EXPECT_FALSE(place.Holds("文件.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT));
}

TEST(FinalPathTest, ADirectoryReachedThroughALinkHoldsItsOwnEntries)
{
    ScratchDir real, links;
    WriteFileBytes(real / "文件.txt", "plain");
    LinuxLink link(links / "桌面", WithoutSlash(real));
    EXPECT_TRUE(sys::StaysInDirectory(links / "桌面", "文件.txt"));
    EXPECT_FALSE(sys::FinalPath(links / "桌面\\文件.txt").empty());
}

} // namespace
