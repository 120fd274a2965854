// IniDocument held against the platform's own private-profile functions on the same bytes:
// every read must answer what GetPrivateProfileStringA / GetPrivateProfileIntA answer, and
// every sequence of changes must leave the bytes WritePrivateProfileStringA leaves.
#include "ini/IniDocument.h"
#include "ini/IniFile.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;
using ini::IniDocument;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

namespace {

struct Query {
    std::string section;
    std::string key;
};

// Shows bytes readably in failure messages.
std::string Shown(const std::string& bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string PlatformGet(const std::string& path, const Query& q, const std::string& fallback)
{
    std::vector<char> buffer(1024);
    for (;;) {
        DWORD n = GetPrivateProfileStringA(q.section.c_str(), q.key.c_str(), fallback.c_str(), buffer.data(),
                                           static_cast<DWORD>(buffer.size()), path.c_str());
        if (n + 1 < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 4);
    }
}

std::string Utf16File(const std::wstring& text, bool littleEndian)
{
    std::string bytes;
    for (wchar_t c : L"\xFEFF" + text) {
        char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// Every file of the tables is also asked these.
const std::vector<Query> kCommonQueries = {
    {"s", "k"}, {"S", "K"}, {" s ", "\tk "}, {"s", "k2"}, {"s", ""}, {"", "k"}, {"", ""}, {"t", "k"}, {"节", "键"},
};

class IniDifferential : public ::testing::Test {
protected:
    // A name never used before in this process: the platform caches files by path.
    std::string FreshPath()
    {
        return dir_ / ("f" + std::to_string(++counter_) + ".ini");
    }

    void ExpectSameReads(const IniDocument& document, const std::string& path, const std::vector<Query>& queries,
                         const std::string& fallback)
    {
        for (const Query& q : queries) {
            EXPECT_EQ(Shown(document.Get(q.section, q.key, fallback)), Shown(PlatformGet(path, q, fallback)))
                << "[" << Shown(q.section) << "] " << Shown(q.key) << " default " << Shown(fallback);
        }
    }

    ScratchDir dir_;
    int counter_ = 0;
};

struct ReadCase {
    const char* what;
    std::string file;
    std::vector<Query> queries;
};

// A section long enough to be searched through its key index, with keys repeated in
// another letter case.
std::string LargeSection()
{
    std::string file = "[big]\r\n";
    for (int i = 0; i < 20; ++i)
        file += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    return file + "K5=again\r\nk7=again\r\n[BIG]\r\nk1=second section\r\n";
}

std::vector<ReadCase> ReadCases()
{
    const std::string gbkLong = [] {
        std::string v;
        for (int i = 0; i < 750; ++i)
            v += "值";
        return v;
    }();
    return {
        {"a large section with repeated keys", LargeSection(),
         {{"big", "k5"}, {"BIG", "K7"}, {"big", "k19"}, {"Big", "K0"}, {"big", "k20"}, {"big", "k1"}}},
        {"blanks around names and '='",
         "  [ s ]  \r\n  k  =  v  \r\n\tk2\t=\t v2 \t\r\n[ 节 名 ]\r\n 键 = 值 \r\n",
         {{"节 名", "键"}, {" 节 名 ", "键 "}, {"节名", "键"}}},
        {"quoted values",
         "[s]\r\nk='v'\r\nk2=\"v2\"\r\nk3='v3\"\r\nk4='\r\nk5=''\r\nk6=\"\"\"\r\nk7= ' w ' \r\nk8='a'b'\r\nk9=\"\r\n",
         {{"s", "k3"}, {"s", "k4"}, {"s", "k5"}, {"s", "k6"}, {"s", "k7"}, {"s", "k8"}, {"s", "k9"}}},
        {"duplicate sections and keys",
         "[s]\r\nk=1\r\nk=2\r\n[t]\r\nk=3\r\n[S]\r\nk=4\r\nk2=5\r\n[s]\r\nk3=6\r\n",
         {{"s", "k3"}, {"S", "k2"}}},
        {"letter case, ASCII and full-width",
         "[Ab]\r\nKey=1\r\n[ＡＢ]\r\nＫｅｙ=2\r\n[ａｂ]\r\nｋｅｙ=3\r\n",
         {{"ab", "key"}, {"AB", "KEY"}, {"aB", "kEY"}, {"ＡＢ", "Ｋｅｙ"}, {"ａｂ", "ｋｅｙ"}, {"ＡＢ", "ｋｅｙ"},
          {"ａＢ", "Ｋｅｙ"}}},
        {"lines without '='", "[s]\r\nk\r\nk=1\r\nflag\r\n x y \r\n", {{"s", "flag"}, {"s", "x y"}}},
        {"lines starting with ';'",
         "[s]\r\n;k=1\r\n; note\r\nk=v ; tail\r\n#k=2\r\n",
         {{"s", ";k"}, {"s", "; note"}, {"s", "#k"}}},
        {"blank lines", "\r\n\r\n  \r\n[s]\r\n\r\n\r\nk=v\r\n\r\n[t]\r\n\r\nk=w\r\n\r\n", {}},
        {"LF endings", "[s]\nk=v\nk2=v2\n[t]\nk=w", {}},
        {"CR endings", "[s]\rk=v\rk2=v2\r", {}},
        {"mixed endings, no final line break", "[s]\r\nk=v\n\r\nk2=v2", {}},
        {"GBK names with trail bytes '|', '\\\\', '[' and ']'",
         "[名亅称]\r\n乗=值乗\r\n乕键=乚\r\n[区乚]\r\n亅=1\r\n[乕区\r\nk=2\r\n",
         {{"名亅称", "乗"}, {"名亅称", "乕键"}, {"区乚", "亅"}, {"区乚", "k"}, {"区乚", "[乕区"}}},
        {"empty values", "[s]\r\nk=\r\nk2=   \r\nk3 =\r\n", {{"s", "k3"}}},
        {"long values",
         "[s]\r\nk=" + gbkLong + "\r\nk2=" + std::string(5000, 'a') + "\r\n[t]\r\nk=" + std::string(1023, 'b') +
             "\r\nk2=" + std::string(1024, 'c') + "\r\n",
         {{"t", "k2"}}},
        {"unnamed and empty-named sections",
         "top=1\r\n[s]\r\nk=1\r\n[]\r\nlost=2\r\n[ ]\r\nx=3\r\n",
         {{"", "top"}, {" ", "top"}, {"", "lost"}, {"", "x"}, {"s", "lost"}}},
        {"header lines with more after ']' or no ']'",
         "[s] junk\r\nk=1\r\n[t]x]\r\nk=2\r\n[u\r\nk=3\r\n",
         {{"t]x", "k"}, {"s", "[u"}}},
        {"unnamed keys", "[s]\r\n=1\r\n=2\r\nk=3\r\n =4\r\n", {{"s", " "}}},
        {"UTF-8 with byte-order mark",
         "\xEF\xBB\xBF[s]\r\nk=\xE4\xB8\xAD\xE6\x96\x87\r\nk2=\xF0\x9F\x98\x80\r\n[\xE8\x8A\x82]\r\n\xE9\x94\xAE=1\r\n",
         {}},
        {"UTF-16LE with byte-order mark", Utf16File(L"[s]\r\nk=\u4E2D\r\n[\u8282]\r\n\u952E=\U0001F600\r\n", true),
         {}},
        {"UTF-16BE with byte-order mark", Utf16File(L"[s]\r\nk=\u4E2D\r\n[\u8282]\r\n\u952E=2\r\n", false), {}},
        {"^Z, tabs and ideographic spaces",
         "[z]\x1a\r\n\tk\t=\tv\x1a\r\n[\xA1\xA1s\xA1\xA1]\r\n\xA1\xA1k\xA1\xA1=\xA1\xA1v\xA1\xA1\r\n",
         {{"z", "k"}, {"\xA1\xA1s\xA1\xA1", "\xA1\xA1k\xA1\xA1"}}},
        {"values holding '='", "[s]\r\nk=a=b\r\nk2 = = c\r\n", {}},
        {"invalid and truncated GBK", "[s]\r\nk=\x81\r\nk2=a\x81 b\r\nk3=\xff\x80\r\n[t]\r\nk=\xB0", {{"s", "k3"}}},
        {"NUL characters", "[s]\r\nk=a\0b\r\nk2\0x=1\r\n\0=2\r\n[t\0u]\r\nk=3\r\n"s, {{"t", "k"}}},
    };
}

TEST_F(IniDifferential, ReadsAnswerWhatThePlatformAnswers)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.what);
        const std::string path = FreshPath();
        WriteFileBytes(path, c.file);
        const IniDocument document = IniDocument::FromBytes(c.file);
        ExpectSameReads(document, path, kCommonQueries, "默认");
        ExpectSameReads(document, path, c.queries, "");
    }
}

TEST_F(IniDifferential, DefaultsAreTreatedAsThePlatformTreatsThem)
{
    const std::string path = FreshPath();
    const std::string file = "[s]\r\nk=1\r\nflag\r\n";
    WriteFileBytes(path, file);
    const IniDocument document = IniDocument::FromBytes(file);
    for (const char* fallback : {"d", "d  ", " ", "   ", " d ", "'q'", "\"q\"", "'", "", "x'", "'q' "}) {
        ExpectSameReads(document, path, {{"s", "missing"}, {"s", "flag"}, {"missing", "k"}}, fallback);
    }
}

TEST_F(IniDifferential, AMissingFileAnswersTheDefaults)
{
    const std::string path = FreshPath();
    const IniDocument document = ini::LoadIniFile(path);
    ExpectSameReads(document, path, kCommonQueries, "默认");
    EXPECT_EQ(document.GetInt("s", "k", -3), static_cast<int>(GetPrivateProfileIntA("s", "k", -3, path.c_str())));
    EXPECT_TRUE(document.SectionNames().empty());
}

TEST_F(IniDifferential, NumbersAreReadAsThePlatformReadsThem)
{
    const std::vector<std::string> values = {
        "12", "-5", "+7", "0x10", "0X10", "0x", "0xfg", "0b101", "0o17", "012", "12abc", "abc", "", "-", "'-3'",
        "' 12'", "\" 0x1F \"", "4294967295", "4294967296", "-2147483648", "2147483648", "99999999999",
        "1" + std::string(40, '0'), "'" + std::string(29, '1') + "'", "'" + std::string(28, '2') + "'",
        std::string(29, '3') + "9", "１２", "1 2", "0b2", "''",
    };
    std::string file = "[n]\r\n";
    for (size_t i = 0; i < values.size(); ++i)
        file += "i" + std::to_string(i) + "=" + values[i] + "\r\n";
    file += "novalue\r\n";
    const std::string path = FreshPath();
    WriteFileBytes(path, file);
    const IniDocument document = IniDocument::FromBytes(file);
    for (size_t i = 0; i <= values.size(); ++i) {
        const std::string key = i < values.size() ? "i" + std::to_string(i) : "novalue";
        SCOPED_TRACE(i < values.size() ? values[i] : key);
        EXPECT_EQ(document.GetInt("n", key, 77),
                  static_cast<int>(GetPrivateProfileIntA("n", key.c_str(), 77, path.c_str())));
    }
    EXPECT_EQ(document.GetInt("n", "missing", -9),
              static_cast<int>(GetPrivateProfileIntA("n", "missing", -9, path.c_str())));
}

TEST_F(IniDifferential, SectionNamesAreThePlatformsSectionNames)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.what);
        const std::string path = FreshPath();
        WriteFileBytes(path, c.file);
        std::vector<char> buffer(64 * 1024);
        DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
        std::vector<std::string> expected;
        for (const char* p = buffer.data(); p < buffer.data() + n && *p; p += strlen(p) + 1)
            expected.push_back(Shown(p));
        std::vector<std::string> actual;
        for (const std::string& name : IniDocument::FromBytes(c.file).SectionNames())
            actual.push_back(Shown(name));
        EXPECT_EQ(actual, expected);
    }
}

