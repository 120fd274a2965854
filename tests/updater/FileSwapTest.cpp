// Replacing the renewed files together: all of them or none, with no file missing at any
// moment, and a renewal ended after any step completed at the next run.
#include "updater/FileSwap.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "tests/support/Scratch.h"

namespace {

using testing_support::ListTree;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;
using updater::SwapResult;

using Tree = std::map<std::string, std::string>;

// What a kill does to the updater at a step: nothing after it runs.
struct Ended : std::runtime_error {
    Ended() : std::runtime_error("ended") {}
};

// desk.dll, 配置程序.exe and deskupdate.exe with old contents, desk.exe not there yet, and
// a new content for each beside it.
class FileSwapTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"desk.dll", "配置程序.exe", "deskupdate.exe"})
            WriteFileBytes(dir_ / name, std::string("old ") + name);
        for (const char* name : kNames) {
            WriteFileBytes(dir_ / (std::string(name) + ".new"), std::string("new ") + name);
            names_.push_back(name);
        }
        CreateDirectoryA((dir_ / "update").c_str(), nullptr);
    }
    void TearDown() override { updater::SetStepObserverForTesting(nullptr); }

    static Tree Old()
    {
        return {{"desk.dll", "old desk.dll"}, {"配置程序.exe", "old 配置程序.exe"},
                {"deskupdate.exe", "old deskupdate.exe"}, {"update", "<dir>"}};
    }
    static Tree New()
    {
        Tree tree{{"update", "<dir>"}};
        for (const char* name : kNames)
            tree[name] = std::string("new ") + name;
        return tree;
    }

    static constexpr const char* kNames[] = {"desk.exe", "desk.dll", "配置程序.exe", "deskupdate.exe"};
    ScratchDir dir_;
    std::vector<std::string> names_;
};

TEST_F(FileSwapTest, EveryFileIsRenewedAndNothingIsLeftBeside)
{
    std::string failed;
    ASSERT_EQ(SwapResult::kReplaced, updater::ReplaceFiles(dir_.path(), names_, failed));
    EXPECT_EQ(New(), ListTree(dir_.path()));
}

// At every step each file that was there is there, old or new; ended there, the next run
// completes the renewal, and the files end all new with nothing beside them.
TEST_F(FileSwapTest, ARenewalEndedAfterAnyStepIsCompletedByTheNextRun)
{
    const char* const steps[] = {"journal", "backup 1", "backup 2", "backup 3", "move 1",
                                 "move 2",  "move 3",   "move 4",   "clean-up"};
    for (const char* last : steps) {
        SCOPED_TRACE(last);
        TearDown();
        SetUp();
        std::vector<std::string> seen;
        updater::SetStepObserverForTesting([&](const std::string& step) {
            seen.push_back(step);
            const Tree now = ListTree(dir_.path());
            for (const auto& file : Old()) {
                const auto found = now.find(file.first);
                ASSERT_TRUE(found != now.end()) << file.first << " is missing after " << step;
                EXPECT_TRUE(found->second == file.second || found->second == New().at(file.first))
                    << file.first << " after " << step << ": " << found->second;
            }
            if (step == last)
                throw Ended();
        });
        std::string failed;
        EXPECT_THROW(updater::ReplaceFiles(dir_.path(), names_, failed), Ended);
        EXPECT_EQ(last, seen.back());
        updater::SetStepObserverForTesting(nullptr);

        EXPECT_EQ(SwapResult::kReplaced, updater::FinishRenewal(dir_.path(), failed));
        EXPECT_EQ(New(), ListTree(dir_.path()));
    }
}

// A fresh file that is no longer the one recorded is never put in place: the renewal is
// undone, the files moved already included, and a file that was not there is removed.
TEST_F(FileSwapTest, AFreshFileThatChangedSinceTheRecordUndoesTheRenewal)
{
    for (const char* last : {"backup 2", "move 2"}) {
        SCOPED_TRACE(last);
        TearDown();
        SetUp();
        updater::SetStepObserverForTesting([&](const std::string& step) {
            if (step == last)
                throw Ended();
        });
        std::string failed;
        EXPECT_THROW(updater::ReplaceFiles(dir_.path(), names_, failed), Ended);
        updater::SetStepObserverForTesting(nullptr);
        WriteFileBytes(dir_ / "deskupdate.exe.new", "half a download");

        EXPECT_EQ(SwapResult::kRestored, updater::FinishRenewal(dir_.path(), failed));
        EXPECT_EQ("deskupdate.exe", failed);
        EXPECT_EQ(Old(), ListTree(dir_.path()));
    }
}

TEST_F(FileSwapTest, AMissingNewFileLeavesEveryFileAsItWas)
{
    DeleteFileA((dir_ / "配置程序.exe.new").c_str());
    std::string failed;
    EXPECT_EQ(SwapResult::kRestored, updater::ReplaceFiles(dir_.path(), names_, failed));
    EXPECT_EQ("配置程序.exe", failed);
    EXPECT_EQ(Old(), ListTree(dir_.path()));
}

// A program that has a file open without letting it be replaced (as a running runtime may)
// keeps its new content out: the files moved before it get their old content back, also
// when the updater is ended while it puts them back.
TEST_F(FileSwapTest, AFileThatCannotBeReplacedLeavesEveryFileAsItWas)
{
    for (const char* last : {"", "undo 1", "undo 2"}) {
        SCOPED_TRACE(last);
        TearDown();
        SetUp();
        updater::SetStepObserverForTesting([&](const std::string& step) {
            if (step == last)
                throw Ended();
        });
        HANDLE held = CreateFileA((dir_ / "配置程序.exe").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
        std::string failed;
        SwapResult result = SwapResult::kReplaced;
        if (*last) {
            EXPECT_THROW(updater::ReplaceFiles(dir_.path(), names_, failed), Ended);
            updater::SetStepObserverForTesting(nullptr);
            CloseHandle(held);
            result = updater::FinishRenewal(dir_.path(), failed);
        } else {
            result = updater::ReplaceFiles(dir_.path(), names_, failed);
            CloseHandle(held);
            EXPECT_EQ("配置程序.exe", failed);
        }
        EXPECT_EQ(SwapResult::kRestored, result);
        EXPECT_EQ(Old(), ListTree(dir_.path()));
    }
}

} // namespace
