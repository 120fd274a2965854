// The real updater ended while it renews the program directory: by the updater itself right
// after a chosen step (DESKUPDATE_END_AFTER), and by a kill of its process at whatever
// moment it lands, while it downloads or while it replaces the files. No product file is
// ever missing, and the next start of the program leaves the files all old or all new with
// nothing beside them, and opens its main window.
#include "ProgramUnderTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "system/FileDigest.h"
#include "tests/support/Scratch.h"

namespace {

using e2e::ProgramUnderTest;
using testing_support::ListTree;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

using Tree = std::map<std::string, std::string>;

constexpr char kProgramName[] = "配置程序.exe";
constexpr char kProgramUrlName[] = "%E9%85%8D%E7%BD%AE%E7%A8%8B%E5%BA%8F.exe";
constexpr char kJournal[] = "update\\renewal.ini";
constexpr char kEndAfter[] = "DESKUPDATE_END_AFTER";
// The exit code of an updater that ended itself after a step.
constexpr DWORD kEndedExitCode = 9;
// The product files the renewal renews, in its order; desk.exe is new to the directory.
const char* const kProducts[] = {"desk.exe", "desk.dll", kProgramName, "deskupdate.exe"};

std::string Md5(const std::string& path)
{
    std::string digest;
    EXPECT_TRUE(sys::FileMd5(path, digest)) << path;
    return digest;
}

// The product files of a program directory, and anything the renewal could leave beside
// them (the update folder's own files are the updater's, its copy included).
Tree ProductFiles(const std::string& dir)
{
    Tree files;
    for (const auto& entry : ListTree(dir)) {
        const std::string& name = entry.first;
        const bool beside = name.size() > 4 && (name.compare(name.size() - 4, 4, ".new") == 0 ||
                                                name.compare(name.size() - 4, 4, ".bak") == 0);
        bool product = false;
        for (const char* p : kProducts)
            product = product || name == p;
        if (product || beside || name == kJournal)
            files[name] = entry.second;
    }
    return files;
}

// A program directory with an older release, and a newer one published for all four product
// files: the same programs with bytes after their image, which the loader ignores. The file
// `slow`, if any, is served one byte every 2 s.
class Renewal {
public:
    explicit Renewal(const std::string& slow = "")
    {
        const std::string dir = program_.Dir();
        old_ = ProductFiles(dir);
        fresh_ = old_;
        fresh_["desk.exe"] = "desk.exe of the newer version";
        for (const char* name : {"desk.dll", kProgramName, "deskupdate.exe"})
            fresh_[name] = old_.at(name) + "newer version of " + name;
        std::string info;
        for (const char* name : kProducts) {
            WriteFileBytes(published_ / name, fresh_.at(name));
            const std::string urlName = std::string(name) == kProgramName ? kProgramUrlName : name;
            program_.ServeFile(name, fresh_.at(name));
            addresses_.push_back(program_.UpdateServerUrl(name == slow ? "trickle/" + urlName : urlName));
            info += "[" + std::string(name) + "]\r\nURL=" + addresses_.back() + "\r\nMD5=" +
                    Md5(published_ / name) + "\r\n";
        }
        WriteFileBytes(dir + "update.ini", info);
    }

    ProgramUnderTest& Program() { return program_; }
    const std::vector<std::string>& Addresses() const { return addresses_; }
    const Tree& Old() const { return old_; }
    const Tree& New() const { return fresh_; }

    // What the next start's update check finds: nothing to renew in the files as `expected`.
    void PublishAsIs(const Tree& expected)
    {
        testing_support::ScratchDir files;
        std::vector<e2e::PublishedFile> published;
        for (const auto& file : expected) {
            WriteFileBytes(files / file.first, file.second);
            published.push_back({file.first, Md5(files / file.first), e2e::FileUrl(file.first)});
        }
        program_.PublishUpdate(published);
    }

