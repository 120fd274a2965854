// Importing packages, hostile ones above all: what each brings in, what it leaves out,
// what the import says, and that nothing outside the picture folders changes, on the
// whole drive included.
#include "ThemeTestSupport.h"

#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "storage/DeskIni.h"
#include "tests/support/ProgramDirProbe.h"
#include "themes/zip/EntryNames.h"
#include "themes/ImportMessage.h"
#include "themes/ThemeImport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "tests/support/LinuxPrograms.h"

using testing_support::PathExists;
using testing_support::PlatformIniValue;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;
using themes::ImportStatus;
using themes_test::Cafe;
using themes_test::Desk;
using themes_test::File;
using themes_test::LyingFile;
using themes_test::ProgramDir;
using themes_test::Snapshot;
using themes_test::TakeSnapshot;
using themes_test::WriteZip;
using themes_test::ZipEntry;

using testing_support::Utf8;

namespace {

// A name stored as `stored` whose valid 0x7075 field says `real`.
ZipEntry Disguised(const std::string& stored, const std::wstring& real, const std::string& content)
{
    // Builds a Unicode Path extra field by hand: tag 0x7075 low byte first, two size bytes,
    // version 1, the CRC-32 of the stored name, then the UTF-8 name. The size is the 5 bytes of
    // version and CRC plus the name, written in one byte with a zero high byte, so the UTF-8 name
    // must stay at 250 bytes or less. For ../配置程序.exe the name takes 3 + 12 + 4 = 19 bytes and the
    // size is 24.
    const std::string utf8 = Utf8(real);
    // The checksum covers the stored bytes, not the real name: a field whose checksum belongs to
    // another name is ignored, and the entry would then count as the harmless picture it pretends
    // to be.
    const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(stored.data()), stored.size());
    std::string field = {'\x75', '\x70', static_cast<char>(5 + utf8.size()), '\0', '\x01'};
    for (int i = 0; i < 4; ++i)
        field += static_cast<char>((crc >> (8 * i)) & 0xFF);
    // Flag 0 leaves the stored name unmarked, so the real name can come from the field alone.
    return File(stored, content, 0, field + utf8);
}

const std::string kManifest = themes_test::SampleManifest();
const std::string kGood = "壁纸/good.jpg";

// A case with `imports` false must leave the program folder as it was. One with `imports` true may
// still leave entries out, which `message` then counts.
struct Case {
    const char* what;
    std::vector<ZipEntry> entries; // no entries: the bytes of `raw` instead
    bool imports;
    std::string message; // what the import says before its test question, or instead of it
    std::vector<std::string> imported; // relative paths, with the content "picture " + path
    std::string raw = "";
};

// Starts with a line break because Refused() appends it to the reason, which forms the first line
// of the message.
const char kNothingChanged[] = "\r\n主题未导入，现有的设置和图片均未改变。";

// What an import into the sample's first partition says first.
std::string Imported(int pictures, int skipped = 0)
{
    // Imported(1, 5) gives two lines, one picture taken and 5 files skipped; Imported(3) gives the
    // first line alone, since the second must be absent when nothing was skipped.
    std::string said = text::Format("主题包已导入到分区“游戏区億0”，共%d张图片。", pictures);
    if (skipped > 0)
        said += text::Format("\r\n其中%d个文件不属于图片目录，已跳过。", skipped);
    return said;
}

std::string Refused(const std::string& why)
{
    return why + kNothingChanged;
}

ZipEntry Picture(const std::string& name)
{
    // The content repeats the name as stored, so a file found after the import can be traced to
    // the entry it came from. The expected paths of a case must therefore keep the same '/'
    // spelling.
    return File(name, "picture " + name);
}

std::string ZipBytes(const std::vector<ZipEntry>& entries)
{
    // WriteZip writes to a path, so the archive goes through a scratch file and is read back while
    // `dir` still exists.
    testing_support::ScratchDir dir;
    WriteZip(dir / "a.zip", entries);
    return ReadFileBytes(dir / "a.zip");
}

