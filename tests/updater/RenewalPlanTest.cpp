// Which product file each address renews, as the program directory's update information
// publishes them.
#include "updater/RenewalPlan.h"

#include <gtest/gtest.h>

namespace {

constexpr char kInfo[] =
    "[desk.dll]\r\nMD5=AAAA\r\nURL=http://h/files/desk.dll\r\nSHA256=BBBB\r\n"
    "[配置程序.exe]\r\nMD5=cccc\r\nURL=http://h/files/%E9%85%8D%E7%BD%AE%E7%A8%8B%E5%BA%8F.exe\r\n"
    "[deskupdate.exe]\r\nURL=http://h/files/deskupdate.exe\r\n"
    "[..\\..\\x.dll]\r\nMD5=dddd\r\nURL=http://h/files/..\\..\\x.dll\r\n"
    "[desk.ini]\r\nMD5=eeee\r\nURL=http://h/files/desk.ini\r\n";

TEST(RenewalPlanTest, EachAddressRenewsTheProductFileThatPublishesIt)
{
    const ini::IniDocument info = ini::IniDocument::FromBytes(kInfo);
    std::vector<updater::FileToRenew> files;
    std::string refused = "untouched";
    ASSERT_EQ(updater::PlanResult::kPlanned,
              updater::PlanRenewal(info, {"http://h/files/%E9%85%8D%E7%BD%AE%E7%A8%8B%E5%BA%8F.exe",
                                          "http://h/files/desk.dll"},
                                   files, refused));
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("配置程序.exe", files[0].name);
    EXPECT_EQ("", files[0].sha256);
    EXPECT_EQ("cccc", files[0].md5);
    EXPECT_EQ("desk.dll", files[1].name);
    EXPECT_EQ("http://h/files/desk.dll", files[1].address);
    EXPECT_EQ("BBBB", files[1].sha256);
    EXPECT_EQ("AAAA", files[1].md5);
    EXPECT_EQ("untouched", refused);
}

TEST(RenewalPlanTest, AnAddressThatRenewsNoProductFileRefusesThemAll)
{
    const ini::IniDocument info = ini::IniDocument::FromBytes(kInfo);
    struct Case {
        const char* why;
        std::string address;
    };
    const Case cases[] = {
        {"published for no file", "http://h/files/other.dll"},
        {"a file outside the program directory", "http://h/files/..\\..\\x.dll"},
        {"a file that is no product file", "http://h/files/desk.ini"},
        {"no digest to check it against", "http://h/files/deskupdate.exe"},
        {"a product file asked for twice", "http://h/files/desk.dll"},
    };
    for (const Case& c : cases) {
        std::vector<updater::FileToRenew> files;
        std::string refused;
        EXPECT_EQ(updater::PlanResult::kRefused,
                  updater::PlanRenewal(info, {"http://h/files/desk.dll", c.address}, files, refused))
            << c.why;
        EXPECT_EQ(c.address, refused) << c.why;
        EXPECT_TRUE(files.empty()) << c.why;
    }
}

// Information that gives several files one address cannot say which file the address
// renews: refused as that, whichever file the program asked for.
TEST(RenewalPlanTest, AnAddressThatSeveralFilesPublishIsRefusedAsShared)
{
    const ini::IniDocument info = ini::IniDocument::FromBytes(
        "[desk.dll]\r\nMD5=AAAA\r\nURL=http://h/same\r\n"
        "[配置程序.exe]\r\nMD5=cccc\r\nURL=http://h/same\r\n"
        "[deskupdate.exe]\r\nMD5=ffff\r\nURL=http://h/files/deskupdate.exe\r\n");
    for (const std::vector<std::string>& addresses :
         {std::vector<std::string>{"http://h/same"}, {"http://h/files/deskupdate.exe", "http://h/same"}}) {
        std::vector<updater::FileToRenew> files;
        std::string refused;
        EXPECT_EQ(updater::PlanResult::kShared, updater::PlanRenewal(info, addresses, files, refused));
        EXPECT_EQ("http://h/same", refused);
        EXPECT_TRUE(files.empty());
    }
}

} // namespace
