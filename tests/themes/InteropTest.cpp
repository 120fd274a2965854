// Packages against other ZIP tools, run in the test: Python's zipfile and Info-ZIP's unzip
// read what the packer writes, with the Chinese names intact, and packages that Python's
// zipfile writes (UTF-8 names or code page 936 names, '/' or '\\') import.
#include "ThemeTestSupport.h"

#include "tests/support/SampleConfiguration.h"
#include "tests/support/LinuxPrograms.h"
#include "tests/support/ProgramDirProbe.h"
#include "themes/zip/Packer.h"
#include "themes/ThemeImport.h"

#include <gtest/gtest.h>

using testing_support::PythonRun;
using testing_support::RunPython;
using testing_support::ScratchDir;
using testing_support::UnixPath;
using testing_support::WriteFileBytes;

namespace {

// Lists each entry as Python 3.12 and later name it (the UTF-8 name of a valid 0x7075
// field, else the stored name), then the stored names read as code page 936, then what
// unzip -t and unzip -l say. Python 3.11 does not read the field itself.
const char kReadPackage[] = R"(
import os, struct, subprocess, sys, zipfile, zlib
path = sys.argv[1]

def unicode_path(info):
    raw = info.orig_filename.encode("utf-8" if info.flag_bits & 0x800 else "cp437")
    extra, at = info.extra, 0
    while at + 4 <= len(extra):
        tag, size = struct.unpack("<HH", extra[at:at + 4])
        data = extra[at + 4:at + 4 + size]
        if tag == 0x7075 and data[0] == 1 and struct.unpack("<L", data[1:5])[0] == zlib.crc32(raw):
            return data[5:].decode("utf-8")
        at += 4 + size
    return info.filename

with zipfile.ZipFile(path) as z:
    print("testzip", z.testzip())
    for info in sorted(z.infolist(), key=lambda i: unicode_path(i)):
        print("entry", unicode_path(info), info.file_size, info.flag_bits & 0x800)
with zipfile.ZipFile(path, metadata_encoding="gbk") as z:
    for name in sorted(z.namelist()):
        print("gbk", name)
utf8 = dict(os.environ, LC_ALL="C.UTF-8")
test = subprocess.run(["unzip", "-t", path], capture_output=True, env=utf8)
print("unzip -t", test.returncode)
listing = subprocess.run(["unzip", "-Z1", path], capture_output=True, env=utf8)
for line in sorted(listing.stdout.decode("utf-8", "replace").splitlines()):
    print("unzip", line)
)";

// Four packages as Python's zipfile writes them: UTF-8 names (flag bit 11) or code page
// 936 names without a flag, each with '/' or '\' between the folders.
const char kWritePackages[] = R"(
import sys, zipfile

class Cp936Info(zipfile.ZipInfo):
    __slots__ = ()
    def _encodeFilenameFlags(self):
        return self.filename.encode("gbk"), self.flag_bits

out, manifest = sys.argv[1], sys.argv[2]
entries = [("lyzmPacket.ini", open(manifest, "rb").read()),
           ("壁纸/淺億风景.jpg", b"a wallpaper"),
           ("数据/背景/标题红色.png", b"a title"),
           ("数据/天气/天气红色/晴.png", b"the sun")]
for names, info_type in (("utf8", zipfile.ZipInfo), ("cp936", Cp936Info)):
    for separators, separator in (("slash", "/"), ("backslash", "\\")):
        with zipfile.ZipFile("%s/%s-%s.lyp" % (out, names, separators), "w", zipfile.ZIP_DEFLATED) as z:
            for name, data in entries:
                info = info_type(name.replace("/", separator))
                info.compress_type = zipfile.ZIP_DEFLATED
                z.writestr(info, data)
)";

} // namespace