// --- Write sequences -------------------------------------------------------------------

struct Op {
    enum Kind { Set, RemoveKey, RemoveSection, Check } kind;
    std::string section;
    std::string key;
    std::string value;
};

Op Set(std::string s, std::string k, std::string v)
{
    return {Op::Set, std::move(s), std::move(k), std::move(v)};
}
Op RemoveKey(std::string s, std::string k)
{
    return {Op::RemoveKey, std::move(s), std::move(k), {}};
}
Op RemoveSection(std::string s)
{
    return {Op::RemoveSection, std::move(s), {}, {}};
}
// Compares a read in the middle of the sequence.
Op Check(std::string s, std::string k)
{
    return {Op::Check, std::move(s), std::move(k), {}};
}

struct WriteCase {
    const char* what;
    std::optional<std::string> file; // none: the file does not exist
    std::vector<Op> ops;
};

const std::string kBase = "[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n";

std::vector<WriteCase> WriteCases()
{
    const std::string longGbk = [] {
        std::string v;
        for (int i = 0; i < 700; ++i)
            v += "长";
        return v;
    }();
    std::string manySections;
    for (int i = 0; i < 10; ++i)
        manySections += "[s" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    std::vector<Op> removeAll;
    for (int i = 0; i < 10; ++i)
        removeAll.push_back(RemoveSection("s" + std::to_string(i)));

    return {
        {"a new key in an existing section", kBase, {Set("a", "w", "4")}},
        {"a large section with repeated keys", LargeSection(),
         {Set("big", "K3", "x"), RemoveKey("big", "k5"), Check("big", "k5"), Set("BIG", "new", "1"),
          RemoveKey("BIG", "k19"), Set("big", "K7", "changed"), RemoveKey("big", "k1"), Check("big", "k1")}},
        {"a new section at the end", kBase, {Set("c", "k", "v"), Set("c", "k2", "v2")}},
        {"an existing value changed", kBase, {Set("a", "x", "9"), Set("B", "Z", "8")}},
        {"an unchanged rewrite keeps the bytes", "[a]\nx = 1 \n\n[b]\nz=3", {Set("a", "x", "1"), Set("A", " x ", " 1")}},
        {"a change of letter case is a change", kBase, {Set("a", "x", "1"), Set("a", "y", "2"), Set("b", "z", "3"),
                                                         Set("a", "x", "X")}},
        {"blanks around names and values",
         std::nullopt,
         {Set(" s ", " k ", " v "), Check("s", "k"), Set("s", "k2", "v2 "), Check(" s", "k2"), Set("s", "k", "w")}},
        {"trailing blanks settled by a read", std::nullopt, {Set("s ", "k\t", "v  "), Check("s", "k")}},
        {"trailing blanks, then changes that change nothing", std::nullopt,
         {Set("s ", "k ", "v "), RemoveSection("missing"), RemoveKey("s", "missing"), Set("s", "k", "v")}},
        {"deleting keys", kBase, {RemoveKey("a", "x"), RemoveKey("a", "missing"), RemoveKey(" b", "z"),
                                  RemoveKey("B", "Z")}},
        {"deleting sections", kBase + "[c]\r\nk=1\r\n", {RemoveSection("b"), RemoveSection(" a"), RemoveSection("C")}},
        {"deleting a missing key or section changes nothing", "[a]\nx=1\n", {RemoveKey("a", "y"), RemoveSection("q")}},
        {"writes to a section before and after it is deleted", kBase,
         {Set("a", "x", "5"), Set("a", "y", "6"), RemoveSection("a"), Set("a", "y", "7"), Set("a", "x", "8")}},
        {"writes to a new section whose name loses its trailing blanks", std::nullopt,
         {Set("s ", "k", "1"), Set("s ", "k2", "2"), Set("s", "k3", "3"), Set("s ", "k", "4")}},
        {"duplicates: the first is changed, a later one found for deleting",
         "[a]\r\nx=1\r\nx=2\r\n[b]\r\nk=1\r\n[A]\r\nx=3\r\nonly=4\r\n",
         {RemoveKey("a", "only"), Check("A", "only"), Set("a", "x", "5"), Set("a", "only", "6"), RemoveKey("a", "x"),
          RemoveSection("a"), Check("a", "x")}},
        {"a missing file", std::nullopt, {Set("s", "k", "v"), Set("t", "k", "w"), RemoveKey("s", "k")}},
        {"a missing file untouched by deletions", std::nullopt, {RemoveKey("s", "k"), RemoveSection("s")}},
        {"the unnamed section", kBase, {Set("", "top", "1"), Set(" ", "top2", "2"), Check("", "top")}},
        {"the unnamed section of a missing file", std::nullopt,
         {Set("", "top", "1"), Set("s", "k", "v"), Set("", "top2", "2")}},
        {"the unnamed section of a file that had none", std::nullopt,
         {Set("s", "k", "v"), Set("", "top", "1"), RemoveSection(""), Set("", "again", "2")}},
        {"GBK names with trail bytes '|', '\\\\', '[' and ']'",
         "[名亅称]\r\n乗=1\r\n",
         {Set("名亅称", "乗", "值乗"), Set("区乚", "乕键", "乚"), Set("乕区", "亅", "1"), Check("区乚", "乕键")}},
        {"empty and very long values", kBase,
         {Set("a", "x", ""), Set("a", "long", std::string(3000, 'v')), Set("b", "gbk", longGbk), Check("b", "gbk")}},
        {"a key name holding '='", kBase, {Set("a", "p=q", "v"), Check("a", "p"), Set("a", "p", "w"), Set("a", "r", "1")}},
        {"a key line that reads as a header", kBase,
         {Set("a", "[h", "x]"), Check("h=x", "after"), Set("a", "after", "1"), Set("h=x", "k", "2"), Check("a", "after")}},
        {"a key line that reads as an empty header", kBase,
         {Set("a", "[]", "v"), Set("a", "after", "1"), Check("", "after")}},
        {"a key line that reads as an empty header, then a read", kBase, {Set("a", "[]", "v"), Check("a", "x")}},
        {"unnamed keys", "[s]\r\n=1\r\nk=2\r\n=3\r\n",
         {Set("s", "", "4"), Set("s", " = x", "5"), Check("s", ""), RemoveKey("s", "k"), Check("s", ""),
          Set("s", "z", "1")}},
        {"a new key read as unnamed after a named one", "[s]\r\nk=1\r\n",
         {Set("s", "=a", "1"), Set("s", "k2", "2"), Set("s", "=b", "2"), Check("s", "")}},
        {"a new key read as unnamed after an unnamed one", "[s]\r\n=1\r\n",
         {Set("s", "=x", "2"), Check("s", ""), Set("s", "z", "1")}},
        {"a first key whose GBK bytes read as a UTF-8 byte-order mark", std::nullopt,
         {Set("", "\xEF\xBB\xBF\xA1k", "v"), Check("", "\xEF\xBB\xBF\xA1k"), Set("s", "k", "值")}},
        {"comments and blank lines are kept, the layout is not", "; head\r\n\r\n[s]\r\n; note\r\n\r\nk = 1\r\nflag\r\n",
         {Set("s", "k2", "2"), Set("s", "flag", "on")}},
        {"LF endings and no final line break", "[s]\nk=1\n[t]\nk=2", {Set("t", "k", "3")}},
        {"an empty-named section joins the one before", "[s]\r\nk=1\r\n[]\r\nlost=2\r\n[t]\r\nk=3\r\n",
         {Set("t", "k", "4"), Check("s", "lost"), Set("s", "lost", "5")}},
        {"NUL characters", "[s]\r\nk=a\0b\r\n\0x\r\n=1\r\n\0=2\r\n[t\0u]\r\nk=3\r\n"s,
         {Set("s", "k", "c"), Check("t", "k"), Set("t", "k", "4")}},
        {"invalid and truncated GBK", "[s]\r\nk=\x81\r\nk2=a\x81 b\r\n[t]\r\nk=\xB0",
         {Set("s", "k3", "\xFF"), Set("t", "k2", "x\x81")}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[s]\r\nk=\xE4\xB8\xAD\r\n",
         {Set("s", "k2", "中文"), Set("节", "键", "值")}},
        {"UTF-16 with byte-order mark", Utf16File(L"[s]\r\nk=\u4E2D\r\n", true), {Set("s", "k2", "中文")}},
        {"UTF-16BE with byte-order mark", Utf16File(L"[s]\r\nk=1\r\n", false), {Set("s", "k", "2")}},
        {"emptied to nothing", manySections, removeAll},
        {"the unnamed section removed", "top=1\r\n[s]\r\nk=1\r\n", {RemoveSection(""), Set("", "new", "1")}},
        {"only the unnamed section, removed", "top=1\r\n", {RemoveSection(""), Set("", "new", "1")}},
        {"a file of blank lines", "\r\n\r\n", {Set("s", "k", "v")}},
        {"an empty file", "", {Set("", "k", "v")}},
        {"full-width letters are other names", "[ａｂ]\r\nｋ=0\r\n", {Set("ＡＢ", "ｋ", "1"), Set("ａｂ", "Ｋ", "2")}},
        {"a value made only of blanks", kBase, {Set("a", "x", "   "), Check("a", "x"), Set("a", "x", "")}},
        {"quotes are stored as given", kBase, {Set("a", "x", "'q'"), Check("a", "x"), Set("a", "y", "\"")}},
    };
}