std::vector<Case> Cases()
{
    const unsigned long utf8 = themes::kUtf8NameFlag;
    // The process id keeps the name apart from that of another run. The test looks for this same
    // path at its end, because the C: snapshot does not reach it.
    const std::string zTarget = text::Format("Z:/tmp/theme-import-%lu.txt", GetCurrentProcessId());
    const std::string valid = ZipBytes({File("lyzmPacket.ini", kManifest), Picture(kGood)});
    std::string flipped = valid;
    // A local header is 30 bytes and the name 14, so without an extra field the data starts at
    // offset 44 and byte 100 lies 56 bytes into it. The directory at the end stays intact: the
    // archive still opens and the damage shows when the manifest is unpacked, which gives kDamaged
    // rather than kNotAPackage.
    flipped[100] ^= 0x55; // inside the manifest's deflated data
    // Zeros deflate to a small fraction of their 32 MiB, and the entry claims 100 bytes, so a
    // check of claimed sizes lets it through and the refusal has to come while unpacking.
    const std::string zeros(32 * 1024 * 1024, '\0');
    const char kNotAPackage[] = "所选文件不是有效的主题包。";
    const char kNoManifest[] = "主题包中没有配置文件lyzmPacket.ini。";
    const char kDamaged[] = "主题包已损坏，无法完整解压。";
    // Entries outside the picture folders are skipped and the import goes on, even with no picture
    // left; the manifest is in neither count. The traversal case has 7 entries: the manifest, one
    // picture and 5 skipped. Damage, encryption, excess size or a manifest that is missing or has
    // no partitions refuses the whole package. The size bomb claims 1ll << 31 = 2147483648 bytes,
    // past the 1GB limit. The truncated archive loses 30 bytes, more than the 22 of an end record
    // without a comment, so its directory cannot be located.
    return {
        {"traversal",
         {File("lyzmPacket.ini", kManifest), Picture(kGood), Picture("../outside.txt"),
          Picture("壁纸/../../outside.txt"), Picture("..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\outside.txt"),
          Picture("数据/背景/../../../配置程序.exe"), Picture("壁纸/.../x.jpg")},
         true, Imported(1, 5), {kGood}},
        {"absolute names, drives and UNC",
         {File("lyzmPacket.ini", kManifest), Picture(kGood), Picture("/outside.txt"), Picture("\\outside.txt"),
          Picture("C:\\outside.txt"), Picture("C:outside.txt"), Picture("C:/users/outside.txt"), Picture(zTarget),
          Picture("\\\\127.0.0.1\\c$\\outside.txt"), Picture("//127.0.0.1/c$/outside.txt")},
         true, Imported(1, 8), {kGood}},
        {"the program's own files",
         {File("lyzmPacket.ini", kManifest), Picture("配置程序.exe"), Picture("desk.dll"), Picture("desk.exe"),
          Picture("deskupdate.exe"), Picture("update/deskUpdate.exe"),
          File("desk.ini", "[全局配置]\r\n网吧名称=假网吧\r\n")},
         true, Imported(0, 6), {}},
        {"backslash, stream, device and encoding tricks",
         {File("lyzmPacket.ini", kManifest), Picture(kGood), Picture("壁纸\\..\\配置程序.exe"),
          Picture("壁纸/..\\desk.dll"), Picture("壁纸\\.\\..\\desk.ini"), Picture("壁纸\\a.jpg:evil"),
          Picture("壁纸\\CON"), Picture("壁纸\\nul.jpg"), File(Utf8(L"../配置程序.exe"), "x", utf8),
          Disguised("壁纸/harmless.jpg", L"../配置程序.exe", "x")},
         true, Imported(1, 8), {kGood}},
        {"UTF-8 names and the program's own 0x7075 fields",
         {File("lyzmPacket.ini", kManifest), File(Utf8(L"数据/背景/标题红色.png"), "picture 数据/背景/标题红色.png", utf8),
          File("壁纸/淺億.jpg", "picture 壁纸/淺億.jpg", 0, themes::UnicodePathField("壁纸/淺億.jpg")),
          Picture("壁纸/01.jpg")},
         true, Imported(3), {"数据/背景/标题红色.png", "壁纸/淺億.jpg", "壁纸/01.jpg"}},
        {"a text file named .lyp", {}, false, Refused(kNotAPackage), {}, "[分区配置]\r\n不是压缩包\r\n"},
        {"no manifest", {Picture(kGood)}, false, Refused(kNoManifest), {}},
        {"a manifest below a folder", {File("Packet/lyzmPacket.ini", kManifest), Picture(kGood)}, false,
         Refused(kNoManifest), {}},
        {"a manifest without partitions", {File("lyzmPacket.ini", "[天气模板]\r\n模板列表=\r\n"), Picture(kGood)},
         false, Refused("主题包的配置文件中没有分区配置。"), {}},
        {"a truncated archive", {}, false, Refused(kNotAPackage), {}, valid.substr(0, valid.size() - 30)},
        {"a damaged archive", {}, false, Refused(kDamaged), {}, flipped},
        {"an encrypted picture", {File("lyzmPacket.ini", kManifest), File(kGood, "x", 1)}, false,
         Refused("主题包中有加密的文件。"), {}},
        {"a size bomb", {File("lyzmPacket.ini", kManifest), LyingFile(kGood, "x", 1ll << 31, "x")}, false,
         Refused("主题包过大：解压后超过1GB或多于10000个文件。"), {}},
        {"a bomb that lies about its size", {File("lyzmPacket.ini", kManifest), LyingFile(kGood, zeros, 100, zeros)},
         false, Refused(kDamaged), {}},
    };
}

