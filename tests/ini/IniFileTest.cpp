// Loading and replacing desk.ini as a whole: a save that fails at any point leaves the old
// file, and a file that cannot be read is never replaced.
#include "ini/IniFile.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

using ini::IniDocument;
using ini::IniSession;
using ini::LoadIniFile;
using ini::ReplaceIniFile;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

std::vector<std::string> ListDirectory(const std::string& dir)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return names;
}

// Opens a file the way another program might hold it.
class HeldFile {
public:
    HeldFile(const std::string& path, DWORD share)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() { CloseHandle(handle_); }
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

const std::string kOldFile = "[全局配置]\r\n网吧名称=旧网吧\r\n天气城市=北京市\r\n";

TEST(IniFile, AMissingFileLoadsEmptyAndAFileLoadsByteForByte)
{
    ScratchDir dir;
    const IniDocument missing = LoadIniFile(dir / "desk.ini");
    EXPECT_EQ(missing.ToBytes(), "");
    EXPECT_FALSE(missing.Modified());

    const std::string bytes = "; 注释\n[全局配置]\n网吧名称 = 网吧 \n";
    WriteFileBytes(dir / "desk.ini", bytes);
    const IniDocument loaded = LoadIniFile(dir / "desk.ini");
    EXPECT_EQ(loaded.ToBytes(), bytes);
    EXPECT_EQ(loaded.Get("全局配置", "网吧名称"), "网吧");
}

TEST(IniFile, ReplaceWritesTheDocumentAndLeavesNoNewFile)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    IniDocument document;
    document.Set("全局配置", "网吧名称", "新网吧");

    ASSERT_TRUE(ReplaceIniFile(path, document)); // creates the file
    EXPECT_EQ(ReadFileBytes(path), "[全局配置]\r\n网吧名称=新网吧\r\n");

    WriteFileBytes(path, kOldFile);
    ASSERT_TRUE(ReplaceIniFile(path, document)); // replaces it
    EXPECT_EQ(ReadFileBytes(path), document.ToBytes());
    EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"desk.ini"});
}

// The disk fills up while the new file is being written: before anything, inside the first
// chunk, at a chunk's end, just after one, and one byte short of the end.
TEST(IniFile, AWriteFailingHalfWayLeavesDeskIniUntouched)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    WriteFileBytes(path, kOldFile);
    IniSession session(path);
    for (int i = 0; i < 2000; ++i)
        session.Document().Set("分区_" + std::to_string(i), "名称", std::string(100, 'x'));
    const std::string bytes = session.Document().ToBytes();
    ASSERT_GT(bytes.size(), 3u * 64 * 1024);

    for (long long failAfter : {0LL, 1LL, 65536LL, 65537LL, 100000LL, static_cast<long long>(bytes.size()) - 1}) {
        SCOPED_TRACE(failAfter);
        ini::FailIniWritesAfterForTesting(failAfter);
        EXPECT_FALSE(session.Commit());
        ini::FailIniWritesAfterForTesting(-1);
        EXPECT_EQ(ReadFileBytes(path), kOldFile);
        EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"desk.ini"});
    }

    ini::FailIniWritesAfterForTesting(static_cast<long long>(bytes.size())); // room for all of it
    EXPECT_TRUE(session.Commit());
    ini::FailIniWritesAfterForTesting(-1);
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST(IniFile, ReplaceFailsWithoutHarmWhenTheNewFileCannotBeMade)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    WriteFileBytes(path, kOldFile);
    IniDocument document;
    document.Set("s", "k", "v");

    // Something else owns the name of the new file.
    ASSERT_TRUE(CreateDirectoryA((path + ".new").c_str(), nullptr));
    EXPECT_FALSE(ReplaceIniFile(path, document));
    EXPECT_EQ(ReadFileBytes(path), kOldFile);
    EXPECT_TRUE(PathExists(path + ".new"));
    RemoveDirectoryA((path + ".new").c_str());

    EXPECT_FALSE(ReplaceIniFile(dir / "missing\\desk.ini", document));
    EXPECT_FALSE(PathExists(dir / "missing"));
}

// Another program holds desk.ini without letting others read it (with or without letting
// it be replaced). The platform's reads then answer the defaults and its writes fail; a
// session does the same and leaves the file as it was.
TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced)
{
    for (DWORD share : {DWORD(0), DWORD(FILE_SHARE_DELETE)}) {
        SCOPED_TRACE(share);
        ScratchDir dir;
        const std::string path = dir / "desk.ini";
        WriteFileBytes(path, kOldFile);
        {
            HeldFile lock(path, share);
            ASSERT_TRUE(lock.held());
            IniSession session(path);
            char platform[64];
            GetPrivateProfileStringA("全局配置", "网吧名称", "默认", platform, sizeof platform, path.c_str());
            EXPECT_EQ(session.Document().Get("全局配置", "网吧名称", "默认"), platform);

            session.Document().Set("全局配置", "主页地址", "http://127.0.0.1/");
            EXPECT_FALSE(session.Commit());
            EXPECT_FALSE(WritePrivateProfileStringA("全局配置", "主页地址", "x", path.c_str()));
        }
        EXPECT_EQ(ReadFileBytes(path), kOldFile);
        EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"desk.ini"});
    }
}

// desk.ini is open for reading elsewhere and cannot be replaced now: a session that changed
// nothing must not even try.
TEST(IniFile, ASessionWritesOnlyWhenSomethingChanged)
{
    ScratchDir dir;
    const std::string path = dir / "desk.ini";
    {
        IniSession untouched(path);
        untouched.Document().Get("全局配置", "网吧名称");
        EXPECT_TRUE(untouched.Commit());
        EXPECT_FALSE(PathExists(path));
    }

    WriteFileBytes(path, kOldFile);
    HeldFile reader(path, FILE_SHARE_READ);
    ASSERT_TRUE(reader.held());
    IniSession same(path);
    same.Document().Set("全局配置", "网吧名称", "旧网吧");
    same.Document().RemoveKey("全局配置", "主页地址");
    EXPECT_TRUE(same.Commit());

    IniSession changed(path);
    changed.Document().Set("全局配置", "网吧名称", "新网吧");
    EXPECT_FALSE(changed.Commit());
    EXPECT_EQ(ReadFileBytes(path), kOldFile);
}

} // namespace