TEST(Interop, PackagesMadeByPythonImport)
{
    ScratchDir packages;
    WriteFileBytes(packages / "manifest.ini", themes_test::SampleManifest());
    const PythonRun run =
        RunPython(kWritePackages, {UnixPath(packages.path()), UnixPath(packages / "manifest.ini")});
    ASSERT_EQ(0, run.exitCode) << run.output;

    for (const char* name : {"utf8-slash", "utf8-backslash", "cp936-slash", "cp936-backslash"}) {
        SCOPED_TRACE(name);
        themes_test::Cafe cafe;
        const themes::ImportResult result =
            themes::ImportPackage(packages / (std::string(name) + ".lyp"), cafe.settings, cafe.lists, 1);
        EXPECT_EQ(static_cast<int>(themes::ImportStatus::kDone), static_cast<int>(result.status));
        EXPECT_EQ(0, result.skipped);
        using testing_support::BytesOrEmpty;
        EXPECT_EQ("a wallpaper", BytesOrEmpty(cafe.program / "壁纸\\淺億风景.jpg"));
        EXPECT_EQ("a title", BytesOrEmpty(cafe.program / "数据\\背景\\标题红色.png"));
        EXPECT_EQ("the sun", BytesOrEmpty(cafe.program / "数据\\天气\\天气红色\\晴.png"));
        EXPECT_EQ(storage_test::SamplePartition(2)->slogan.text, cafe.settings.table.partitions[1]->slogan.text);
    }
}

// Info-ZIP's zip on Linux stores the UTF-8 names as the file system gives them, with host
// Unix and neither the UTF-8 flag nor a Unicode Path field.
TEST(Interop, APackageMadeByZipOnLinuxImportsWithItsPictures)
{
    ScratchDir dir;
    const std::string packet = dir / "主题";
    ASSERT_TRUE(CreateDirectoryA(packet.c_str(), nullptr));
    for (const char* folder : {"\\壁纸", "\\数据", "\\数据\\背景", "\\数据\\天气", "\\数据\\天气\\天气红色"})
        ASSERT_TRUE(CreateDirectoryA((packet + folder).c_str(), nullptr));
    WriteFileBytes(packet + "\\lyzmPacket.ini", themes_test::SampleManifest());
    WriteFileBytes(packet + "\\壁纸\\淺億风景.jpg", "a wallpaper");
    WriteFileBytes(packet + "\\数据\\背景\\标题红色.png", "a title");
    WriteFileBytes(packet + "\\数据\\天气\\天气红色\\晴.png", "the sun");
    std::string output;
    ASSERT_EQ(0, testing_support::RunBashScript("cd '" + UnixPath(packet) + "' && zip -q -r ../zip.lyp .", 20000,
                                                output))
        << output;

    themes_test::Cafe cafe;
    const themes::ImportResult result = themes::ImportPackage(dir / "zip.lyp", cafe.settings, cafe.lists, 1);
    EXPECT_EQ(static_cast<int>(themes::ImportStatus::kDone), static_cast<int>(result.status));
    EXPECT_EQ(0, result.skipped);
    using testing_support::BytesOrEmpty;
    EXPECT_EQ("a wallpaper", BytesOrEmpty(cafe.program / "壁纸\\淺億风景.jpg"));
    EXPECT_EQ("a title", BytesOrEmpty(cafe.program / "数据\\背景\\标题红色.png"));
    EXPECT_EQ("the sun", BytesOrEmpty(cafe.program / "数据\\天气\\天气红色\\晴.png"));
}

TEST(Interop, PythonAndUnzipReadTheChineseNamesOfAPackage)
{
    ScratchDir dir;
    const std::string packet = dir / "Packet";
    CreateDirectoryA(packet.c_str(), nullptr);
    CreateDirectoryA((packet + "\\壁纸").c_str(), nullptr);
    WriteFileBytes(packet + "\\lyzmPacket.ini", "[分区配置]\r\n");
    WriteFileBytes(packet + "\\壁纸\\淺億风景.jpg", themes_test::NoiseBytes(5000, 3));
    ASSERT_TRUE(themes::PackFolder(packet, dir / "package.lyp"));

    const PythonRun run = RunPython(kReadPackage, {UnixPath(dir / "package.lyp")});
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ("testzip None\n"
              "entry lyzmPacket.ini 12 0\n"
              "entry 壁纸/ 0 0\n"
              "entry 壁纸/淺億风景.jpg 5000 0\n"
              "gbk lyzmPacket.ini\n"
              "gbk 壁纸/\n"
              "gbk 壁纸/淺億风景.jpg\n"
              "unzip -t 0\n"
              "unzip lyzmPacket.ini\n"
              "unzip 壁纸/\n"
              "unzip 壁纸/淺億风景.jpg\n",
              run.output);
}