std::string Backslashed(std::string path)
{
    // The search can resume at the index just changed, because that character is no longer a
    // slash.
    for (size_t at = text::Find(path, '/'); at != std::string::npos; at = text::Find(path, '/', at))
        path[at] = '\\';
    return path;
}

} // namespace

// Must match the heading in the closing message exactly: the test below cuts the text of a box
// there, and with another wording the list would stay in and the comparison fail.
const char kMissingList[] = "配置用到的以下图片主题包中没有，程序目录中也没有：";

// Runs each case through ImportTheme with scripted answers, in a cafe of its own, and compares the
// texts shown, the files in and outside the program folder, and the settings in memory and in
// desk.ini. The drive snapshot spans the whole loop.
TEST(ThemeImport, TakesOnlyPicturesAndTheManifestFromAnyArchive)
{
    // The whole C: drive but the user folders, where other tests work at the same time;
    // this test's own scratch folders are watched on their own.
    const Snapshot driveBefore = TakeSnapshot("C:\\", {"users"});
    // Two empty snapshots would compare equal, and the check of the drive at the end would pass
    // without having looked at anything.
    ASSERT_GT(driveBefore.size(), 1000u) << "the drive was not walked";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Cafe cafe;
        const std::string package = cafe.program.ScratchRoot() + "package.lyp";
        if (c.entries.empty())
            WriteFileBytes(package, c.raw);
        else
            WriteZip(package, c.entries);
        // Taken after the package is written, so that the package itself cannot count as a change.
        const Snapshot outsideBefore = cafe.Outside();
        themes_test::FakeConfigWindow window(cafe.settings, cafe.lists, 0);
        themes_test::ScriptedDialogs dialogs;
        dialogs.answers = {IDNO, IDNO}; // no export first, no test run
        dialogs.chosen = {package};

        // The last argument is the index of the partition to replace, here the first, which the
        // checks below read back as partitions[0].
        themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
        // Box 0 asks whether to export first and says nothing about the result, so the loop starts
        // at box 1.
        std::vector<std::string> said;
        // The sample configuration names pictures no case brings: the closing message lists
        // them after what it says here (tested on its own).
        for (size_t i = 1; i < dialogs.boxes.size(); ++i) {
            // Without the heading, find gives npos and substr keeps the whole text. With it, the
            // line break before the heading is left over and has to be cut off next, or the text
            // would not equal `message`.
            std::string text = dialogs.boxes[i].text.substr(0, dialogs.boxes[i].text.find(kMissingList));
            if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
                text.resize(text.size() - 2);
            if (!text.empty())
                said.push_back(text);
        }
        std::vector<std::string> expected;
        if (!c.message.empty())
            expected.push_back(c.message);
        if (c.imports)
            expected.push_back("配置设定保存完毕，是否测试效果？");
        // Comparing whole lists also fails on an extra box or a changed order, such as a test
        // question after a refusal.
        EXPECT_EQ(expected, said);
        EXPECT_EQ("", themes_test::SnapshotDifference(outsideBefore, cafe.Outside()));
        // The expected content starts with "picture ", so a file that was not placed cannot pass
        // as an empty one. The content keeps the '/' of the entry while the path on disk has '\\'.
        for (const std::string& path : c.imported)
            EXPECT_EQ("picture " + path, testing_support::BytesOrEmpty(cafe.program / Backslashed(path))) << path;

        // A refusal must not leave half an import: a picture placed before the failure may not
        // remain, and the window has nothing to reload.
        if (!c.imports) {
            cafe.ExpectUnchanged();
            EXPECT_FALSE(PathExists(cafe.program / "壁纸\\good.jpg"));
            EXPECT_EQ(0, window.reloads);
            continue;
        }
        const storage::DesktopConfig& imported = *cafe.settings.table.partitions[0];
        EXPECT_EQ(1, window.reloads);
        // The manifest carries the slogan of sample partition 2, so finding it in partition 0
        // shows that the configuration came from the package.
        EXPECT_EQ(storage_test::SamplePartition(2)->slogan.text, imported.slogan.text);
        storage::DeskSettings saved;
        storage::SharedLists savedLists;
        // Loads desk.ini into fresh objects, since the settings in memory would not show whether
        // the import saved them.
        ASSERT_TRUE(storage::TheDeskIni().LoadEverything(saved, savedLists));
        EXPECT_EQ(imported.slogan.text, saved.table.partitions[0]->slogan.text);
        EXPECT_EQ("億嘰网吧", saved.global.cafeName) << "a package's desk.ini was taken";
    }
    // Compared once after the loop, outside the trace of a single case, so a difference here does
    // not name the case that caused it.
    EXPECT_EQ("", themes_test::SnapshotDifference(driveBefore, TakeSnapshot("C:\\", {"users"})));
    EXPECT_FALSE(PathExists(text::Format("Z:\\tmp\\theme-import-%lu.txt", GetCurrentProcessId())));
}

