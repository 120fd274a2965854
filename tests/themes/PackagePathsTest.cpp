// Which entry names a theme package may bring in, and how they are read.
#include <windows.h>

#include "framework/Text.h"
#include "themes/zip/EntryNames.h"
#include "themes/PackagePaths.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "tests/support/LinuxPrograms.h"

using themes::ClassifyEntry;
using themes::EntryKind;

using testing_support::Utf8;

namespace {

// 淺 ends with the byte '\\' in code page 936, 億 with '|'.
const std::string kTrailName = "壁纸\\淺億.jpg";

} // namespace

TEST(PackagePaths, TakesTheManifestAndPictureFoldersOnly)
{
    // `path` is the name relative to the program directory for a manifest or picture, and empty
    // for a directory or a refused entry.
    struct Case {
        std::string name; // code page 936, widened for the call
        EntryKind kind;
        std::string path;
    };
    // Kept names get '\\' for '/' but retain their case, as LYZMPACKET.INI shows. Under 数据 a
    // picture must be in one of the known subfolders, so 数据/a.png is refused, and so is 数据/背景,
    // which names the folder without a closing slash. A device name counts with an extension or a
    // space after it, as in nul.png and "Aux .jpg", but CONSOLE.png merely begins like one and is
    // kept.
    const Case cases[] = {
        {"lyzmPacket.ini", EntryKind::kManifest, "lyzmPacket.ini"},
        {"LYZMPACKET.INI", EntryKind::kManifest, "LYZMPACKET.INI"},
        {"壁纸/01.jpg", EntryKind::kPicture, "壁纸\\01.jpg"},
        {"壁纸\\01.jpg", EntryKind::kPicture, "壁纸\\01.jpg"},
        {"壁纸/淺億.jpg", EntryKind::kPicture, kTrailName},
        {"数据/背景/标题蓝色.png", EntryKind::kPicture, "数据\\背景\\标题蓝色.png"},
        {"数据\\插图/提示牌1.png", EntryKind::kPicture, "数据\\插图\\提示牌1.png"},
        {"数据/图标效果/玻璃方块.png", EntryKind::kPicture, "数据\\图标效果\\玻璃方块.png"},
        {"数据/贴图/春节.png", EntryKind::kPicture, "数据\\贴图\\春节.png"},
        {"数据/天气/天气蓝色/晴.png", EntryKind::kPicture, "数据\\天气\\天气蓝色\\晴.png"},
        {"壁纸/CONSOLE.png", EntryKind::kPicture, "壁纸\\CONSOLE.png"},
        {"壁纸/", EntryKind::kDirectory, ""},
        {"数据/", EntryKind::kDirectory, ""},
        // The program's own files and everything else outside the picture folders.
        {"配置程序.exe", EntryKind::kRefused, ""},
        {"desk.dll", EntryKind::kRefused, ""},
        {"desk.ini", EntryKind::kRefused, ""},
        {"deskupdate.exe", EntryKind::kRefused, ""},
        {"update/deskUpdate.exe", EntryKind::kRefused, ""},
        {"数据/同步桌面/网页.lnk", EntryKind::kRefused, ""},
        {"数据/背景", EntryKind::kRefused, ""},
        {"数据/a.png", EntryKind::kRefused, ""},
        {"Packet/lyzmPacket.ini", EntryKind::kRefused, ""},
        {"壁纸/lyzmPacket.ini/../../desk.ini", EntryKind::kRefused, ""},
        // Ways out of the folders.
        {"../desk.ini", EntryKind::kRefused, ""},
        {"壁纸/../配置程序.exe", EntryKind::kRefused, ""},
        {"壁纸\\..\\desk.dll", EntryKind::kRefused, ""},
        {"数据/背景/../../../x.png", EntryKind::kRefused, ""},
        {"壁纸/./01.jpg", EntryKind::kRefused, ""},
        {"壁纸//01.jpg", EntryKind::kRefused, ""},
        {"/壁纸/01.jpg", EntryKind::kRefused, ""},
        {"\\壁纸\\01.jpg", EntryKind::kRefused, ""},
        {"\\\\server\\share\\壁纸\\01.jpg", EntryKind::kRefused, ""},
        {"//server/share/壁纸/01.jpg", EntryKind::kRefused, ""},
        {"C:/壁纸/01.jpg", EntryKind::kRefused, ""},
        {"C:壁纸\\01.jpg", EntryKind::kRefused, ""},
        {"壁纸/01.jpg:secret", EntryKind::kRefused, ""},
        // Names Windows would change or open as a device.
        {"壁纸/01.jpg.", EntryKind::kRefused, ""},
        {"壁纸/01.jpg ", EntryKind::kRefused, ""},
        {"壁纸 /01.jpg", EntryKind::kRefused, ""},
        {"壁纸/.. ", EntryKind::kRefused, ""},
        {"壁纸/CON", EntryKind::kRefused, ""},
        {"壁纸/nul.png", EntryKind::kRefused, ""},
        {"壁纸/Aux .jpg", EntryKind::kRefused, ""},
        {"壁纸/COM1.jpg", EntryKind::kRefused, ""},
        {"壁纸/lpt9", EntryKind::kRefused, ""},
        {"壁纸/a?.jpg", EntryKind::kRefused, ""},
        {"壁纸/a|b.jpg", EntryKind::kRefused, ""},
        {std::string("壁纸/a\x01.jpg"), EntryKind::kRefused, ""},
        {"", EntryKind::kRefused, ""},
    };
    for (const Case& c : cases) {
        // The classifier takes wide text, so the '\\' byte inside 淺 is already part of one
        // character when the name is split into folders.
        const themes::PackageEntry entry = ClassifyEntry(text::Widen(c.name));
        EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(entry.kind)) << c.name;
        EXPECT_EQ(c.path, entry.path) << c.name;
    }
    // A NUL inside the name, which a C string would end early.
    EXPECT_EQ(EntryKind::kRefused, ClassifyEntry(text::Widen("壁纸/a.jpg") + L'\0' + L"x").kind);
    // A character without a code page 936 form cannot become a file name.
    EXPECT_EQ(EntryKind::kRefused, ClassifyEntry(L"壁纸/\U0001F600.jpg").kind);
    // Unlike the emoji above, which takes two UTF-16 units, this is a single unit. It too must be
    // refused rather than replaced by a similar letter, which would give the file another name.
    EXPECT_EQ(EntryKind::kRefused, ClassifyEntry(L"壁纸/\u0151.jpg").kind);
}

