// The start-up update check of the real program against a local update server: the
// question and the hand-over to the updater, the refusal, the missing updater, and update
// information that cannot be fetched.
#include "ProgramUnderTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/LocalServer.h"
#include "tests/support/Scratch.h"

namespace {

using e2e::Box;
using e2e::Line;
using e2e::ProgramUnderTest;
using e2e::PublishedFile;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ToolPath;
using testing_support::WriteFileBytes;

constexpr char kQuestion[] = "检查到澜岳桌面有新的版本，是否需要更新？";
constexpr char kUpdaterMissing[] = "文件丢失，请到澜岳桌面官网下载最新版本？";
constexpr char kNetworkError[] = "网络链接错误！";
constexpr char kUpdateCaption[] = "澜岳桌面更新提示";
constexpr char kNoOwner[] = "0x00000000";
// The digest of a newer version of a file than the program directory holds.
constexpr char kNewerDigest[] = "0123456789abcdef0123456789abcdef";

// The whole product: the updater stand-in as deskupdate.exe and a desk.exe of this test
// beside the program and the recording desk.dll.
void InstallUpdaterAndDeskExe(const ProgramUnderTest& program)
{
    ASSERT_TRUE(CopyFileA(ToolPath("updater_stub.exe").c_str(), (program.Dir() + "deskupdate.exe").c_str(), FALSE));
    WriteFileBytes(program.Dir() + "desk.exe", "desk.exe of this test");
}

// Every present product file published with its real digest, in upper case (the check
// ignores letter case), except desk.dll, which has a newer version.
void PublishNewerDeskDll(ProgramUnderTest& program)
{
    std::vector<PublishedFile> files = program.ProductFilesAsTheyAre();
    for (PublishedFile& file : files) {
        CharUpperBuffA(&file.md5[0], static_cast<DWORD>(file.md5.size()));
        if (file.name == "desk.dll")
            file.md5 = kNewerDigest;
    }
    program.PublishUpdate(files);
}

void ExpectQuestion(const Box& box)
{
    e2e::ExpectBox(box, kQuestion, kNoOwner, "question", "yes,no");
}

// The program ended by itself (nobody closes a window in these tests) with exit code 0,
// before any main window: that window writes desk.ini as soon as it opens.
void ExpectEndedWithoutMainWindow(ProgramUnderTest& program)
{
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode)) << "the program is still running";
    EXPECT_EQ(0u, exitCode);
    EXPECT_FALSE(PathExists(program.DeskIniPath())) << "the main window opened";
}

// Waits for the main window, closes it and expects the program to end normally.
void ExpectMainWindowThenClose(ProgramUnderTest& program)
{
    const std::vector<Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    EXPECT_TRUE(PathExists(program.DeskIniPath()));
    program.Drive({"close", window[0].at(1)});
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode)) << "the program did not end with its window";
    EXPECT_EQ(0u, exitCode);
}

// The stand-in's record of its starts, once a whole line is there (it runs on its own).
std::string WaitForLog(const std::string& path)
{
    for (int i = 0; i < 200; ++i) {
        if (PathExists(path)) {
            const std::string log = ReadFileBytes(path);
            if (log.size() >= 2 && log.compare(log.size() - 2, 2, "\r\n") == 0)
                return log;
        }
        Sleep(50);
    }
    return std::string();
}

