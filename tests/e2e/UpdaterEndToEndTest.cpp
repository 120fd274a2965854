// The real updater, deskupdate.exe, started as the program starts it (its copy in update\,
// the addresses after it) in a program directory of its own, against a local server: good
// downloads are put in place and the program starts again; a download that fails or does
// not match, and an address that is no product file's, change nothing and say so.
#include "ProgramUnderTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "system/FileDigest.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Scratch.h"

namespace {

using e2e::ProgramUnderTest;
using testing_support::PathExists;
using testing_support::ReadFileBytes;

constexpr char kCaption[] = "澜岳桌面更新提示";
constexpr char kNoOwner[] = "0x00000000";
constexpr char kProgramName[] = "配置程序.exe";
constexpr char kProgramUrlName[] = "%E9%85%8D%E7%BD%AE%E7%A8%8B%E5%BA%8F.exe";

// A section of the update information.
struct Entry {
    std::string name;
    std::string url;
    std::string md5;    // empty: none published
    std::string sha256; // empty: none published
};

std::string Digest(bool (*digest)(const std::string&, std::string&), const std::string& path)
{
    std::string value;
    EXPECT_TRUE(digest(path, value)) << path;
    return value;
}

// The program directory's update.ini, as the start-up check leaves it.
void WriteUpdateInfo(const ProgramUnderTest& program, const std::vector<Entry>& entries)
{
    std::string info;
    for (const Entry& entry : entries) {
        info += "[" + entry.name + "]\r\nURL=" + entry.url + "\r\n";
        if (!entry.md5.empty())
            info += "MD5=" + entry.md5 + "\r\n";
        if (!entry.sha256.empty())
            info += "SHA256=" + entry.sha256 + "\r\n";
    }
    testing_support::WriteFileBytes(program.Dir() + "update.ini", info);
}

// A newer version of a program file: the same program with bytes after its image, which
// the loader ignores.
std::string Newer(const std::string& path, const std::string& tag)
{
    return ReadFileBytes(path) + "newer version " + tag;
}

TEST(UpdaterEndToEndTest, GoodDownloadsArePutInPlaceAndTheProgramStartsAgain)
{
    ProgramUnderTest program;
    const std::string dir = program.Dir();
    // desk.dll checked by SHA-256, 配置程序.exe (its address percent-encoded) by MD5, and
    // desk.exe, which runs watching desk.ini: the updater has it end first.
    const std::string dll = Newer(dir + "desk.dll", "dll");
    const std::string exe = Newer(dir + kProgramName, "exe");
    const std::string deskExe = Newer(dir + "desk.exe", "desk");
    std::string watch = "\"" + dir + "desk.exe\" /watch";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION watching = {};
    ASSERT_TRUE(CreateProcessA((dir + "desk.exe").c_str(), &watch[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &watching));
    CloseHandle(watching.hThread);
    program.ServeFile("desk.dll", dll);
    program.ServeFile(kProgramName, exe);
    program.ServeFile("desk.exe", deskExe);
    testing_support::ScratchDir expected;
    testing_support::WriteFileBytes(expected / "desk.dll", dll);
    testing_support::WriteFileBytes(expected / kProgramName, exe);
    testing_support::WriteFileBytes(expected / "desk.exe", deskExe);
    const std::vector<Entry> entries = {
        {"desk.exe", program.UpdateServerUrl("desk.exe"), Digest(sys::FileMd5, expected / "desk.exe"), ""},
        {"desk.dll", program.UpdateServerUrl("desk.dll"), "0123456789abcdef0123456789abcdef",
         Digest(sys::FileSha256, expected / "desk.dll")},
        {kProgramName, program.UpdateServerUrl(kProgramUrlName),
         Digest(sys::FileMd5, expected / kProgramName), ""},
    };
    WriteUpdateInfo(program, entries);
    // What the restarted program's check finds: nothing left to renew.
    std::vector<e2e::PublishedFile> published;
    for (const char* name : {"desk.exe", "desk.dll", kProgramName})
        published.push_back({name, Digest(sys::FileMd5, expected / name), e2e::FileUrl(name)});
    program.PublishUpdate(published);

    const DWORD started = GetTickCount();
    program.StartUpdater({entries[0].url, entries[1].url, entries[2].url});
    ASSERT_TRUE(program.AttachTo(kProgramName, 30000)) << "the program was not started again";
    const std::vector<e2e::Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size()) << "the restarted program asked something";
    std::printf("updater: three files renewed and the main window open after %lu ms\n",
                static_cast<unsigned long>(GetTickCount() - started));

    for (const char* name : {"desk.exe", "desk.dll", kProgramName}) {
        EXPECT_EQ(ReadFileBytes(expected / name), ReadFileBytes(dir + name)) << name;
        EXPECT_FALSE(PathExists(dir + name + ".new")) << name;
        EXPECT_FALSE(PathExists(dir + name + ".bak")) << name;
    }
    const bool deskExeEnded = WaitForSingleObject(watching.hProcess, 0) == WAIT_OBJECT_0;
    if (!deskExeEnded)
        TerminateProcess(watching.hProcess, 1);
    CloseHandle(watching.hProcess);
    EXPECT_TRUE(deskExeEnded) << "desk.exe /watch was still running when its file was renewed";
    program.Drive({"close", window[0].at(1)});
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(10000, exitCode));
}

