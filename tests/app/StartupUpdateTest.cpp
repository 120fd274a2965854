#include "app/StartupUpdate.h"
#include "app/UnfinishedRenewal.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/UpdateFixture.h"
#include "program/ProgramFiles.h"

namespace {

using app::StartupUpdateResult;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ToolPath;
using testing_support::WriteFileBytes;
using update_test::FileUrl;
using update_test::Published;

constexpr Published kSame = Published::kSameDigest;
constexpr Published kOther = Published::kOtherDigest;
constexpr char kLogName[] = "updater_calls.log";

class StartupUpdateTest : public update_test::UpdateFixture {
protected:
    std::string UpdateDir() const { return ProgramDir() + program::names::kUpdateDir; }
    std::string UpdaterCopy() const { return UpdateDir() + program::names::kUpdaterCopy; }

    void ExpectQuestion(const fw::MessageBoxRequest& box)
    {
        EXPECT_EQ(nullptr, box.owner);
        EXPECT_EQ("检查到澜岳桌面有新的版本，是否需要更新？", box.text);
        EXPECT_EQ("澜岳桌面", box.caption);
        EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), box.type);
    }
};

// The stand-in's record of its starts, once a whole line is there (it runs on its own).
std::string WaitForLog(const std::string& path)
{
    for (int i = 0; i < 200; ++i) {
        if (PathExists(path)) {
            std::string log = ReadFileBytes(path);
            if (log.size() >= 2 && log.compare(log.size() - 2, 2, "\r\n") == 0)
                return log;
        }
        Sleep(50);
    }
    return std::string();
}

TEST_F(StartupUpdateTest, NothingToUpdateAsksNothing)
{
    InstallProductFiles();
    PublishPrimary({kSame, kSame, kSame, kSame});
    EXPECT_EQ(StartupUpdateResult::kNothingToUpdate, app::StartupUpdate().Finish());
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(PathExists(UpdateDir()));
}

TEST_F(StartupUpdateTest, DeclinedStartsNothingAndAsksAgainNextTime)
{
    InstallProductFiles();
    PublishPrimary({kSame, kOther, kSame, kSame});
    answers_ = {IDNO, IDNO};
    EXPECT_EQ(StartupUpdateResult::kDeclined, app::StartupUpdate().Finish());
    EXPECT_EQ(StartupUpdateResult::kDeclined, app::StartupUpdate().Finish());
    ASSERT_EQ(2u, boxes_.size());
    ExpectQuestion(boxes_[0]);
    ExpectQuestion(boxes_[1]);
    EXPECT_FALSE(PathExists(UpdateDir()));
}

TEST_F(StartupUpdateTest, AcceptedStartsTheCopyWithTheAddresses)
{
    // An unquoted path with a blank would start this program instead, were the path not
    // also the application name.
    const std::string decoy = scratch_ / "a.exe";
    ASSERT_TRUE(CopyFileA(ToolPath("updater_stub.exe").c_str(), decoy.c_str(), FALSE));
    const std::string stub = ReadFileBytes(ToolPath("updater_stub.exe"));

    struct Case {
        const char* programDir;
        bool olderCopy; // update\deskUpdate.exe exists from an earlier update
        std::vector<Published> published;
        std::string addresses;
    };
    const Case cases[] = {
        {"one\\", false, {kSame, kOther, kSame, kSame}, FileUrl("desk.dll")},
        {"several\\", true, {kOther, kSame, kOther, kOther},
         FileUrl("desk.exe") + "|" + FileUrl("配置程序.exe") + "|" + FileUrl("deskupdate.exe")},
        {"a b\\", true, {kSame, kSame, kOther, kSame}, FileUrl("配置程序.exe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programDir);
        UseProgramDir(c.programDir);
        InstallProductFiles();
        PublishPrimary(c.published);
        if (c.olderCopy) {
            ASSERT_TRUE(CreateDirectoryA(UpdateDir().c_str(), nullptr));
            WriteFileBytes(UpdaterCopy(), "an older updater");
        }
        boxes_.clear();
        answers_ = {IDYES};

        app::StartupUpdate update;
        EXPECT_EQ(StartupUpdateResult::kEndProcess, update.Finish());
        EXPECT_EQ(StartupUpdateResult::kEndProcess, update.HandOver());
        ASSERT_EQ(1u, boxes_.size());
        ExpectQuestion(boxes_[0]);
        EXPECT_EQ(stub, ReadFileBytes(UpdaterCopy()));
        EXPECT_EQ(UpdaterCopy() + "\t" + UpdaterCopy() + " " + c.addresses + "\r\n",
                  WaitForLog(UpdateDir() + "\\" + kLogName));
    }
    EXPECT_FALSE(PathExists(scratch_ / kLogName));
}

TEST_F(StartupUpdateTest, MissingUpdaterIsReportedAndEndsTheProgram)
{
    InstallProductFiles();
    PublishPrimary({kSame, kOther, kSame, kOther});
    ASSERT_TRUE(DeleteFileA((ProgramDir() + program::names::kUpdaterExe).c_str()));
    answers_ = {IDYES};

    app::StartupUpdate update;
    EXPECT_EQ(StartupUpdateResult::kEndProcess, update.Finish());
    EXPECT_EQ(StartupUpdateResult::kEndProcess, update.HandOver());
    ASSERT_EQ(2u, boxes_.size());
    ExpectQuestion(boxes_[0]);
    EXPECT_EQ(nullptr, boxes_[1].owner);
    EXPECT_EQ("文件丢失，请到澜岳桌面官网下载最新版本？", boxes_[1].text);
    EXPECT_EQ("澜岳桌面", boxes_[1].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONWARNING), boxes_[1].type);
    EXPECT_TRUE(PathExists(UpdateDir()));
    EXPECT_FALSE(PathExists(UpdaterCopy()));
}

// A renewal the updater was ended in is handed to the updater before anything else, with
// no addresses (the updater completes what its record says); without one, what a download
// cut short left beside the product files goes, and start-up goes on.
TEST_F(StartupUpdateTest, AnUnfinishedRenewalGoesToTheUpdaterAndLeftoverDownloadsGo)
{
    InstallProductFiles();
    const std::map<std::string, std::string> installed = testing_support::ListTree(ProgramDir());
    for (const char* name : {"desk.dll.new", "配置程序.exe.new", "deskupdate.exe.new"})
        WriteFileBytes(ProgramDir() + name, "half a download");
    ASSERT_TRUE(CreateDirectoryA(UpdateDir().c_str(), nullptr));
    WriteFileBytes(UpdateDir() + "\\renewal.ini.new", "[renewal]\r\nUndo");
    EXPECT_EQ(StartupUpdateResult::kNothingToUpdate, app::HandOverUnfinishedRenewal());
    std::map<std::string, std::string> expected = installed;
    expected["update"] = "<dir>";
    EXPECT_EQ(expected, testing_support::ListTree(ProgramDir()));

    WriteFileBytes(ProgramDir() + "desk.dll.new", "the new desk.dll");
    WriteFileBytes(UpdateDir() + "\\renewal.ini", "[renewal]\r\nUndoing=0\r\n[desk.dll]\r\nOld=1\r\n");
    EXPECT_EQ(StartupUpdateResult::kEndProcess, app::HandOverUnfinishedRenewal());
    EXPECT_EQ(UpdaterCopy() + "\t" + UpdaterCopy() + " \r\n", WaitForLog(UpdateDir() + "\\" + kLogName));
    EXPECT_EQ("the new desk.dll", ReadFileBytes(ProgramDir() + "desk.dll.new")) << "only the updater may use it";
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
