/*
 * These tests pin down how the text helpers treat code page 936 strings, where the second byte of
 * a character can equal an ASCII delimiter. Three sample characters with such trail bytes run
 * through searching, splitting, joining and comparing, so a plain byte search would fail. The
 * expected offsets and lengths count bytes, not characters, and rest on the narrow literals being
 * encoded in that code page, which the first test checks.
 */
#include "framework/Text.h"

#include <gtest/gtest.h>

namespace {

// GBK characters whose trail byte is an ASCII delimiter.
const std::string kBarTrail = "東";       // 0x96 0x7C: trail byte '|'
const std::string kBackslashTrail = "淺"; // 0x9C 0x5C: trail byte '\\'
const std::string kBracketTrail = "擺";   // 0x94 0x5B: trail byte '['

TEST(TextTest, SampleCharactersHaveDelimiterTrailBytes)
{
    // In a build with another narrow character set, such as UTF-8, the sample would have different
    // bytes, and this failure would explain the later ones.
    EXPECT_EQ("\x96\x7C", kBarTrail);
    EXPECT_EQ("\x9C\x5C", kBackslashTrail);
    EXPECT_EQ("\x94\x5B", kBracketTrail);
}

TEST(TextTest, FindSkipsTrailBytes)
{
    // The bytes are 96 7C 7C 61: the 7C at 1 belongs to the character, so the match is at 2.
    EXPECT_EQ(2u, text::Find(kBarTrail + "|a", '|'));
    EXPECT_EQ(std::string::npos, text::Find(kBarTrail + kBarTrail, '|'));
    EXPECT_EQ(3u, text::Find("a|b|c", '|', 2));
    // The start offset is inclusive: a search from 1 finds the delimiter at 1, while one from 2
    // goes on to 3.
    EXPECT_EQ(1u, text::Find("a|b|c", '|', 1));
    // `from` inside a character does not make its trail byte a match.
    EXPECT_EQ(3u, text::Find("a" + kBarTrail + "|", '|', 2));
    EXPECT_EQ(std::string::npos, text::Find("", '|'));
}

TEST(TextTest, FindTextStartsOnCharacterBoundaries)
{
    // The bytes "|x" occur at 1, inside 東, and again at 3.
    std::string s = kBarTrail + "x|x";
    EXPECT_EQ(3u, text::Find(s, std::string("|x")));
    EXPECT_EQ(std::string::npos, text::Find(kBarTrail + "x", std::string("|x")));
    EXPECT_EQ(0u, text::Find(s, kBarTrail));
    // The only occurrence starts at 0, so a search from its second byte finds nothing.
    EXPECT_EQ(std::string::npos, text::Find(s, kBarTrail, 1));
    EXPECT_EQ(std::string::npos, text::Find("ab", std::string("abc")));
}

TEST(TextTest, CompleteLengthDropsOnlyACutLastCharacter)
{
    // Bytes pair up from the start of the text, so whether a final 96 is cut depends on what
    // precedes it: two make one whole character, and of three the last is dropped, leaving 2.
    const struct {
        std::string text;
        size_t length;
    } cases[] = {
        {"", 0},
        {"ab", 2},
        {kBarTrail, 2},
        {"a" + kBarTrail, 3},
        {"a\x96", 1},                  // a lead byte at the end
        {kBarTrail + "\x96", 2},
        {"\x96\x96", 2},               // the second is the first one's trail byte
        {"\x96\x96\x96", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.length, text::CompleteLength(c.text)) << c.text;
}

TEST(TextTest, FindLastSkipsTrailBytes)
{
    // 5C stands at offsets 2, 4, 5 and 7, but 4 and 7 are trail bytes, so the last real separator
    // is at 5.
    std::string path = "C:\\" + kBackslashTrail + "\\" + kBackslashTrail + ".exe";
    EXPECT_EQ(5u, text::FindLast(path, '\\'));
    EXPECT_EQ(std::string::npos, text::FindLast(kBackslashTrail, '\\'));
    EXPECT_EQ(std::string::npos, text::FindLast("", '\\'));
}

TEST(TextTest, SplitTextKeepsEveryPiece)
{
    struct Case {
        std::string text;
        char delimiter;
        std::vector<std::string> pieces;
    };
    // The number of pieces is one more than the number of real delimiters, so an empty text gives
    // one empty piece and not an empty list.
    const Case cases[] = {
        {"", '|', {""}},
        {"a", '|', {"a"}},
        {"a|b", '|', {"a", "b"}},
        {"a||b", '|', {"a", "", "b"}},
        {"a|", '|', {"a", ""}},
        {"|", '|', {"", ""}},
        {"|a", '|', {"", "a"}},
        {kBarTrail + "|" + kBarTrail, '|', {kBarTrail, kBarTrail}},
        {kBarTrail + kBarTrail, '|', {kBarTrail + kBarTrail}},
        {kBackslashTrail + "\\x", '\\', {kBackslashTrail, "x"}},
        {kBracketTrail + "[" + kBracketTrail, '[', {kBracketTrail, kBracketTrail}},
        // A cut character at the end stays a piece of its own byte.
        {"a|\x96", '|', {"a", "\x96"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pieces, text::SplitText(c.text, c.delimiter)) << c.text;
}

TEST(TextTest, JoinTextIsTheInverseOfSplitText)
{
    EXPECT_EQ("", text::JoinText({}, '|'));
    EXPECT_EQ("a", text::JoinText({"a"}, '|'));
    EXPECT_EQ("a||b", text::JoinText({"a", "", "b"}, '|'));
    // Splits into the character, an empty piece and "x"; losing the empty piece would join back
    // with one bar too few.
    std::string joined = kBarTrail + "|" + "|x";
    EXPECT_EQ(joined, text::JoinText(text::SplitText(joined, '|'), '|'));
}

TEST(TextTest, EqualsIgnoreCase)
{
    struct Case {
        std::string a, b;
        bool equal;
    };
    // Only letter case may differ: a prefix is not equal to the longer text, and a hyphen counts
    // like other characters.
    const Case cases[] = {
        {"deskupdate.exe", "deskUpdate.EXE", true},
        {"/PaperCenter", "/papercenter", true},
        {"", "", true},
        {"desk.exe", "desk.dll", false},
        {"abc", "abcd", false},
        {"co-op", "coop", false},
        {"澜岳桌面", "澜岳桌面", true},
        {"澜岳桌面", "澜岳", false},
        {kBarTrail, kBackslashTrail, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.equal, text::EqualsIgnoreCase(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(TextTest, FormatHasNoLengthLimit)
{
    EXPECT_EQ("分区1-7", text::Format("%s%d-%d", "分区", 1, 7));
    std::string longArg(5000, 'x');
    std::string formatted = text::Format("<%s>", longArg.c_str());
    EXPECT_EQ("<" + longArg + ">", formatted);
    EXPECT_EQ("", text::Format("%s", ""));
    // Around the length that still fits the short buffer.
    for (size_t length : {254u, 255u, 256u, 257u}) {
        // With its terminating NUL, a text of 255 characters takes 256 bytes, so the lengths fall
        // on both sides of that size.
        const std::string arg(length, 'y');
        EXPECT_EQ(arg, text::Format("%s", arg.c_str())) << length;
    }
}

TEST(TextTest, WidenAndNarrowUseCodePage936)
{
    // The escapes name the characters by code point, so the expected value does not depend on how
    // the narrow literal is encoded.
    EXPECT_EQ(std::wstring(L"\u6F9C\u5CB3\u684C\u9762"), text::Widen("澜岳桌面"));
    EXPECT_EQ(std::wstring(L"\u6771|"), text::Widen(kBarTrail + "|"));
    EXPECT_EQ(kBarTrail + "|", text::Narrow(L"\u6771|"));
    EXPECT_EQ("", text::Narrow(L""));
    EXPECT_EQ(std::wstring(), text::Widen(""));
}

} // namespace
