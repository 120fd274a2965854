#include "update/UpdateCheck.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/UpdateFixture.h"
#include "app/program/ProgramFiles.h"

namespace {

using testing_support::PathExists;
using testing_support::LocalServer;

class UpdateFailureTest : public update_test::UpdateFixture {
protected:
    // Runs the check against `address` and expects one network message and nothing to
    // renew, although every product file would differ. Returns how long the check took.
    DWORD ExpectNetworkFailure(const std::string& address)
    {
        InstallProductFiles();
        Serve("update\\update.ini", UpdateInfo({update_test::Published::kOtherDigest,
                                                update_test::Published::kOtherDigest,
                                                update_test::Published::kOtherDigest,
                                                update_test::Published::kOtherDigest}));
        WriteLocalSettings({"UpdateUrl=" + address});

        const DWORD start = GetTickCount();
        const update::FilesToRenew renew = update::CheckForUpdates(program::ProductFiles());
        const DWORD elapsed = GetTickCount() - start;

        EXPECT_TRUE(renew.names.empty());
        EXPECT_TRUE(renew.addresses.empty());
        EXPECT_FALSE(PathExists(ProgramDir() + program::names::kUpdateIni));
        EXPECT_EQ(1u, boxes_.size());
        for (const fw::MessageBoxRequest& box : boxes_) {
            EXPECT_EQ(nullptr, box.owner);
            EXPECT_EQ("网络链接错误！", box.text);
            EXPECT_EQ("澜岳桌面更新提示", box.caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK), box.type);
        }
        std::printf("the check gave up after %lu ms\n", static_cast<unsigned long>(elapsed));
        RecordProperty("elapsed_ms", static_cast<int>(elapsed));
        return elapsed;
    }
};

TEST_F(UpdateFailureTest, NothingListening)
{
    EXPECT_LT(ExpectNetworkFailure("http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) +
                                   "/update/update.ini"),
              10000u);
}

TEST_F(UpdateFailureTest, ServerThatNeverAnswers)
{
    LocalServer silent(LocalServer::Kind::kSilent);
    EXPECT_LT(ExpectNetworkFailure(silent.Url("update/update.ini")), 10000u);
}

} // namespace
