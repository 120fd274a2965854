#include "system/FileDigest.h"

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

TEST(FileDigestTest, KnownDigests)
{
    ScratchDir scratch;
    struct Case {
        std::string name, content, md5, sha256;
    };
    const Case cases[] = {
        {"empty.bin", "", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc.txt", "abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"配置程序.exe", "abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"million.bin", std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(scratch / c.name, c.content);
        std::string md5, sha256;
        EXPECT_TRUE(sys::FileMd5(scratch / c.name, md5)) << c.name;
        EXPECT_EQ(c.md5, md5) << c.name;
        EXPECT_TRUE(sys::FileSha256(scratch / c.name, sha256)) << c.name;
        EXPECT_EQ(c.sha256, sha256) << c.name;
    }
}

TEST(FileDigestTest, AppendsToTheText)
{
    ScratchDir scratch;
    WriteFileBytes(scratch / "abc.txt", "abc");
    std::string digest = "md5=";
    EXPECT_TRUE(sys::FileMd5(scratch / "abc.txt", digest));
    EXPECT_EQ("md5=900150983cd24fb0d6963f7d28e17f72", digest);
}

TEST(FileDigestTest, MissingFileLeavesTheTextAlone)
{
    ScratchDir scratch;
    std::string md5 = "unchanged", sha256 = "unchanged";
    EXPECT_FALSE(sys::FileMd5(scratch / "没有.exe", md5));
    EXPECT_FALSE(sys::FileSha256(scratch / "没有.exe", sha256));
    EXPECT_EQ("unchanged", md5);
    EXPECT_EQ("unchanged", sha256);
}

} // namespace