// A configuration whose pictures the package brings only in part: what is still not in
// the program directory is listed, in the order the configuration names it, once.
TEST(ImportPackage, ListsThePicturesTheConfigurationNamesThatAreNotThere)
{
    Cafe cafe;
    // CreateDirectoryA makes one level at a time, so 数据 has to come before the folder inside it.
    CreateDirectoryA((cafe.program / "数据").c_str(), nullptr);
    CreateDirectoryA((cafe.program / "数据\\背景").c_str(), nullptr);
    // The package does not bring this picture, and it must not be listed either, because it is
    // already in place.
    WriteFileBytes(cafe.program / "数据\\背景\\日历2.png", "already there");
    const std::string package = cafe.program.ScratchRoot() + "package.lyp";
    WriteZip(package, {File("lyzmPacket.ini", kManifest), Picture("壁纸/风景2.jpg"), Picture("数据/背景/标题2.png")});

    const themes::ImportResult result = themes::ImportPackage(package, cafe.settings, cafe.lists, 0);
    ASSERT_EQ(static_cast<int>(ImportStatus::kDone), static_cast<int>(result.status));
    // The two pictures in the package are absent here along with 日历2.png. The names have '\\'
    // between folders although the package uses '/'.
    const std::vector<std::string> expected = {
        "数据\\插图\\插图2.png",         "数据\\插图\\插图3.png",     "数据\\图标效果\\底图2.png",
        "数据\\背景\\背景2.png",         "数据\\背景\\天气背景2.png", "数据\\背景\\公告标题2.png",
        "数据\\背景\\公告背景2.png",     "数据\\背景\\分割线2.png",   "数据\\背景\\标语框2.png",
    };
    EXPECT_EQ(expected, result.missingPictures);

    EXPECT_EQ("游戏区億0", result.partition);
    EXPECT_EQ(2, result.pictures);

    // A result filled by hand tests the message alone. The %s in the partition name has to come
    // out unchanged, which fails if the name ever becomes part of a format string.
    themes::ImportResult said;
    said.partition = "网吧%s一区";
    said.pictures = 12;
    EXPECT_EQ("主题包已导入到分区“网吧%s一区”，共12张图片。", themes::ImportClosingMessage(said));
    said.skipped = 3;
    said.missingPictures = {"数据\\背景\\背景2.png", "壁纸\\风景2.jpg"};
    EXPECT_EQ("主题包已导入到分区“网吧%s一区”，共12张图片。\r\n其中3个文件不属于图片目录，已跳过。\r\n"
              "配置用到的以下图片主题包中没有，程序目录中也没有：\r\n数据\\背景\\背景2.png\r\n壁纸\\风景2.jpg",
              themes::ImportClosingMessage(said));
}

