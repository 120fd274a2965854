// The packer against real archives: a folder packed and unpacked again, and archives
// that are damaged, encrypted, too large or lie about their sizes.
#include "ThemeTestSupport.h"

#include <unzip.h>

#include "framework/Text.h"
#include "themes/zip/EntryNames.h"
#include "themes/zip/Packer.h"

#include <gtest/gtest.h>

using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;
using themes::UnpackError;
using themes_test::File;
using themes_test::LyingFile;
using themes_test::NoiseBytes;
using themes_test::StoredFile;
using themes_test::WriteZip;
using themes_test::ZipEntry;

namespace {

// Every entry, to the path it names with '\\' separators.
std::optional<std::string> AcceptAll(const std::wstring& name)
{
    // The callback result decides an entry's fate: a path to write it to, or an empty optional to
    // leave it out. Only the separators change here, and they change while the name is still wide.
    // In code page 936 a '\\' byte can be the second half of a character.
    std::wstring path = name;
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return themes::ExactCodePage936(path);
}

// What minizip reports for an entry, with no decoding, so the packing test can compare the stored
// bytes themselves.
struct RawEntry {
    std::string name;
    unsigned long flags;
    unsigned long versionMadeBy;
    std::string extra;
};

// Reads the archive with minizip instead of themes::Unpack, so a mistake shared by packing and
// unpacking cannot hide itself. An archive that does not open gives an empty list, which then
// fails the comparison of names.
std::vector<RawEntry> RawEntries(const std::string& archive)
{
    std::vector<RawEntry> entries;
    unzFile zip = unzOpen64(archive.c_str());
    if (!zip)
        return entries;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        char name[1024];
        char extra[1024];
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, extra, sizeof extra, nullptr, 0);
        // The extra field is binary and has no terminator, so its length comes from the directory
        // record; the name is taken as a C string.
        entries.push_back({name, info.flag, info.version, std::string(extra, info.size_file_extra)});
    }
    unzClose(zip);
    return entries;
}

// Code that looks for '\\' byte by byte would cut this name in the middle of a character.
const std::string kTrailPicture = "壁纸\\淺億.jpg"; // trail bytes '\\' and '|'

} // namespace

TEST(Packer, PacksAFolderThatUnpacksToTheSameFiles)
{
    ScratchDir dir;
    const std::string source = dir / "Packet";
    // Besides the name with awkward trail bytes, the set holds an empty file and a long run of one
    // letter, the extremes for a compressor.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"lyzmPacket.ini", "[分区配置]\r\n"},
        {kTrailPicture, NoiseBytes(700 * 1024, 1)},
        {"数据\\背景\\空.png", ""},
        {"数据\\天气\\天气蓝色\\晴.png", std::string(100000, 'a')},
    };
    CreateDirectoryA(source.c_str(), nullptr);
    // CreateDirectoryA makes one level at a time, so parents stand before their children. 数据\插图
    // gets no file: it can reach the archive only through a directory entry of its own.
    for (const char* folder : {"\\壁纸", "\\数据", "\\数据\\背景", "\\数据\\天气", "\\数据\\天气\\天气蓝色", "\\数据\\插图"})
        CreateDirectoryA((source + folder).c_str(), nullptr);
    for (const auto& [path, bytes] : files)
        WriteFileBytes(source + "\\" + path, bytes);

    const std::string archive = dir / "主题.lyp";
    ASSERT_TRUE(themes::PackFolder(source, archive));

    // Code page 936 names with '/', no UTF-8 flag, and the UTF-8 name in the extra field.
    std::vector<std::string> names;
    for (const RawEntry& entry : RawEntries(archive)) {
        names.push_back(entry.name);
        // With this flag clear, a reader takes the name bytes in the local code page and not as
        // UTF-8.
        EXPECT_EQ(0u, entry.flags & themes::kUtf8NameFlag) << entry.name;
        // The high byte of this field names the host system and the low byte the ZIP version: 20
        // is 0x0014, so host 0 (MS-DOS) and version 2.0.
        EXPECT_EQ(20u, entry.versionMadeBy) << entry.name;
        EXPECT_EQ(themes::UnicodePathField(entry.name), entry.extra) << entry.name;
    }
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {"lyzmPacket.ini", "壁纸/", "壁纸/淺億.jpg", "数据/", "数据/插图/",
                                               "数据/背景/", "数据/背景/空.png", "数据/天气/", "数据/天气/天气蓝色/",
                                               "数据/天气/天气蓝色/晴.png"};
    // Both lists are sorted by the same byte comparison, since neither the order of the packed
    // entries nor the order of the literals above matters.
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedExpected, names);

    const std::string target = dir / "out";
    CreateDirectoryA(target.c_str(), nullptr);
    const themes::UnpackResult result = themes::Unpack(archive, target, AcceptAll);
    EXPECT_EQ(UnpackError::kNone, result.error);
    // The archive has ten entries, six of them directories; the four files must be the whole of
    // the written list.
    EXPECT_EQ(0, result.skipped) << "directory entries are not skipped files";
    EXPECT_EQ(files.size(), result.written.size());
    for (const auto& [path, bytes] : files) {
        EXPECT_NE(result.written.end(), std::find(result.written.begin(), result.written.end(), path)) << path;
        EXPECT_EQ(bytes, ReadFileBytes(target + "\\" + path)) << path;
    }
}

