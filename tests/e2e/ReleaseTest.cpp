// The release as a café operator gets it: made by the packaging script from the program
// directory the build lays out, installed silently into a folder with a blank in its name,
// started, uninstalled; and the next release reaching the installed program through the
// update question and our updater.
#include "ProgramUnderTest.h"
#include "Release.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/LinuxPrograms.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using e2e::ProgramUnderTest;
using e2e::Release;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::UnixPath;
using testing_support::WriteFileBytes;

constexpr char kQuestion[] = "检查到澜岳桌面有新的版本，是否需要更新？";
constexpr char kProgramName[] = "配置程序.exe";
constexpr char kUpdater[] = "update\\deskUpdate.exe";

std::string StartMenuEntry()
{
    char programs[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, programs);
    return std::string(programs) + "\\澜岳桌面\\澜岳桌面配置程序.lnk";
}

// Runs `program` with `arguments` and waits for it; its exit code, or STILL_ACTIVE when it
// did not end in time (it is then ended).
DWORD RunAndWait(const std::string& program, const std::string& arguments, DWORD timeoutMs)
{
    std::string line = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return GetLastError();
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

// An installed release of the program directory the build laid out, its update
// information published where its deskupdate.ini points.
class ReleaseTest : public testing::Test {
protected:
    ReleaseTest() : program_("澜岳 桌面\\", e2e::Runtime::kOurs, ProgramUnderTest::Contents::kNothing) {}

    std::string Base() const { return program_.UpdateServerUrl("update/"); }

    // Packages `programDir` as release `version` and publishes its update information.
    Release PackageAndPublish(const std::string& programDir, const std::string& version)
    {
        const std::string out = work_ / ("dist-" + version + "\\");
        const Release release = e2e::PackageRelease(programDir, version, Base(), out);
        Publish(release);
        return release;
    }

    void Publish(const Release& release)
    {
        for (const char* name : {"update.ini", "desk.dll", "desk.exe", "deskupdate.exe", kProgramName})
            program_.ServeFile(std::string("update/") + name, ReadFileBytes(release.publishDir + name));
    }

    // The installed 1.0.0 and the next release 1.0.1, whose desk.dll differs, not yet
    // published; first_ and second_ hold their program directories.
    void InstallFirstAndMakeSecond(Release& next)
    {
        e2e::LayOutProgramDir(first_, e2e::Runtime::kOurs);
        ASSERT_TRUE(e2e::InstallSilently(PackageAndPublish(first_, "1.0.0").installer, program_.Dir()));
        e2e::LayOutProgramDir(second_, e2e::Runtime::kOurs);
        WriteFileBytes(second_ + "desk.dll", ReadFileBytes(first_ + "desk.dll") + "the next release");
        next = e2e::PackageRelease(second_, "1.0.1", Base(), work_ / "dist-1.0.1\\");
    }

    // A bash check over Unix paths; fails the test with what it printed.
    void ExpectShell(const std::string& what, const std::string& script)
    {
        std::string output;
        EXPECT_EQ(0, testing_support::RunBashScript(script, 60000, output)) << what << ":\n" << output;
    }

    ScratchDir work_;
    ProgramUnderTest program_;
    const std::string first_ = work_ / "1.0.0\\";
    const std::string second_ = work_ / "1.0.1\\";
};

TEST_F(ReleaseTest, InstallsSilentlyStartsAndUninstallsKeepingTheConfiguration)
{
    const std::string staged = work_ / "program\\";
    e2e::LayOutProgramDir(staged, e2e::Runtime::kOurs);
    const Release release = PackageAndPublish(staged, "1.0.0");
    ASSERT_TRUE(PathExists(release.installer));
    std::printf("installer %lu bytes, zip %lu bytes\n",
                static_cast<unsigned long>(ReadFileBytes(release.installer).size()),
                static_cast<unsigned long>(ReadFileBytes(release.zip).size()));
    const std::string dir = program_.Dir();
    ASSERT_TRUE(e2e::InstallSilently(release.installer, dir));

    // The whole program directory, empty folders included, with the release's update
    // settings; the zip holds the same in a folder of its own.
    const std::string uninstaller = testing_support::Utf8(e2e::kUninstaller);
    const std::string unzipped = work_ / "unzipped";
    ASSERT_TRUE(CreateDirectoryA(unzipped.c_str(), nullptr));
    ExpectShell("the installed folder and the zip",
                "set -e\n"
                "diff -r --exclude=deskupdate.ini --exclude=" + uninstaller + " '" + UnixPath(staged) + "' '" +
                    UnixPath(dir) + "'\n"
                    "unzip -q '" + UnixPath(release.zip) + "' -d '" + UnixPath(unzipped) + "'\n"
                    "diff -r --exclude=" + uninstaller + " '" + UnixPath(dir) + "' '" + UnixPath(unzipped) + "/" +
                    testing_support::Utf8("澜岳桌面") + "'\n");
    EXPECT_EQ("[Config]\r\nUpdateModel=0\r\nUpdateUrl=" + Base() + "update.ini\r\n",
              ReadFileBytes(dir + "deskupdate.ini"));
    EXPECT_TRUE(PathExists(dir + e2e::kUninstaller));
    EXPECT_TRUE(PathExists(StartMenuEntry()));

    // The installed program asks the release's update information, finds nothing to
    // renew and opens its main window, which writes desk.ini.
    program_.Start();
    const std::vector<e2e::Line> window = program_.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    program_.Drive({"close", window[0].at(1)});
    DWORD exitCode = 1;
    ASSERT_TRUE(program_.WaitForExit(10000, exitCode));
    const std::string deskIni = ReadFileBytes(program_.DeskIniPath());
    WriteFileBytes(dir + "数据\\背景\\自己的.png", "the operator's own picture");

    // The installed client program applies that configuration's partition and leaves
    // desk.ini as it is.
    {
        testing_support::ScratchDesktop desktop;
        EXPECT_EQ(0u, RunAndWait(dir + "desk.exe", "", 30000));
    }
    EXPECT_EQ(deskIni, ReadFileBytes(program_.DeskIniPath()));

    ASSERT_TRUE(e2e::UninstallSilently(dir));
    for (const char* gone : {"配置程序.exe", "desk.dll", "desk.exe", "deskupdate.exe", "deskupdate.ini", "update.ini", "Packet",
                             e2e::kUninstaller})
        EXPECT_FALSE(PathExists(dir + gone)) << gone;
    EXPECT_FALSE(PathExists(StartMenuEntry()));
    EXPECT_EQ(deskIni, ReadFileBytes(program_.DeskIniPath()));
    EXPECT_TRUE(PathExists(dir + "数据\\背景\\自己的.png"));
    EXPECT_TRUE(PathExists(dir + "壁纸\\01.jpg"));
}

TEST_F(ReleaseTest, TheNextReleaseRenewsItsChangedFileThroughTheUpdateQuestion)
{
    Release next;
    InstallFirstAndMakeSecond(next);
    if (HasFatalFailure())
        return;
    Publish(next);
    const std::string dir = program_.Dir();

    program_.Start();
    const e2e::Box question = program_.AnswerBox(e2e::kBoxCaption, "yes", 30000);
    const DWORD answered = GetTickCount();
    EXPECT_EQ(kQuestion, question.text);
    DWORD exitCode = 1;
    ASSERT_TRUE(program_.WaitForExit(10000, exitCode));
    // The updater renews desk.dll and starts the program again, whose check then finds
    // nothing to renew: its main window opens without a question.
    ASSERT_TRUE(program_.AttachTo(kProgramName, 30000)) << "the program was not started again";
    const std::vector<e2e::Line> window = program_.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    std::printf("update: from Yes to the restarted program's main window in %lu ms\n",
                static_cast<unsigned long>(GetTickCount() - answered));
    EXPECT_EQ(ReadFileBytes(second_ + "desk.dll"), ReadFileBytes(dir + "desk.dll"));
    EXPECT_EQ(ReadFileBytes(first_ + kProgramName), ReadFileBytes(dir + kProgramName));
    EXPECT_FALSE(PathExists(dir + "desk.dll.new"));
    EXPECT_FALSE(PathExists(dir + "desk.dll.bak"));
    program_.Drive({"close", window[0].at(1)});
    ASSERT_TRUE(program_.WaitForExit(10000, exitCode));

    EXPECT_TRUE(e2e::UninstallSilently(dir));
}

// A next release that is not what its update information says, or cannot be fetched:
// the updater says so and the installed files stay those of the first release.
TEST_F(ReleaseTest, AnUnverifiedOrUnreachableNextReleaseChangesNothingAndSaysSo)
{
    Release next;
    InstallFirstAndMakeSecond(next);
    if (HasFatalFailure())
        return;
    const std::string dir = program_.Dir();
    const std::string published = ReadFileBytes(next.publishDir + "update.ini");
    const std::string dllUrl = "URL=" + Base() + "desk.dll\r\n";
    ASSERT_NE(std::string::npos, published.find(dllUrl));
    struct Case {
        const char* what;
        std::string dllUrl;   // what the update information gives as desk.dll's address
        std::string dllBytes; // what the server sends for it
        std::string message;
    };
    const std::string nextDll = ReadFileBytes(second_ + "desk.dll");
    const Case cases[] = {
        {"a tampered download", Base() + "desk.dll", nextDll + "tampered",
         "更新文件[desk.dll]校验失败，文件未做任何更改！"},
        {"a dead server", "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) + "/update/desk.dll",
         nextDll, "更新文件[desk.dll]下载失败，文件未做任何更改！"},
        // The updater writes only the product file whose address it is. Whatever the server
        // sends for it (Wine's WinINet asks for "/", a directory listing) is not that file.
        {"an address that names ..\\..\\x.dll", Base() + "..\\..\\x.dll", nextDll,
         "更新文件[desk.dll]校验失败，文件未做任何更改！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Publish(next);
        std::string info = published;
        info.replace(info.find(dllUrl), dllUrl.size(), "URL=" + c.dllUrl + "\r\n");
        program_.ServeFile("update/update.ini", info);
        program_.ServeFile("update/desk.dll", c.dllBytes);
        program_.ServeFile("x.dll", "a library from elsewhere");

        program_.Start();
        e2e::ExpectBox(program_.AnswerBox(e2e::kBoxCaption, "yes", 30000), kQuestion, "0x00000000", "question",
                       "yes,no");
        ASSERT_TRUE(program_.AttachTo(kUpdater, 10000)) << "the updater did not start";
        e2e::ExpectBox(program_.AnswerBox("澜岳桌面更新提示", "ok", 30000), c.message, "0x00000000", "error", "ok");
        DWORD exitCode = 1;
        EXPECT_TRUE(program_.WaitForExit(10000, exitCode)) << "the updater did not end";

        EXPECT_FALSE(program_.AttachTo(kProgramName, 500)) << "the program was started again";
        EXPECT_EQ(ReadFileBytes(first_ + "desk.dll"), ReadFileBytes(dir + "desk.dll"));
        for (const std::string& place : {dir + "desk.dll.new", dir + "desk.dll.bak", dir + "x.dll",
                                         dir + "..\\x.dll", dir + "..\\..\\x.dll"})
            EXPECT_FALSE(PathExists(place)) << place;
    }
    EXPECT_TRUE(e2e::UninstallSilently(dir));
}

} // namespace