TEST(UpdaterEndToEndTest, AFailedOrUnverifiedDownloadChangesNothingAndSaysSo)
{
    testing_support::LocalServer silent(testing_support::LocalServer::Kind::kSilent);
    struct Case {
        const char* what;
        std::string dllPath;    // the program's server's path for desk.dll
        std::string dllAddress; // empty: the server's address of dllPath
        bool tamperedDll;       // desk.dll is served with other bytes than published
        bool tamperedExe;       // the same for 配置程序.exe
        std::string message;
    };
    const Case cases[] = {
        {"a tampered download", "desk.dll", "", true, false, "更新文件[desk.dll]校验失败，文件未做任何更改！"},
        {"the second file tampered", "desk.dll", "", false, true,
         "更新文件[配置程序.exe]校验失败，文件未做任何更改！"},
        {"a truncated download", "short/desk.dll", "", false, false,
         "更新文件[desk.dll]下载失败，文件未做任何更改！"},
        {"a missing file", "none.dll", "", false, false, "更新文件[desk.dll]下载失败，文件未做任何更改！"},
        {"nothing listening", "",
         "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) + "/desk.dll", false, false,
         "更新文件[desk.dll]下载失败，文件未做任何更改！"},
        {"a server that never answers", "", silent.Url("desk.dll"), false, false,
         "更新文件[desk.dll]下载失败，文件未做任何更改！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramUnderTest program;
        const std::string dir = program.Dir();
        const std::string dllBefore = ReadFileBytes(dir + "desk.dll");
        const std::string exeBefore = ReadFileBytes(dir + kProgramName);
        // Published: the digests of newer versions; served: those, unless tampered.
        const std::string dll = Newer(dir + "desk.dll", "dll");
        const std::string exe = Newer(dir + kProgramName, "exe");
        testing_support::ScratchDir expected;
        testing_support::WriteFileBytes(expected / "desk.dll", dll);
        testing_support::WriteFileBytes(expected / kProgramName, exe);
        program.ServeFile("desk.dll", c.tamperedDll ? dll + "!" : dll);
        program.ServeFile(kProgramName, c.tamperedExe ? exe + "!" : exe);
        const std::string dllAddress = c.dllAddress.empty() ? program.UpdateServerUrl(c.dllPath) : c.dllAddress;
        const std::string exeAddress = program.UpdateServerUrl(kProgramUrlName);
        WriteUpdateInfo(program, {{"desk.dll", dllAddress, "", Digest(sys::FileSha256, expected / "desk.dll")},
                                  {kProgramName, exeAddress, Digest(sys::FileMd5, expected / kProgramName), ""}});

        const DWORD started = GetTickCount();
        program.StartUpdater({dllAddress, exeAddress});
        const e2e::Box box = program.AnswerBox(kCaption, "ok", 30000);
        e2e::ExpectBox(box, c.message, kNoOwner, "error", "ok");
        std::printf("updater, %s: reported after %lu ms\n", c.what,
                    static_cast<unsigned long>(GetTickCount() - started));
        DWORD exitCode = 1;
        EXPECT_TRUE(program.WaitForExit(10000, exitCode)) << "the updater did not end";

        EXPECT_EQ(dllBefore, ReadFileBytes(dir + "desk.dll"));
        EXPECT_EQ(exeBefore, ReadFileBytes(dir + kProgramName));
        for (const char* name : {"desk.dll", kProgramName}) {
            EXPECT_FALSE(PathExists(dir + name + ".new")) << name;
            EXPECT_FALSE(PathExists(dir + name + ".bak")) << name;
        }
        EXPECT_FALSE(program.AttachTo(kProgramName, 500)) << "the program was started";
    }
}

// The addresses the program hands over are those update.ini publishes for product files;
// anything else, whatever it names, is refused before anything is downloaded.
TEST(UpdaterEndToEndTest, AnAddressThatIsNoProductFilesIsRefused)
{
    ProgramUnderTest program;
    const std::string dir = program.Dir();
    testing_support::ScratchDir published;
    testing_support::WriteFileBytes(published / "x.dll", "a library from elsewhere");
    program.ServeFile("x.dll", ReadFileBytes(published / "x.dll"));
    const std::string outside = program.UpdateServerUrl("..\\..\\x.dll");
    WriteUpdateInfo(program, {{"..\\..\\x.dll", outside, "", Digest(sys::FileSha256, published / "x.dll")}});
    program.StartUpdater({outside});
    const e2e::Box box = program.AnswerBox(kCaption, "ok", 30000);
    e2e::ExpectBox(box, "更新地址[" + outside + "]无效，文件未做任何更改！", kNoOwner, "error", "ok");
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(10000, exitCode));
    for (const std::string& place : {dir + "x.dll", dir + "..\\x.dll", dir + "..\\..\\x.dll", dir + "update\\x.dll"})
        EXPECT_FALSE(PathExists(place)) << place;
}

} // namespace