TEST(UpdateEndToEndTest, YesHandsOverToTheUpdaterCopyWithTheDeskDllAddress)
{
    // A blank in the program directory's path: the unquoted command line alone would name
    // the decoy beside that directory.
    const std::string subDir = "澜岳 桌面\\";
    ProgramUnderTest program(subDir);
    const std::string decoyDir = program.Dir().substr(0, program.Dir().size() - subDir.size());
    ASSERT_TRUE(CopyFileA(ToolPath("updater_stub.exe").c_str(), (decoyDir + "澜岳.exe").c_str(), FALSE));
    InstallUpdaterAndDeskExe(program);
    const std::string updateDir = program.Dir() + "update\\";
    const std::string copy = updateDir + "deskUpdate.exe";
    ASSERT_TRUE(CreateDirectoryA(updateDir.c_str(), nullptr));
    WriteFileBytes(copy, "an older updater");
    PublishNewerDeskDll(program);

    program.Start();
    ExpectQuestion(program.AnswerBox(e2e::kBoxCaption, "yes", 30000));
    ExpectEndedWithoutMainWindow(program);

    EXPECT_EQ(ReadFileBytes(ToolPath("updater_stub.exe")), ReadFileBytes(copy)) << "the older copy was started";
    EXPECT_EQ(copy + "\t" + copy + " " + e2e::FileUrl("desk.dll") + "\r\n",
              WaitForLog(updateDir + "updater_calls.log"));
    EXPECT_FALSE(PathExists(program.Dir() + "updater_calls.log")) << "the updater itself was started";
    EXPECT_FALSE(PathExists(decoyDir + "updater_calls.log")) << "the decoy was started";
}

TEST(UpdateEndToEndTest, NoOpensTheMainWindowAndTheQuestionComesAgain)
{
    ProgramUnderTest program;
    InstallUpdaterAndDeskExe(program);
    PublishNewerDeskDll(program);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        DeleteFileA(program.DeskIniPath().c_str());
        program.Start();
        ExpectQuestion(program.AnswerBox(e2e::kBoxCaption, "no", 30000));
        ExpectMainWindowThenClose(program);
    }
    EXPECT_FALSE(PathExists(program.Dir() + "update")) << "something was prepared for an update";
    EXPECT_FALSE(PathExists(program.Dir() + "updater_calls.log"));
}

// The check waits for its server while the program reads desk.ini and makes its main window
// hidden: what it has to say still comes first, with no main window to be seen and
// desk.ini untouched, and the main window shows once the box is answered.
TEST(UpdateEndToEndTest, TheCheckSpeaksBeforeAnyMainWindowIsSeen)
{
    struct Case {
        const char* what;
        bool newerDeskDll; // else the update server does not listen
        const char* caption;
        const char* text;
        const char* answer;
    };
    const Case cases[] = {
        {"something to renew", true, e2e::kBoxCaption, kQuestion, "no"},
        {"no update server", false, kUpdateCaption, kNetworkError, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramUnderTest program;
        InstallUpdaterAndDeskExe(program);
        if (c.newerDeskDll)
            PublishNewerDeskDll(program);
        else
            program.PointUpdateCheckAt("http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) +
                                       "/update/update.ini");
        program.Start();
        const Box box = program.WaitBox(c.caption, 30000);
        ASSERT_FALSE(box.handle.empty());
        EXPECT_EQ(c.text, box.text);
        for (const Line& window : program.Drive({"windows"}))
            EXPECT_NE(e2e::kMainWindow, window.back()) << "the main window is seen behind the box";
        EXPECT_FALSE(PathExists(program.DeskIniPath())) << "desk.ini was written before the answer";
        program.Drive({"answer-box", box.handle, c.answer});
        ExpectMainWindowThenClose(program);
    }
}

TEST(UpdateEndToEndTest, MissingUpdaterIsReportedAndTheProgramEnds)
{
    ProgramUnderTest program;
    ASSERT_TRUE(DeleteFileA((program.Dir() + "deskupdate.exe").c_str()));
    PublishNewerDeskDll(program);

    program.Start();
    ExpectQuestion(program.AnswerBox(e2e::kBoxCaption, "yes", 30000));
    const Box missing = program.AnswerBox(e2e::kBoxCaption, "ok");
    e2e::ExpectBox(missing, kUpdaterMissing, kNoOwner, "exclamation", "ok");
    ExpectEndedWithoutMainWindow(program);
    EXPECT_FALSE(PathExists(program.Dir() + "update\\deskUpdate.exe"));
}

// How long start-up takes to its main window when the update information cannot be
// fetched: one message, then the main window. Each case starts the program once; every
// product file would be renewed were the answer taken for the information.
struct UnfetchableCase {
    const char* server;
    std::string path; // on the program's own server, or else
    std::string address;
};

void ExpectOneMessageThenTheMainWindow(const UnfetchableCase& c)
{
    SCOPED_TRACE(c.server);
    ProgramUnderTest program;
    InstallUpdaterAndDeskExe(program);
    std::vector<PublishedFile> files = program.ProductFilesAsTheyAre();
    for (PublishedFile& file : files)
        file.md5 = kNewerDigest;
    program.PublishUpdate(files);
    program.ServeFile("error.html", "<html><head><title>500 Internal Server Error</title></head>"
                                    "<body><h1>Internal Server Error</h1></body></html>\r\n");
    program.PointUpdateCheckAt(c.path.empty() ? c.address : program.UpdateServerUrl(c.path));

    const DWORD started = GetTickCount();
    program.Start();
    const Box failed = program.WaitBox(kUpdateCaption, 30000);
    const DWORD untilMessage = GetTickCount() - started;
    e2e::ExpectBox(failed, kNetworkError, kNoOwner, "none", "ok");
    if (!failed.handle.empty())
        program.Drive({"answer-box", failed.handle, "ok"});
    // The check's deadline is 10 s; the rest is the program's own start.
    EXPECT_LT(untilMessage, 12000u) << "start-up waited too long";
    // A second message, or the update question, would keep the main window from opening.
    const std::vector<Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    const DWORD untilMainWindow = GetTickCount() - started;
    ASSERT_EQ(1u, window.size());
    EXPECT_FALSE(PathExists(program.Dir() + "update.ini")) << "the answer was saved as the information";
    std::printf("server %s: message after %lu ms, main window after %lu ms\n", c.server,
                static_cast<unsigned long>(untilMessage), static_cast<unsigned long>(untilMainWindow));
    program.Drive({"close", window[0].at(1)});
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode));
    EXPECT_EQ(0u, exitCode);
}