TEST(Packer, LeavesNoArchiveWhenPackingFails)
{
    ScratchDir dir;
    EXPECT_FALSE(themes::PackFolder(dir / "missing", dir / "a.lyp"));
    EXPECT_FALSE(PathExists(dir / "a.lyp"));
    CreateDirectoryA((dir / "Packet").c_str(), nullptr);
    // The source exists this time and the folder for the archive does not.
    EXPECT_FALSE(themes::PackFolder(dir / "Packet", dir / "no such folder\\a.lyp"));
}

TEST(Packer, UnpackWritesEachFileOnceAndCountsWhatItSkips)
{
    ScratchDir dir;
    const std::string archive = dir / "a.zip";
    WriteZip(archive, {
                          File("壁纸/a.jpg", "first"),
                          File("壁纸\\A.JPG", "second"), // the same file on Windows
                          File("跳过/b.jpg", "b"),
                          File("\xC0\xAF.jpg", "not UTF-8", themes::kUtf8NameFlag),
                          File("壁纸/", ""),
                      });
    const themes::UnpackResult result =
        themes::Unpack(archive, dir.path().substr(0, dir.path().size() - 1), [](const std::wstring& name) {
            // The callback sees the name as stored, still with '/'. The prefix is three wide
            // characters long, and nullopt refuses the entry.
            return name.compare(0, 3, L"跳过/") == 0 ? std::nullopt : AcceptAll(name);
        });
    EXPECT_EQ(UnpackError::kNone, result.error);
    // Two entries lead to one file: the list keeps the first spelling, once, while the later
    // entry's bytes stay on disk.
    EXPECT_EQ(std::vector<std::string>{"壁纸\\a.jpg"}, result.written);
    // The two are the refused 跳过/b.jpg and the name whose bytes are not valid UTF-8 despite its
    // flag. The directory entry does not count.
    EXPECT_EQ(2, result.skipped);
    EXPECT_EQ("second", ReadFileBytes(dir / "壁纸\\a.jpg"));
    EXPECT_FALSE(PathExists(dir / "跳过"));
}

