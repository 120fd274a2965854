#include "system/FileUtils.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/LinuxLink.h"
#include "tests/support/Scratch.h"

namespace {

using testing_support::LinuxLink;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

// A nested tree with GBK names (淺 and 東 have the trail bytes '\\' and '|'), read-only
// files, a read-only and an empty sub-directory. `dir` has no trailing backslash.
void MakeTree(const std::string& dir)
{
    ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
    WriteFileBytes(dir + "\\a.txt", "a");
    WriteFileBytes(dir + "\\只读.txt", "read-only");
    SetFileAttributesA((dir + "\\只读.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(CreateDirectoryA((dir + "\\淺").c_str(), nullptr));
    WriteFileBytes(dir + "\\淺\\東.txt", "east");
    SetFileAttributesA((dir + "\\淺\\東.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(CreateDirectoryA((dir + "\\淺\\深").c_str(), nullptr));
    WriteFileBytes(dir + "\\淺\\深\\deep.bin", std::string("\0\1\2", 3));
    SetFileAttributesA((dir + "\\淺\\深").c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(CreateDirectoryA((dir + "\\空").c_str(), nullptr));
}

bool IsEmptyDirectory(const std::string& dir)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    bool empty = true;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..")
            empty = false;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return empty;
}

TEST(FileUtilsTest, IsDirectoryAndFileExists)
{
    ScratchDir scratch;
    ASSERT_TRUE(CreateDirectoryA((scratch / "目录").c_str(), nullptr));
    WriteFileBytes(scratch / "文件.txt", "x");
    struct Case {
        std::string path;
        bool directory, exists;
    };
    const Case cases[] = {
        {scratch / "目录", true, true},
        {scratch / "文件.txt", false, true},
        {scratch / "没有", false, false},
        {scratch / "没有\\更深", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.directory, sys::IsDirectory(c.path)) << c.path;
        EXPECT_EQ(c.exists, sys::FileExists(c.path)) << c.path;
    }
}

TEST(FileUtilsTest, CreateDirMakesOneLevel)
{
    ScratchDir scratch;
    EXPECT_TRUE(sys::CreateDir(scratch / "update"));
    EXPECT_TRUE(sys::IsDirectory(scratch / "update"));
    EXPECT_FALSE(sys::CreateDir(scratch / "update"));
    EXPECT_FALSE(sys::CreateDir(scratch / "a\\b"));
    EXPECT_FALSE(PathExists(scratch / "a"));
}

TEST(FileUtilsTest, DeleteTreeRemovesReadOnlyEntries)
{
    ScratchDir scratch;
    std::string tree = scratch / "树";
    MakeTree(tree);
    WriteFileBytes(scratch / "sibling.txt", "stays");

    EXPECT_TRUE(sys::DeleteTree(tree));
    EXPECT_FALSE(PathExists(tree));
    EXPECT_EQ("stays", ReadFileBytes(scratch / "sibling.txt"));
}

TEST(FileUtilsTest, DeleteTreeOfEmptyAndMissingDirectories)
{
    ScratchDir scratch;
    ASSERT_TRUE(CreateDirectoryA((scratch / "空").c_str(), nullptr));
    EXPECT_TRUE(sys::DeleteTree(scratch / "空"));
    EXPECT_FALSE(PathExists(scratch / "空"));

    WriteFileBytes(scratch / "other.txt", "stays");
    EXPECT_FALSE(sys::DeleteTree(scratch / "没有"));
    EXPECT_EQ("stays", ReadFileBytes(scratch / "other.txt"));
}

TEST(FileUtilsTest, EmptyDirectoryKeepsTheDirectoryOnly)
{
    ScratchDir scratch;
    std::string tree = scratch / "Packet";
    MakeTree(tree);

    EXPECT_TRUE(sys::EmptyDirectory(tree));
    EXPECT_TRUE(sys::IsDirectory(tree));
    EXPECT_TRUE(IsEmptyDirectory(tree));
}

TEST(FileUtilsTest, EmptyDirectoryOfMissingDirectoryFails)
{
    ScratchDir scratch;
    EXPECT_FALSE(sys::EmptyDirectory(scratch / "没有"));
    EXPECT_FALSE(PathExists(scratch / "没有"));
}

TEST(FileUtilsTest, CopyTreeIntoMissingTarget)
{
    ScratchDir scratch;
    std::string source = scratch / "源";
    MakeTree(source);
    std::string target = scratch / "目标";

    EXPECT_TRUE(sys::CopyTree(source, target));
    EXPECT_EQ("a", ReadFileBytes(target + "\\a.txt"));
    EXPECT_EQ("read-only", ReadFileBytes(target + "\\只读.txt"));
    EXPECT_EQ("east", ReadFileBytes(target + "\\淺\\東.txt"));
    EXPECT_EQ(std::string("\0\1\2", 3), ReadFileBytes(target + "\\淺\\深\\deep.bin"));
    EXPECT_TRUE(IsEmptyDirectory(target + "\\空"));
}

TEST(FileUtilsTest, CopyTreeReplacesExistingFiles)
{
    ScratchDir scratch;
    std::string source = scratch / "源";
    MakeTree(source);
    std::string target = scratch / "目标";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((target + "\\淺").c_str(), nullptr));
    WriteFileBytes(target + "\\a.txt", "old content, longer than the new one");
    WriteFileBytes(target + "\\淺\\東.txt", "old");
    WriteFileBytes(target + "\\extra.txt", "kept");

    EXPECT_TRUE(sys::CopyTree(source, target));
    EXPECT_EQ("a", ReadFileBytes(target + "\\a.txt"));
    EXPECT_EQ("east", ReadFileBytes(target + "\\淺\\東.txt"));
    EXPECT_EQ("kept", ReadFileBytes(target + "\\extra.txt"));
}

TEST(FileUtilsTest, CopyTreeReportsAFailedCopy)
{
    ScratchDir scratch;
    std::string source = scratch / "源";
    ASSERT_TRUE(CreateDirectoryA(source.c_str(), nullptr));
    WriteFileBytes(source + "\\a.txt", "a");
    WriteFileBytes(source + "\\b.txt", "b");
    std::string target = scratch / "目标";
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    // A directory where the file should go cannot be replaced by the copy.
    ASSERT_TRUE(CreateDirectoryA((target + "\\a.txt").c_str(), nullptr));

    EXPECT_FALSE(sys::CopyTree(source, target));
    EXPECT_EQ("b", ReadFileBytes(target + "\\b.txt"));
    EXPECT_FALSE(sys::CopyTree(scratch / "没有", target));
}

// What links point at in the tests below: a directory with content and an empty one,
// beside the tree, never below it.
struct LinkTargets {
    explicit LinkTargets(const ScratchDir& scratch) : full(scratch / "外面"), empty(scratch / "空的外面")
    {
        EXPECT_TRUE(CreateDirectoryA(full.c_str(), nullptr));
        WriteFileBytes(full + "\\珍贵.txt", "keep me");
        EXPECT_TRUE(CreateDirectoryA(empty.c_str(), nullptr));
    }
    void ExpectUntouched() const
    {
        EXPECT_EQ("keep me", ReadFileBytes(full + "\\珍贵.txt"));
        EXPECT_TRUE(sys::IsDirectory(empty));
    }
    std::string full, empty;
};

TEST(FileUtilsTest, DeletingATreeNeverReachesWhatItsLinksPointAt)
{
    ScratchDir scratch;
    LinkTargets targets(scratch);
    std::string tree = scratch / "树";
    MakeTree(tree);
    LinuxLink toFull(tree + "\\链接", targets.full);
    LinuxLink toEmpty(tree + "\\淺\\空链接", targets.empty);
    LinuxLink up(tree + "\\淺\\上一级", tree);
    LinuxLink toFile(tree + "\\淺\\文件链接", targets.full + "\\珍贵.txt");

    EXPECT_EQ(sys::DeleteTree(tree), !PathExists(tree)) << "the result says whether a link had to stay";
    targets.ExpectUntouched();
    // Everything that is not a link is gone. Windows removes the links too; Wine cannot
    // remove a Linux link through the file functions, so there they and the directories
    // holding them stay.
    EXPECT_FALSE(PathExists(tree + "\\a.txt"));
    EXPECT_FALSE(PathExists(tree + "\\淺\\東.txt"));
    EXPECT_FALSE(PathExists(tree + "\\淺\\深"));

    MakeTree(scratch / "Packet");
    LinuxLink inPacket(scratch / "Packet\\链接", targets.full);
    EXPECT_EQ(sys::EmptyDirectory(scratch / "Packet"), !PathExists(scratch / "Packet\\链接"))
        << "the result says whether a link had to stay";
    targets.ExpectUntouched();
    EXPECT_FALSE(PathExists(scratch / "Packet\\a.txt"));
}

// The tree itself may stand behind a link: what is really in it still goes.
TEST(FileUtilsTest, ATreeReachedThroughALinkIsClearedAsItself)
{
    ScratchDir scratch;
    LinkTargets targets(scratch);
    MakeTree(scratch / "真的");
    LinuxLink base(scratch / "基础", scratch / "真的");
    EXPECT_TRUE(sys::DeleteTree(scratch / "基础\\淺"));
    EXPECT_FALSE(PathExists(scratch / "真的\\淺"));
    EXPECT_TRUE(sys::EmptyDirectory(scratch / "基础"));
    EXPECT_FALSE(PathExists(scratch / "真的\\a.txt"));
    EXPECT_TRUE(sys::IsDirectory(scratch / "真的"));
    targets.ExpectUntouched();
}

TEST(FileUtilsTest, DeleteTreeOfALinkLeavesItsTarget)
{
    ScratchDir scratch;
    LinkTargets targets(scratch);
    LinuxLink link(scratch / "同步目录", targets.full);

    sys::DeleteTree(scratch / "同步目录");
    targets.ExpectUntouched();
}

TEST(FileUtilsTest, CopyTreeSkipsLinksEvenOneBackUpTheTree)
{
    ScratchDir scratch;
    LinkTargets targets(scratch);
    std::string desktop = scratch / "桌面";
    MakeTree(desktop);
    LinuxLink toFull(desktop + "\\链接", targets.full);
    LinuxLink up(desktop + "\\淺\\上一级", desktop);
    LinuxLink toFile(desktop + "\\淺\\文件链接", targets.full + "\\珍贵.txt");

    std::string copy = scratch / "副本";
    EXPECT_TRUE(sys::CopyTree(desktop, copy));
    EXPECT_EQ("a", ReadFileBytes(copy + "\\a.txt"));
    EXPECT_EQ("east", ReadFileBytes(copy + "\\淺\\東.txt"));
    EXPECT_EQ(std::string("\0\1\2", 3), ReadFileBytes(copy + "\\淺\\深\\deep.bin"));
    EXPECT_FALSE(PathExists(copy + "\\链接"));
    EXPECT_FALSE(PathExists(copy + "\\淺\\上一级"));
    EXPECT_FALSE(PathExists(copy + "\\淺\\文件链接"));
    targets.ExpectUntouched();
}

// ListNames is given a full directory: a scratch one here.
class ListNamesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateDirectoryA((programDir_ / "数据").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA((programDir_ / "数据\\背景").c_str(), nullptr));
        for (const char* file : {"背景图2.jpg", "背景", "背景.a.b", "标题1.png", ".png", "東背景.png"})
            WriteFileBytes(programDir_ / "数据\\背景\\" + file, "x");
        ASSERT_TRUE(CreateDirectoryA((programDir_ / "数据\\背景\\背景目录").c_str(), nullptr));
    }
    std::string Dir(const char* name) const { return programDir_ / name; }

    static std::vector<std::string> Sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir programDir_;
};

TEST_F(ListNamesTest, NamesWithExtensionAreCutAtTheFirstDot)
{
    struct Case {
        std::string prefix;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"背景", {"背景", "背景图2"}}, // 背景 from 背景.a.b; the file 背景 has no extension
        {"标题", {"标题1"}},
        {"", {"東背景", "标题1", "背景", "背景图2"}},
        {"图", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        EXPECT_TRUE(sys::ListNames(Dir("数据\\背景"), c.prefix, names, false));
        EXPECT_EQ(Sorted(c.names), Sorted(names)) << c.prefix;
    }
}

TEST_F(ListNamesTest, DirectoryFlagListsNamesWithoutDot)
{
    std::vector<std::string> names;
    EXPECT_TRUE(sys::ListNames(Dir("数据\\背景"), "背景", names, true));
    EXPECT_EQ(Sorted({"背景", "背景目录"}), Sorted(names));
}

TEST_F(ListNamesTest, AppendsToTheList)
{
    std::vector<std::string> names = {"随机"};
    EXPECT_TRUE(sys::ListNames(Dir("数据\\背景"), "标题", names, false));
    EXPECT_EQ((std::vector<std::string>{"随机", "标题1"}), names);
}

TEST_F(ListNamesTest, EmptyOrMissingSubDirectory)
{
    std::vector<std::string> names;
    EXPECT_FALSE(sys::ListNames("", "", names, false));
    EXPECT_TRUE(sys::ListNames(Dir("数据\\没有"), "", names, false));
    EXPECT_TRUE(names.empty());
}

} // namespace
