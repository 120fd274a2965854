// Replacing the renewed files together: all of them, or none.
#include "updater/FileSwap.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;
using updater::Replacement;
using updater::SwapResult;

// desk.exe and desk.dll with old contents, 配置程序.exe missing, and a new content for
// each beside it.
class FileSwapTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFileBytes(dir_ / "desk.exe", "old exe");
        WriteFileBytes(dir_ / "desk.dll", "old dll");
        for (const char* name : {"desk.exe", "desk.dll", "配置程序.exe"}) {
            WriteFileBytes(dir_ / (std::string(name) + ".new"), std::string("new ") + name);
            replacements_.push_back({dir_ / name, dir_ / (std::string(name) + ".new")});
        }
    }

    // Nothing but the targets as they were before, and the failed step named.
    void ExpectUntouched(const std::string& failedTarget, const std::string& expectedFailure)
    {
        EXPECT_EQ("old exe", ReadFileBytes(dir_ / "desk.exe"));
        EXPECT_EQ("old dll", ReadFileBytes(dir_ / "desk.dll"));
        EXPECT_FALSE(PathExists(dir_ / "配置程序.exe"));
        for (const char* name : {"desk.exe", "desk.dll", "配置程序.exe"}) {
            EXPECT_FALSE(PathExists(dir_ / (std::string(name) + ".new"))) << name;
            EXPECT_FALSE(PathExists(dir_ / (std::string(name) + ".bak"))) << name;
        }
        EXPECT_EQ(dir_ / expectedFailure, failedTarget);
    }

    ScratchDir dir_;
    std::vector<Replacement> replacements_;
};

TEST_F(FileSwapTest, EveryFileIsRenewedAndNothingIsLeftBeside)
{
    std::string failed;
    ASSERT_EQ(SwapResult::kReplaced, updater::ReplaceFiles(replacements_, failed));
    for (const char* name : {"desk.exe", "desk.dll", "配置程序.exe"}) {
        EXPECT_EQ(std::string("new ") + name, ReadFileBytes(dir_ / name));
        EXPECT_FALSE(PathExists(dir_ / (std::string(name) + ".new"))) << name;
        EXPECT_FALSE(PathExists(dir_ / (std::string(name) + ".bak"))) << name;
    }
}

TEST_F(FileSwapTest, AMissingNewFileLeavesEveryFileAsItWas)
{
    DeleteFileA((dir_ / "配置程序.exe.new").c_str());
    std::string failed;
    EXPECT_EQ(SwapResult::kRestored, updater::ReplaceFiles(replacements_, failed));
    ExpectUntouched(failed, "配置程序.exe");
}

// A program that has a file open without letting it be renamed (as a running runtime may)
// keeps that file from being moved aside.
TEST_F(FileSwapTest, AFileThatCannotBeMovedAsideLeavesEveryFileAsItWas)
{
    HANDLE held = CreateFileA((dir_ / "desk.dll").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    std::string failed;
    const SwapResult result = updater::ReplaceFiles(replacements_, failed);
    CloseHandle(held);
    EXPECT_EQ(SwapResult::kRestored, result);
    ExpectUntouched(failed, "desk.dll");
}

} // namespace