TEST(Packer, RefusesArchivesItCannotReadWhole)
{
    ScratchDir dir;
    const std::string good = dir / "good.zip";
    const std::string picture = NoiseBytes(200000, 2);
    WriteZip(good, {File("壁纸/a.jpg", picture)});
    const std::string goodBytes = ReadFileBytes(good);

    std::string flipped = goodBytes;
    // XOR with a value other than zero is sure to change the byte. The middle of the file falls in
    // the picture's data, so the directory at the end can still be read and the error is kDamaged,
    // not kNotAnArchive.
    flipped[flipped.size() / 2] ^= 0x55;
    const std::string zeros(64 * 1024 * 1024, '\0');

    // `make` writes the case's archive to the path it is given, and `what` names the case in
    // failure messages.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        UnpackError error;
    };
    // A ZIP directory stands at the end of the file, so cutting the file in half removes it, and
    // the result counts as no archive at all.
    const Case cases[] = {
        {"a text file", [](const std::string& p) { WriteFileBytes(p, "这不是主题包\r\n"); }, UnpackError::kNotAnArchive},
        {"an empty file", [](const std::string& p) { WriteFileBytes(p, ""); }, UnpackError::kNotAnArchive},
        {"cut in half", [&](const std::string& p) { WriteFileBytes(p, goodBytes.substr(0, goodBytes.size() / 2)); },
         UnpackError::kNotAnArchive},
        {"a damaged byte", [&](const std::string& p) { WriteFileBytes(p, flipped); }, UnpackError::kDamaged},
        {"a wrong CRC",
         [&](const std::string& p) {
             // The data and the size agree; only the CRC, taken from "other", does not.
             WriteZip(p, {LyingFile("壁纸/a.jpg", picture, static_cast<long long>(picture.size()), "other")});
         },
         UnpackError::kDamaged},
        {"data shorter than its size",
         [&](const std::string& p) {
             // The directory promises 201000 bytes and the data ends after 200000.
             WriteZip(p, {LyingFile("壁纸/a.jpg", picture, static_cast<long long>(picture.size()) + 1000, picture)});
         },
         UnpackError::kDamaged},
        {"an encrypted entry", [&](const std::string& p) { WriteZip(p, {File("壁纸/a.jpg", "x", 1)}); },
         UnpackError::kEncrypted},
        {"more than 1 GiB in all",
         [&](const std::string& p) {
             // Each entry claims 600 MiB, which is below the limit alone; together they claim 1200
             // MiB against 1024. The real data is one byte each, so the refusal has to come from
             // the declared sizes.
             WriteZip(p, {LyingFile("壁纸/a.jpg", "x", 600ll << 20, "x"), LyingFile("壁纸/b.jpg", "x", 600ll << 20, "x")});
         },
         UnpackError::kTooLarge},
        {"more than 10000 entries",
         [&](const std::string& p) {
             std::vector<ZipEntry> entries;
             // The loop includes 10000 itself, which makes 10001 entries, one more than allowed.
             for (int i = 0; i <= 10000; ++i)
                 entries.push_back(StoredFile(text::Format("壁纸/%d.jpg", i), ""));
             WriteZip(p, entries);
         },
         UnpackError::kTooLarge},
        // 64 MiB of zeros whose directory entry says 1 KiB, with the CRC of the whole.
        {"a bomb that lies about its size",
         [&](const std::string& p) { WriteZip(p, {LyingFile("壁纸/a.jpg", zeros, 1024, zeros)}); },
         UnpackError::kDamaged},
    };
    for (const Case& c : cases) {
        ScratchDir target;
        const std::string archive = target / "package.lyp";
        c.make(archive);
        // "out" is not created beforehand, so finding it afterwards shows that unpacking had begun
        // to write.
        const themes::UnpackResult result = themes::Unpack(archive, target / "out", AcceptAll);
        EXPECT_EQ(static_cast<int>(c.error), static_cast<int>(result.error)) << c.what;
        // These two errors can be told from the directory alone and must come before the first
        // write. Damage and encryption are not held to that here.
        if (c.error == UnpackError::kTooLarge || c.error == UnpackError::kNotAnArchive) {
            EXPECT_FALSE(PathExists(target / "out")) << c.what << ": written before the check";
        }
        // A damaged entry may leave a partial file, but not one larger than the 200000 bytes of
        // the picture. The bomb inflated in full would be 67108864 bytes.
        if (PathExists(target / "out\\壁纸\\a.jpg")) {
            EXPECT_LE(ReadFileBytes(target / "out\\壁纸\\a.jpg").size(), 200000u) << c.what;
        }
    }
}

TEST(Packer, InflatesNoEntryBeyondTheSizeItsDirectoryGives)
{
    // The CRC of the first KiB: the archive passes every check and still writes no more.
    ScratchDir dir;
    const std::string zeros(64 * 1024 * 1024, '\0');
    // In the bomb of the test above the CRC covers all 64 MiB and gives the lie away. Here it
    // matches the first 1024 bytes, so only the limit on output keeps the rest off the disk.
    WriteZip(dir / "bomb.lyp", {LyingFile("壁纸/a.jpg", zeros, 1024, zeros.substr(0, 1024))});
    const themes::UnpackResult result = themes::Unpack(dir / "bomb.lyp", dir / "out", AcceptAll);
    EXPECT_EQ(UnpackError::kNone, result.error);
    EXPECT_EQ(1024u, ReadFileBytes(dir / "out\\壁纸\\a.jpg").size());
}