void Apply(IniDocument& document, const Op& op)
{
    switch (op.kind) {
    case Op::Set:
        document.Set(op.section, op.key, op.value);
        break;
    case Op::RemoveKey:
        document.RemoveKey(op.section, op.key);
        break;
    case Op::RemoveSection:
        document.RemoveSection(op.section);
        break;
    case Op::Check:
        break;
    }
}

void ApplyToPlatform(const std::string& path, const Op& op)
{
    switch (op.kind) {
    case Op::Set:
        WritePrivateProfileStringA(op.section.c_str(), op.key.c_str(), op.value.c_str(), path.c_str());
        break;
    case Op::RemoveKey:
        WritePrivateProfileStringA(op.section.c_str(), op.key.c_str(), nullptr, path.c_str());
        break;
    case Op::RemoveSection:
        WritePrivateProfileStringA(op.section.c_str(), nullptr, nullptr, path.c_str());
        break;
    case Op::Check:
        break;
    }
}

TEST_F(IniDifferential, ChangesLeaveTheBytesThePlatformLeaves)
{
    for (const WriteCase& c : WriteCases()) {
        SCOPED_TRACE(c.what);
        const std::string platformPath = FreshPath();
        const std::string ourPath = FreshPath();
        if (c.file) {
            WriteFileBytes(platformPath, *c.file);
            WriteFileBytes(ourPath, *c.file);
        }
        IniDocument document = ini::LoadIniFile(ourPath);
        for (size_t i = 0; i < c.ops.size(); ++i) {
            const Op& op = c.ops[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            Apply(document, op);
            ApplyToPlatform(platformPath, op);
            if (op.kind == Op::Check)
                ExpectSameReads(document, platformPath, {{op.section, op.key}}, "默认");
        }
        const bool written = PathExists(platformPath);
        if (!c.file) {
            EXPECT_EQ(document.Modified(), written);
        }
        const std::string platformBytes = written ? ReadFileBytes(platformPath) : std::string();
        EXPECT_EQ(Shown(document.ToBytes()), Shown(platformBytes));
        ExpectSameReads(document, platformPath, kCommonQueries, "默认");
    }
}

// Random files and sequences over names and values chosen to meet the rules above: blanks,
// brackets, '=', quotes, unnamed keys and sections, NULs, bytes that are no GBK, a UTF-8
// byte-order mark. (Not UTF-16: on a file of odd length the platform reads past its buffer.)
TEST_F(IniDifferential, RandomSequencesLeaveWhatThePlatformLeaves)
{
    const std::vector<std::string> lines = {
        "[a]", "[A]", "[]", "[ ]", "[ b ]", "[b]", "[[a]]", "[a] junk", "[x=y]", "[\x81]", "a=1", "a = 1 ", "=2", "=",
        "k", "k=v", "k=\x81", ";c=3", "b=\t", "x]=y", "'q'=\"x\"", "\x1a", "  ", "", "a\0b=1"s, "\xEF\xBB\xBF"};
    const std::vector<std::string> names = {"a", "A", " a", "a ", "", "=", " =", "= ", "[", "]", "[x", "y]", "[]=",
                                            ";c", "\t", "b", "k", "=k", "k=", "x", "名亅", "\x81", "\xEF\xBB\xBF\xA1"};
    const std::vector<std::string> values = {"", "1", " 2 ", "'q'", "''", "\"", "=", "]", "x]", "]x", "v", "\t", "值",
                                             "\x81"};
    uint32_t seed = 20240601;
    auto pick = [&seed](const std::vector<std::string>& from) -> const std::string& {
        seed = seed * 1103515245u + 12345u;
        return from[(seed >> 16) % from.size()];
    };
    auto roll = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int round = 0; round < 400; ++round) {
        std::string file;
        for (uint32_t i = roll(6); i > 0; --i)
            file += pick(lines) + (roll(3) ? "\r\n" : "\n");
        const bool exists = roll(5) != 0;
        const std::string path = FreshPath();
        if (exists)
            WriteFileBytes(path, file);
        IniDocument document = exists ? IniDocument::FromBytes(file) : IniDocument();
        std::string steps = "file " + (exists ? Shown(file) : "missing");
        for (uint32_t i = 1 + roll(6); i > 0; --i) {
            const Op::Kind kind = static_cast<Op::Kind>(std::min(roll(5), 3u));
            const Op op{kind, pick(names), pick(names), pick(values)};
            steps += "\n" + std::to_string(kind) + " [" + Shown(op.section) + "] " + Shown(op.key) + " = " +
                     Shown(op.value);
            Apply(document, op);
            ApplyToPlatform(path, op);
            if (kind == Op::Check) {
                ASSERT_EQ(Shown(document.Get(op.section, op.key, "d")), Shown(PlatformGet(path, {op.section, op.key}, "d")))
                    << steps;
            }
        }
        ASSERT_EQ(Shown(document.ToBytes()), Shown(PathExists(path) ? ReadFileBytes(path) : std::string())) << steps;
        for (int i = 0; i < 8; ++i) {
            const Query q{pick(names), pick(names)};
            ASSERT_EQ(Shown(document.Get(q.section, q.key, "d")), Shown(PlatformGet(path, q, "d")))
                << steps << "\nthen [" << Shown(q.section) << "] " << Shown(q.key);
        }
    }
}

TEST_F(IniDifferential, AnUnchangedFileIsNotModified)
{
    const std::string path = FreshPath();
    const std::string file = "[a]\nx = 1 \n\n[b]\nz=3";
    WriteFileBytes(path, file);
    IniDocument document = IniDocument::FromBytes(file);
    document.Set("a", "x", "1");
    document.Set(" A ", "X", "1");
    document.RemoveKey("b", "missing");
    document.RemoveSection("missing");
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.ToBytes(), file);
}

} // namespace
