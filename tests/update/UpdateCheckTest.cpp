#include "update/UpdateCheck.h"

#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include "tests/support/UpdateFixture.h"
#include "program/ProgramFiles.h"
#include "update/UpdateSources.h"

namespace {

using testing_support::ReadFileBytes;
using update_test::FileUrl;
using update_test::Published;

constexpr Published kSame = Published::kSameDigest;
constexpr Published kOther = Published::kOtherDigest;
constexpr Published kEmpty = Published::kEmptyDigest;
constexpr Published kNoDigest = Published::kNoDigest;
constexpr Published kNoSection = Published::kNoSection;

class UpdateCheckTest : public update_test::UpdateFixture {};

std::vector<std::string> UrlsOf(const std::vector<std::string>& names)
{
    std::vector<std::string> urls;
    for (const std::string& name : names)
        urls.push_back(FileUrl(name));
    return urls;
}

TEST_F(UpdateCheckTest, RenewsOnlyTheFilesThatDifferInProductOrder)
{
    struct Case {
        const char* what;
        std::vector<Published> published; // desk.exe, desk.dll, 配置程序.exe, deskupdate.exe
        std::vector<std::string> missingLocally;
        bool reversed; // sections listed in the reverse of the product order
        std::vector<std::string> renewed;
    };
    const Case cases[] = {
        {"every digest matches (published in upper case)", {kSame, kSame, kSame, kSame}, {}, false, {}},
        {"only desk.dll differs", {kSame, kOther, kSame, kSame}, {}, false, {"desk.dll"}},
        {"all differ", {kOther, kOther, kOther, kOther}, {}, true,
         {"desk.exe", "desk.dll", "配置程序.exe", "deskupdate.exe"}},
        {"the first and the third differ", {kOther, kSame, kOther, kSame}, {}, true,
         {"desk.exe", "配置程序.exe"}},
        {"empty digest, no digest, no section", {kEmpty, kNoDigest, kNoSection, kSame}, {}, false, {}},
        {"missing locally", {kOther, kEmpty, kSame, kNoSection}, {"desk.exe", "desk.dll", "deskupdate.exe"},
         false, {"desk.exe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallProductFiles();
        PublishPrimary(c.published, c.reversed);
        for (const std::string& name : c.missingLocally)
            ASSERT_TRUE(DeleteFileA((ProgramDir() + name).c_str()));

        const update::FilesToRenew renew = update::PendingCheck(program::ProductFiles()).Result();
        EXPECT_EQ(c.renewed, renew.names);
        EXPECT_EQ(UrlsOf(c.renewed), renew.addresses);
        EXPECT_TRUE(boxes_.empty());
    }
}

TEST_F(UpdateCheckTest, UpdateModelSelectsTheAddress)
{
    InstallProductFiles();
    // Each address marks another file as changed. A long comment makes every body span
    // several 1024-byte pieces.
    const std::string padding = "; " + std::string(3000, '-') + "\r\n";
    const std::string bodies[] = {
        padding + UpdateInfo({kOther, kSame, kSame, kSame}),
        padding + UpdateInfo({kSame, kOther, kSame, kSame}),
        padding + UpdateInfo({kSame, kSame, kOther, kSame}),
    };
    ASSERT_TRUE(CreateDirectoryA((wwwDir_ + "alt1").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((wwwDir_ + "alt2").c_str(), nullptr));
    Serve("update\\update.ini", bodies[0]);
    Serve("alt1\\Update.xml", bodies[1]);
    Serve("alt2\\Update.xml", bodies[2]);
    const std::vector<std::string> addresses = {"UpdateUrl=" + server_->Url("update/update.ini"),
                                                "UpdateUrl1=" + server_->Url("alt1/Update.xml"),
                                                "UpdateUrl2=" + server_->Url("alt2/Update.xml")};
    struct Case {
        const char* model; // the "UpdateModel" line, or nothing
        int body;
        const char* renewed;
    };
    const Case cases[] = {
        {"", 0, "desk.exe"},
        {"UpdateModel=0", 0, "desk.exe"},
        {"UpdateModel=1", 1, "desk.dll"},
        {"UpdateModel=2", 2, "配置程序.exe"},
        {"UpdateModel=7", 2, "配置程序.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        std::vector<std::string> lines = addresses;
        if (*c.model)
            lines.push_back(c.model);
        WriteLocalSettings(lines);

        const update::FilesToRenew renew = update::PendingCheck(program::ProductFiles()).Result();
        EXPECT_EQ(std::vector<std::string>{c.renewed}, renew.names);
        EXPECT_EQ(UrlsOf({c.renewed}), renew.addresses);
        EXPECT_EQ(bodies[c.body], ReadFileBytes(ProgramDir() + program::names::kUpdateIni));
    }
    EXPECT_TRUE(boxes_.empty());
}

// Whether the system's download cache holds a copy of what `address` answered.
bool InDownloadCache(const std::string& address)
{
    DWORD size = 0;
    return GetUrlCacheEntryInfoA(address.c_str(), nullptr, &size) || GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

TEST_F(UpdateCheckTest, WholeAnswersCountAfterRedirectsAndLeaveNoCachedCopy)
{
    InstallProductFiles();
    PublishPrimary({kSame, kOther, kSame, kSame});
    const std::string info = ReadFileBytes(wwwDir_ + "update\\update.ini");
    struct Case {
        const char* path;      // asked
        const char* finalPath; // that answers with the information
    };
    const Case cases[] = {
        {"update/update.ini", "update/update.ini"},
        {"redirect/5/update/update.ini", "redirect/0/update/update.ini"},
        {"nolength/update/update.ini", "nolength/update/update.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WriteLocalSettings({"UpdateUrl=" + server_->Url(c.path)});
        DeleteFileA((ProgramDir() + program::names::kUpdateIni).c_str());

        const update::FilesToRenew renew = update::PendingCheck(program::ProductFiles()).Result();
        EXPECT_EQ(std::vector<std::string>{"desk.dll"}, renew.names);
        EXPECT_EQ(UrlsOf({"desk.dll"}), renew.addresses);
        EXPECT_EQ(info, ReadFileBytes(ProgramDir() + program::names::kUpdateIni));
        EXPECT_FALSE(InDownloadCache(server_->Url(c.path)));
        EXPECT_FALSE(InDownloadCache(server_->Url(c.finalPath)));
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST(UpdateSourcesTest, LocalSettingsReplaceTheBuiltInAddresses)
{
    struct Case {
        const char* localSettings;
        std::string address;
    };
    const Case cases[] = {
        {"", update::kDefaultPrimaryUrl},
        {"[Config]\r\nUpdateModel=1\r\n", update::kDefaultAlternativeUrl1},
        {"[Config]\r\nUpdateModel=2\r\nUpdateUrl=http://a/update.ini\r\n", update::kDefaultAlternativeUrl2},
        {"[Config]\r\nUpdateUrl=http://a/update.ini\r\nUpdateUrl1=http://b/Update.xml\r\n", "http://a/update.ini"},
        {"[config]\r\nupdatemodel=1\r\nupdateurl1=http://b/Update.xml\r\n", "http://b/Update.xml"},
        {"[Config]\r\nUpdateModel=-1\r\nUpdateUrl2=http://c/Update.xml\r\n", "http://c/Update.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.address, update::SelectUpdateAddress(ini::IniDocument::FromBytes(c.localSettings)))
            << c.localSettings;
}

} // namespace
