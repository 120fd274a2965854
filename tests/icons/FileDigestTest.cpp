#include "icons/system/FileDigest.h"

#include <gtest/gtest.h>

#include "support/Scratch.h"

namespace {

using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

TEST(FileDigestTest, KnownDigests)
{
    ScratchDir scratch;
    struct Case {
        std::string name, content, md5;
    };
    const Case cases[] = {
        {"empty.bin", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc.txt", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"配置程序.exe", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"million.bin", std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(scratch / c.name, c.content);
        std::string digest;
        EXPECT_TRUE(sys::FileMd5(scratch / c.name, digest)) << c.name;
        EXPECT_EQ(c.md5, digest) << c.name;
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
    std::string digest = "unchanged";
    EXPECT_FALSE(sys::FileMd5(scratch / "没有.exe", digest));
    EXPECT_EQ("unchanged", digest);
}

} // namespace