// The ANSI file functions stop below MAX_PATH (260) characters: a picture whose path in the
// program directory is 259 long is placed, the scratch folder notwithstanding, and one of
// 260 is refused by its name before anything changes.
TEST(ImportPackage, APictureIsPlacedWhenItsPathFitsAndRefusedByNameWhenItDoesNot)
{
    for (const size_t length : {static_cast<size_t>(MAX_PATH - 1), static_cast<size_t>(MAX_PATH)}) {
        SCOPED_TRACE(length);
        Cafe cafe;
        const std::string folder = cafe.program / "数据\\背景\\";
        const size_t room = length - text::Widen(folder).size();
        ASSERT_GT(room, 4u);
        // The 4 characters of ".png" come off the room, so folder and name together are exactly
        // `length` long: with a folder of 60 characters and length 259, the room is 199 and the
        // name has 195 letters.
        const std::string name = std::string(room - 4, 'a') + ".png";
        const std::string package = cafe.program.ScratchRoot() + "package.lyp";
        // The second picture fits at both lengths, so in the refused case it shows that one name
        // too long keeps the others out as well.
        WriteZip(package, {File("lyzmPacket.ini", kManifest), Picture("数据/背景/" + name), Picture("壁纸/01.jpg")});
        const Snapshot outside = cafe.Outside();

        const themes::ImportResult result = themes::ImportPackage(package, cafe.settings, cafe.lists, 0);
        if (length < MAX_PATH) {
            EXPECT_EQ(static_cast<int>(ImportStatus::kDone), static_cast<int>(result.status));
            EXPECT_EQ("picture 数据/背景/" + name, testing_support::BytesOrEmpty(folder + name));
        } else {
            EXPECT_EQ(static_cast<int>(ImportStatus::kNameTooLong), static_cast<int>(result.status));
            // The entry is reported relative to the program directory and with '\\', though the
            // package stores it with '/'.
            EXPECT_EQ("数据\\背景\\" + name, result.entry);
            cafe.ExpectUnchanged();
        }
        EXPECT_EQ("", themes_test::SnapshotDifference(outside, cafe.Outside()));
        // No PacketImport folder may be left in the program directory, whether the import
        // succeeded or was refused.
        EXPECT_FALSE(PathExists(cafe.program / "PacketImport"));
    }
}

TEST(ImportPackage, PutsEveryPictureBackWhenOneCannotBePlaced)
{
    Cafe cafe;
    CreateDirectoryA((cafe.program / "数据\\背景").c_str(), nullptr);
    CreateDirectoryA((cafe.program / "数据\\背景\\挡路.png").c_str(), nullptr); // a folder where a file goes
    const std::string package = cafe.program.ScratchRoot() + "package.lyp";
    // The first two pictures can be placed, and one of them needs the folder 数据\\插图, so there are
    // both files and a folder to take back when the third fails.
    WriteZip(package, {File("lyzmPacket.ini", kManifest), Picture("壁纸/01.jpg"), Picture("数据/插图/新.png"),
                       Picture("数据/背景/挡路.png")});
    const Snapshot outside = cafe.Outside();

    const themes::ImportResult result = themes::ImportPackage(package, cafe.settings, cafe.lists, 0);
    EXPECT_EQ(static_cast<int>(ImportStatus::kWriteFailed), static_cast<int>(result.status));
    EXPECT_EQ("数据\\背景\\挡路.png", result.entry);
    EXPECT_EQ(static_cast<unsigned long>(ERROR_ALREADY_EXISTS), result.writeError);
    cafe.ExpectUnchanged();
    EXPECT_FALSE(PathExists(cafe.program / "数据\\插图")) << "a folder made for the import stayed";
    // The blocking folder was there before the import, so putting things back must not remove it.
    EXPECT_TRUE(PathExists(cafe.program / "数据\\背景\\挡路.png"));
    EXPECT_EQ("", themes_test::SnapshotDifference(outside, cafe.Outside()));
}

TEST(ImportPackage, PutsEverythingBackWhenDeskIniCannotBeWritten)
{
    Cafe cafe;
    const std::string package = cafe.program.ScratchRoot() + "package.lyp";
    // Nothing blocks these pictures, so the failure can come from desk.ini alone.
    WriteZip(package, {File("lyzmPacket.ini", kManifest), Picture("壁纸/01.jpg"), Picture("数据/插图/新.png")});

    // The desktop runtime reads desk.ini without letting it be replaced meanwhile.
    HANDLE reader = CreateFileA((cafe.program / "desk.ini").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without the open handle the import would simply succeed and test nothing about putting back.
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    const themes::ImportResult result = themes::ImportPackage(package, cafe.settings, cafe.lists, 0);
    // Closed before the checks, so that reading or removing desk.ini afterwards does not meet the
    // lock.
    CloseHandle(reader);

    // A different status from the kWriteFailed of a picture: here the configuration could not be
    // saved.
    EXPECT_EQ(static_cast<int>(ImportStatus::kNotSaved), static_cast<int>(result.status));
    cafe.ExpectUnchanged();
    EXPECT_FALSE(PathExists(cafe.program / "数据\\插图"));
    EXPECT_FALSE(PathExists(cafe.program / "PacketImport"));
}

