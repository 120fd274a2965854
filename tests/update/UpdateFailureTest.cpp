#include "update/UpdateCheck.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/UpdateFixture.h"
#include "program/ProgramFiles.h"

namespace {

using testing_support::PathExists;
using testing_support::LocalServer;

// The whole check ends within 10 s of its start; a little more for the message and timer
// granularity.
constexpr DWORD kDeadlineMs = 10000 + 500;
// A failure that the server's answer shows is not left to the deadline.
constexpr DWORD kPromptMs = 3000;

class UpdateFailureTest : public update_test::UpdateFixture {
protected:
    // Runs the check against `address` and expects one network message and nothing to
    // renew, although every product file differs from what the server publishes. Returns
    // how long the check took.
    DWORD ExpectNetworkFailure(const std::string& address, const char* said = "网络链接错误！")
    {
        InstallProductFiles();
        const update_test::Published other = update_test::Published::kOtherDigest;
        Serve("update\\update.ini", UpdateInfo({other, other, other, other}));
        // An error page that an INI reader would take for a file without sections.
        Serve("error.html", "<html><head><title>500 Internal Server Error</title></head>"
                            "<body><h1>Internal Server Error</h1></body></html>\r\n");
        WriteLocalSettings({"UpdateUrl=" + address});
        boxes_.clear();

        const DWORD start = GetTickCount();
        const update::FilesToRenew renew = update::PendingCheck(program::ProductFiles()).Result();
        const DWORD elapsed = GetTickCount() - start;

        EXPECT_TRUE(renew.names.empty());
        EXPECT_TRUE(renew.addresses.empty());
        EXPECT_FALSE(PathExists(ProgramDir() + program::names::kUpdateIni));
        EXPECT_EQ(1u, boxes_.size());
        for (const fw::MessageBoxRequest& box : boxes_) {
            EXPECT_EQ(nullptr, box.owner);
            EXPECT_EQ(said, box.text);
            EXPECT_EQ("澜岳桌面更新提示", box.caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK), box.type);
        }
        return elapsed;
    }

    struct Case {
        const char* server;
        std::string address;
        DWORD within; // ms
    };
    void ExpectEachFails(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.server);
            const DWORD elapsed = ExpectNetworkFailure(c.address);
            EXPECT_LT(elapsed, c.within);
            std::printf("%s: the check gave up after %lu ms\n", c.server, static_cast<unsigned long>(elapsed));
        }
    }
};

TEST_F(UpdateFailureTest, NothingListening)
{
    ExpectEachFails({{"nothing listening",
                      "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) + "/update/update.ini",
                      kPromptMs}});
}

TEST_F(UpdateFailureTest, ServerThatNeverAnswers)
{
    LocalServer silent(LocalServer::Kind::kSilent);
    ExpectEachFails({{"accepting and never answering", silent.Url("update/update.ini"), kDeadlineMs}});
}

// Only a 200 answer counts, and only after at most 5 redirects.
TEST_F(UpdateFailureTest, AnswersThatAreNotTheInformation)
{
    ExpectEachFails({
        {"redirect to itself", server_->Url("loop/update/update.ini"), kPromptMs},
        {"six redirects", server_->Url("redirect/6/update/update.ini"), kPromptMs},
        {"404 with the information as its body", server_->Url("status/404/update/update.ini"), kPromptMs},
        {"500 with an HTML error page", server_->Url("status/500/error.html"), kPromptMs},
        {"half the body of its Content-Length", server_->Url("short/update/update.ini"), kPromptMs},
    });
}

// A 200 answer of 2 MB is no update information: said as that, not as a network fault.
TEST_F(UpdateFailureTest, InformationOverTheSizeLimitIsSaidAsSuch)
{
    Serve("big.ini", std::string(2 << 20, 'x'));
    ExpectNetworkFailure(server_->Url("big.ini"), "更新信息过大（超过1MB），服务器返回的不是更新信息！");
}

// One byte every 2 s keeps each wait short, but not the whole check.
TEST_F(UpdateFailureTest, TricklingServersMeetTheDeadline)
{
    ExpectEachFails({
        {"the body one byte at a time", server_->Url("trickle/update/update.ini"), kDeadlineMs},
        {"the headers one byte at a time", server_->Url("trickle-head/update/update.ini"), kDeadlineMs},
    });
}

} // namespace
