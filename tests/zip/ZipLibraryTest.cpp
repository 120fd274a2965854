// The ZIP library that theme packages are built on: one file in, the same bytes out.
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <unzip.h>
#include <zip.h>

using testing_support::ReadFileBytes;
using testing_support::ScratchDir;

TEST(ZipLibrary, StoresAndExtractsOneFileWithGbkName)
{
    ScratchDir dir;
    const std::string archive = dir / "包.zip";
    const std::string content = "[全局配置]\r\n网吧名称=北京市某某网吧\r\n" + std::string(5000, 'x');

    zipFile zf = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    zip_fileinfo info = {};
    ASSERT_EQ(zipOpenNewFileInZip(zf, "配置.ini", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
    EXPECT_LT(ReadFileBytes(archive).size(), content.size()) << "deflate did not compress";

    unzFile uf = unzOpen(archive.c_str());
    ASSERT_NE(uf, nullptr);
    ASSERT_EQ(unzGoToFirstFile(uf), UNZ_OK);
    char name[260];
    unz_file_info fileInfo;
    ASSERT_EQ(unzGetCurrentFileInfo(uf, &fileInfo, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
    EXPECT_STREQ(name, "配置.ini");
    ASSERT_EQ(unzOpenCurrentFile(uf), UNZ_OK);
    std::string out(fileInfo.uncompressed_size, '\0');
    EXPECT_EQ(unzReadCurrentFile(uf, &out[0], static_cast<unsigned>(out.size())), static_cast<int>(out.size()));
    EXPECT_EQ(unzCloseCurrentFile(uf), UNZ_OK);
    EXPECT_EQ(out, content);
    EXPECT_EQ(unzGoToNextFile(uf), UNZ_END_OF_LIST_OF_FILE);
    unzClose(uf);
}