    // Starts the program as the operator would. With a renewal left unfinished it hands over
    // to the updater and ends; the updater completes the renewal and starts it again. Gives
    // what that start found, once the main window is open and closed again.
    std::string StartAndExpectMainWindow()
    {
        const bool unfinished = PathExists(program_.Dir() + kJournal);
        program_.Start();
        if (unfinished) {
            DWORD exitCode = 1;
            EXPECT_TRUE(program_.WaitForExit(10000, exitCode)) << "the program did not hand over";
            EXPECT_EQ(0u, exitCode);
            EXPECT_TRUE(program_.AttachTo(kProgramName, 30000)) << "the updater did not start the program";
        }
        const std::vector<e2e::Line> window = program_.Drive({"wait-window", e2e::kMainWindow}, 30000);
        EXPECT_EQ(1u, window.size()) << "no main window";
        if (window.size() == 1)
            program_.Drive({"close", window[0].at(1)});
        DWORD exitCode = 1;
        EXPECT_TRUE(program_.WaitForExit(10000, exitCode));
        return unfinished ? "the record of an unfinished renewal, handed to the updater, which completed it"
                          : "no record; it opened its main window";
    }

private:
    ProgramUnderTest program_;
    testing_support::ScratchDir published_;
    std::vector<std::string> addresses_;
    Tree old_, fresh_;
};

// Every product file there, old or new, whatever the moment.
void ExpectNoneMissing(const Renewal& renewal, const Tree& now)
{
    for (const auto& file : renewal.Old()) {
        const auto found = now.find(file.first);
        ASSERT_TRUE(found != now.end()) << file.first << " is missing";
        EXPECT_TRUE(found->second == file.second || found->second == renewal.New().at(file.first))
            << file.first << " is neither old nor new";
    }
}

const char* Which(const Renewal& renewal, const Tree& files)
{
    return files == renewal.New() ? "all new" : files == renewal.Old() ? "all old" : "MIXED";
}

// Ended by itself right after `step`, the updater has left every file there and its record;
// the next start hands the renewal to the updater, which completes it.
void EndAfterStep(const char* step)
{
    Renewal renewal;
    ProgramUnderTest& program = renewal.Program();
    SetEnvironmentVariableA(kEndAfter, step);
    program.StartUpdater(renewal.Addresses());
    SetEnvironmentVariableA(kEndAfter, nullptr);
    DWORD exitCode = 0;
    ASSERT_TRUE(program.WaitForExit(30000, exitCode)) << "the updater did not end";
    EXPECT_EQ(kEndedExitCode, exitCode) << "the updater did not reach the step";
    ExpectNoneMissing(renewal, ProductFiles(program.Dir()));
    EXPECT_TRUE(PathExists(program.Dir() + kJournal));
    EXPECT_FALSE(program.AttachTo(kProgramName, 200)) << "the ended updater started the program";

    renewal.PublishAsIs(renewal.New());
    const std::string found = renewal.StartAndExpectMainWindow();
    const Tree end = ProductFiles(program.Dir());
    EXPECT_EQ(renewal.New(), end);
    std::printf("updater ended after %s: the next start found %s: %s\n", step, found.c_str(), Which(renewal, end));
}

// Killed from outside `delay` ms after its record appeared, the updater has left every file
// there; the next start leaves them all new (the record was still there, or the updater had
// finished) or all old.
void KillWhileReplacing(DWORD delay)
{
    Renewal renewal;
    ProgramUnderTest& program = renewal.Program();
    const std::string journal = program.Dir() + kJournal;
    program.StartUpdater(renewal.Addresses());
    const DWORD start = GetTickCount();
    while (!PathExists(journal) && GetTickCount() - start < 30000)
        Sleep(0);
    Sleep(delay);
    program.Kill();
    const Tree after = ProductFiles(program.Dir());
    ExpectNoneMissing(renewal, after);
    // Not killed in time, the updater has started the program; the operator starts it again.
    program.AttachTo(kProgramName, 300);
    program.Kill();

    const Tree expected = PathExists(journal) || after == renewal.New() ? renewal.New() : renewal.Old();
    renewal.PublishAsIs(expected);
    const std::string found = renewal.StartAndExpectMainWindow();
    const Tree end = ProductFiles(program.Dir());
    EXPECT_EQ(expected, end);
    std::printf("updater killed %lu ms after its record appeared: the next start found %s: %s\n",
                static_cast<unsigned long>(delay), found.c_str(), Which(renewal, end));
}

// One test program per case: under Wine, a test process that has run several of these
// sessions loses its registry handle to HKEY_LOCAL_MACHINE now and then, and with it the
// digests it computes for the next one.
TEST(UpdaterKilledTest, EndedAfterItsRecord) { EndAfterStep("journal"); }
TEST(UpdaterKilledTest, EndedAfterTheFirstBackup) { EndAfterStep("backup 1"); }
TEST(UpdaterKilledTest, EndedAfterTheSecondBackup) { EndAfterStep("backup 2"); }
TEST(UpdaterKilledTest, EndedAfterTheLastBackup) { EndAfterStep("backup 3"); }
TEST(UpdaterKilledTest, EndedAfterTheFirstMove) { EndAfterStep("move 1"); }
TEST(UpdaterKilledTest, EndedAfterTheSecondMove) { EndAfterStep("move 2"); }
TEST(UpdaterKilledTest, EndedAfterTheThirdMove) { EndAfterStep("move 3"); }
TEST(UpdaterKilledTest, EndedAfterTheLastMove) { EndAfterStep("move 4"); }
TEST(UpdaterKilledTest, EndedBeforeTheCleanUp) { EndAfterStep("clean-up"); }

TEST(UpdaterKilledTest, KilledAsItsRecordAppears) { KillWhileReplacing(0); }
TEST(UpdaterKilledTest, KilledJustAfterItsRecordAppeared) { KillWhileReplacing(2); }
TEST(UpdaterKilledTest, KilledSoonAfterItsRecordAppeared) { KillWhileReplacing(10); }
TEST(UpdaterKilledTest, KilledLaterAfterItsRecordAppeared) { KillWhileReplacing(40); }

// Killed while it downloads, the updater leaves downloads that no renewal uses; the next
// start removes them and keeps the old release.
TEST(UpdaterKilledTest, KilledWhileDownloadingTheNextStartKeepsTheOldFiles)
{
    Renewal renewal("desk.exe");
    ProgramUnderTest& program = renewal.Program();
    std::vector<std::string> addresses = renewal.Addresses();
    // desk.exe last, so that the others are downloaded whole before the kill.
    std::rotate(addresses.begin(), addresses.begin() + 1, addresses.end());
    program.StartUpdater(addresses);
    const DWORD start = GetTickCount();
    while (!PathExists(program.Dir() + "deskupdate.exe.new") && GetTickCount() - start < 30000)
        Sleep(10);
    program.Kill();
    const Tree after = ProductFiles(program.Dir());
    EXPECT_TRUE(after.count("deskupdate.exe.new")) << "killed before the downloads";
    EXPECT_FALSE(PathExists(program.Dir() + kJournal));

    renewal.PublishAsIs(renewal.Old());
    EXPECT_EQ("no record; it opened its main window", renewal.StartAndExpectMainWindow());
    EXPECT_EQ(renewal.Old(), ProductFiles(program.Dir()));
}

} // namespace