TEST(UpdateEndToEndTest, NothingToRenewOpensTheMainWindowWithoutAMessage)
{
    ProgramUnderTest program;
    InstallUpdaterAndDeskExe(program);
    program.PublishUpdate(program.ProductFilesAsTheyAre());
    const DWORD started = GetTickCount();
    program.Start();
    const std::vector<Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    const DWORD untilMainWindow = GetTickCount() - started;
    ASSERT_EQ(1u, window.size());
    EXPECT_TRUE(PathExists(program.Dir() + "update.ini"));
    std::printf("server publishing nothing to renew: main window after %lu ms\n",
                static_cast<unsigned long>(untilMainWindow));
    program.Drive({"close", window[0].at(1)});
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(10000, exitCode));
    EXPECT_EQ(0u, exitCode);
}

TEST(UpdateEndToEndTest, AnswersThatAreNotTheInformationCostOneMessage)
{
    const UnfetchableCase cases[] = {
        {"redirecting to itself", "loop/update/update.ini", ""},
        {"redirecting along 50 addresses", "redirect/50/update/update.ini", ""},
        {"answering 404", "status/404/update/update.ini", ""},
        {"answering 500 with an HTML page", "status/500/error.html", ""},
        {"sending half of its Content-Length", "short/update/update.ini", ""},
    };
    for (const UnfetchableCase& c : cases)
        ExpectOneMessageThenTheMainWindow(c);
}

TEST(UpdateEndToEndTest, ServersThatKeepItWaitingCostOneMessageAndABoundedWait)
{
    testing_support::LocalServer silent(testing_support::LocalServer::Kind::kSilent);
    const UnfetchableCase cases[] = {
        {"with nothing listening", "",
         "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) + "/update/update.ini"},
        {"accepting and never answering", "", silent.Url("update/update.ini")},
        {"sending its body one byte every 2 s", "trickle/update/update.ini", ""},
        {"sending its headers one byte every 2 s", "trickle-head/update/update.ini", ""},
    };
    for (const UnfetchableCase& c : cases)
        ExpectOneMessageThenTheMainWindow(c);
}

} // namespace