TEST(PackagePaths, PlainFileNamesStayInTheirFolder)
{
    // The names are code page 936 bytes here, not wide text: 淺億.png contains the byte '\\' as the
    // second half of a character and must pass, while the real separator in a\\b.png must not. An
    // extension is not required, as 随机 shows.
    const std::pair<std::string, bool> cases[] = {
        {"07.jpg", true},       {"淺億.png", true},  {"随机", true},       {"", false},
        {"..\\desk.ini", false}, {"a/b.png", false}, {"a\\b.png", false},  {"C:x.png", false},
        {"..", false},           {"a.png.", false},  {"CON.png", false},   {"a.png ", false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(plain, themes::IsPlainFileName(name)) << name;
    // A lead byte without its trail byte is no character.
    EXPECT_FALSE(themes::IsPlainFileName(std::string("a\xB4")));
}

// A 0x7075 field as another tool may write it.
std::string UnicodeField(unsigned version, const std::string& crcOf, const std::string& utf8, int sizeError = 0)
{
    // The checksum is taken from `crcOf` and not from the entry's name, so a caller can make a
    // field that belongs to another name.
    const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(crcOf.data()), crcOf.size());
    // The 5 is one byte of version and four of checksum. The name 壁纸/另一个.jpg has 20 bytes in
    // UTF-8, so the size is 25; with a sizeError of 1 the field claims 26 bytes and runs one past
    // the end of the extra data.
    const size_t size = 5 + utf8.size() + sizeError;
    std::string field = {'\x75', '\x70', static_cast<char>(size & 0xFF), static_cast<char>(size >> 8),
                         static_cast<char>(version)};
    // ZIP numbers are stored low byte first.
    for (int i = 0; i < 4; ++i)
        field += static_cast<char>((crc >> (8 * i)) & 0xFF);
    return field + utf8;
}

// Checks the sources of a name in turn: the UTF-8 flag, a valid 0x7075 field, and code page 936
// when the entry has neither.
TEST(EntryNames, DecodesByFlagUnicodeFieldOrCodePage936)
{
    const std::wstring wide = text::Widen(kTrailName);
    const std::string utf8 = Utf8(wide);
    EXPECT_EQ(wide, themes::DecodeEntryName(kTrailName, 0, ""));
    EXPECT_EQ(wide, themes::DecodeEntryName(utf8, themes::kUtf8NameFlag, ""));
    EXPECT_EQ(wide, themes::DecodeEntryName(kTrailName, 0, themes::UnicodePathField(kTrailName)));
    // A plain ASCII name reads the same in both encodings, so the packer's helper adds no field
    // for it.
    EXPECT_EQ("", themes::UnicodePathField("lyzmPacket.ini"));

    // The field's name wins over the stored one only when the field is valid.
    const std::string other = Utf8(L"壁纸/另一个.jpg");
    // Tag 0x5455 with size 5 and five zero bytes: the reader has to step over 4 + 5 = 9 bytes to
    // reach the next field. The length is given because the literal contains NUL bytes, at which a
    // plain C string would end.
    const std::string otherTool("\x55\x54\x05\x00\x01\x00\x00\x00\x00", 9); // a time stamp field first
    struct Case {
        const char* what;
        std::string extra;
        bool fieldWins;
    };
    // Each refused field breaks one rule while the rest of it is right, so a failure points to the
    // check concerned. The bytes C0 AF are an overlong form of '/', which UTF-8 forbids.
    const Case cases[] = {
        {"valid", UnicodeField(1, "a.jpg", other), true},
        {"after another field", otherTool + UnicodeField(1, "a.jpg", other), true},
        {"version 2", UnicodeField(2, "a.jpg", other), false},
        {"made for another name", UnicodeField(1, "b.jpg", other), false},
        {"longer than the extra data", UnicodeField(1, "a.jpg", other, 1), false},
        {"not UTF-8", UnicodeField(1, "a.jpg", "\xC0\xAF.jpg"), false},
    };
    // An invalid field does not make the entry unreadable: decoding falls back to the stored name
    // a.jpg.
    for (const Case& c : cases)
        EXPECT_EQ(c.fieldWins ? std::wstring(L"壁纸/另一个.jpg") : std::wstring(L"a.jpg"),
                  themes::DecodeEntryName("a.jpg", 0, c.extra))
            << c.what;

    // Invalid bytes in the encoding the entry implies give no name.
    EXPECT_FALSE(themes::DecodeEntryName("\xC0\xAF.jpg", themes::kUtf8NameFlag, ""));
    // B4 opens a two-byte character in code page 936, and the name ends before its second byte.
    EXPECT_FALSE(themes::DecodeEntryName(std::string("a\xB4"), 0, ""));
}

// Info-ZIP on Linux writes UTF-8 names marked neither way; the archive as a whole decides.
TEST(EntryNames, UnmarkedNamesOfAnArchiveMadeOnUnixReadAsUtf8WhenEveryOneIsUtf8)
{
    const std::string utf8 = Utf8(L"数据/背景/标题红色.png");
    // Not valid UTF-8: CA opens a two-byte sequence, but FD is no continuation byte. This is what
    // lets the archive check tell the encodings apart.
    const std::string gbk = "\xCA\xFD\xBE\xDD/\xB1\xB3\xBE\xB0.png"; // 数据/背景.png in code page 936
    // The high byte of the version-made-by number is the host system, 3 for Unix and 0 for FAT;
    // the low byte is the ZIP version, so kUnix | 30 means version 3.0 on Unix.
    constexpr unsigned long kUnix = 3ul << 8, kFat = 0ul << 8;
    struct Case {
        const char* what;
        std::vector<themes::RawEntryName> entries;
        bool utf8;
    };
    // The answer is true when the entries come from Unix and the unmarked names are valid UTF-8. A
    // single FAT entry turns it to false, even one with an ASCII name. A name with the flag or a
    // valid field states its own encoding, so the code page 936 name no longer counts against the
    // archive once it has its field.
    const Case cases[] = {
        {"Info-ZIP on Linux", {{"lyzmPacket.ini", 0, "", kUnix | 30}, {utf8, 0, "", kUnix | 30}}, true},
        {"one entry made elsewhere", {{"lyzmPacket.ini", 0, "", kFat | 20}, {utf8, 0, "", kUnix | 30}}, false},
        {"a code page 936 name", {{utf8, 0, "", kUnix}, {gbk, 0, "", kUnix}}, false},
        {"a code page 936 name with its field", {{utf8, 0, "", kUnix}, {gbk, 0, themes::UnicodePathField(gbk), kUnix}},
         true},
        {"a flagged name", {{utf8, themes::kUtf8NameFlag, "", kUnix}, {"a.jpg", 0, "", kUnix}}, true},
        {"no entries", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.utf8, themes::UnmarkedNamesAreUtf8(c.entries)) << c.what;

    EXPECT_EQ(std::wstring(L"数据/背景/标题红色.png"), themes::DecodeEntryName(utf8, 0, "", true));
    // The same bytes read as code page 936 give other characters, so the archive's answer has to
    // be passed on to each call.
    EXPECT_NE(std::wstring(L"数据/背景/标题红色.png"), themes::DecodeEntryName(utf8, 0, "", false));
    // The field wins over the archive's answer: these stored bytes would not decode as UTF-8 at
    // all.
    EXPECT_EQ(std::wstring(L"数据/背景.png"), themes::DecodeEntryName(gbk, 0, themes::UnicodePathField(gbk), true));
}
