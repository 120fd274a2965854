// What IniDocument does beyond the platform's functions: it never writes a line break
// inside a name or value, never cuts a value, and stays fast and whole on damaged files.
#include "ini/IniDocument.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;
using ini::IniDocument;

namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

struct LineBreakCase {
    const char* what;
    std::string section, key, value;
    std::string expectedBytes;
};

TEST(IniDocumentLineBreaks, NamesAndValuesAreKeptUpToTheirFirstLineBreak)
{
    const std::vector<LineBreakCase> cases = {
        {"CR LF in a value", "s", "k", "a\r\nb=c", "[s]\r\nk=a\r\n"},
        {"LF in a value", "s", "k", "a\n[t]\nx=1", "[s]\r\nk=a\r\n"},
        {"CR in a value", "s", "k", "a\rb", "[s]\r\nk=a\r\n"},
        {"a value that starts with a line break", "s", "k", "\r\nb=c", "[s]\r\nk=\r\n"},
        {"LF in a key", "s", "k\ninjected=1", "v", "[s]\r\nk=v\r\n"},
        {"CR LF in a section", "s\r\n[t]", "k", "v", "[s]\r\nk=v\r\n"},
        {"GBK text before the break", "分区", "名称", "值\r\n[坏]", "[分区]\r\n名称=值\r\n"},
    };
    for (const LineBreakCase& c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument document;
        document.Set(c.section, c.key, c.value);
        EXPECT_EQ(document.ToBytes(), c.expectedBytes);

        // Reads cut the names the same way, so what was set is found again.
        const std::string kept = c.value.substr(0, c.value.find_first_of("\r\n"));
        EXPECT_EQ(document.Get(c.section, c.key, "none"), kept);
        const IniDocument reloaded = IniDocument::FromBytes(document.ToBytes());
        EXPECT_EQ(reloaded.SectionNames(), document.SectionNames());
        EXPECT_EQ(reloaded.Get(c.section, c.key, "none"), kept);
    }
}

TEST(IniDocumentValues, LongValuesAreNeverCut)
{
    std::string table = "-开";
    for (int i = 0; i < 400; ++i)
        table += "|<192.168." + std::to_string(i / 250) + "." + std::to_string(i % 250) + "-192.168.9.9>分区" +
                 std::to_string(i);
    ASSERT_GT(table.size(), 10000u);
    const std::string huge(100000, 'x'); // beyond what the platform's ANSI calls can pass at all

    IniDocument document;
    document.Set("分区配置", "智能分区", table);
    document.Set("s", "huge", huge);
    EXPECT_EQ(document.Get("分区配置", "智能分区"), table);
    EXPECT_EQ(document.Get("s", "huge"), huge);

    const IniDocument reloaded = IniDocument::FromBytes(document.ToBytes());
    EXPECT_EQ(reloaded.Get("分区配置", "智能分区"), table);
    EXPECT_EQ(reloaded.Get("s", "huge"), huge);
}

TEST(IniDocumentCopies, ACopyTakenBetweenChangesIsTheSameFileAndIndependent)
{
    IniDocument document = IniDocument::FromBytes("[s]\r\nk=1\r\n");
    document.Set("s ", "k2 ", "2 "); // written with the blanks, read back trimmed
    const std::string written = document.ToBytes();
    ASSERT_EQ(written, "[s]\r\nk=1\r\nk2 =2 \r\n");

    IniDocument copy = document;
    EXPECT_EQ(copy.ToBytes(), written);
    EXPECT_TRUE(copy.Modified());
    EXPECT_EQ(copy.Get("s", "k2"), "2");

    copy.Set("s", "k", "changed");
    copy.RemoveSection("s");
    EXPECT_EQ(document.ToBytes(), written);
    EXPECT_EQ(document.Get("s", "k"), "1");
    EXPECT_EQ(copy.Get("s", "k", "gone"), "gone");

    IniDocument moved = std::move(copy);
    EXPECT_EQ(moved.ToBytes(), "");
    copy = document;
    EXPECT_EQ(copy.ToBytes(), written);
}

// Garbage of every byte value, NULs and lone lead bytes included; the same bytes every run.
std::string Garbage(size_t size)
{
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 23);
    }
    return bytes;
}

struct DamagedCase {
    const char* what;
    std::string bytes;
};

TEST(IniDocumentDamagedFiles, ParseQuicklyAndStayUsable)
{
    std::string manySections, sameSection;
    for (int i = 0; i < 10000; ++i) {
        manySections += "[分区" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
        sameSection += "[s]\r\nk" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    }
    const std::vector<DamagedCase> cases = {
        {"truncated in a GBK lead byte", "[分区]\r\n名称=网吧\xCD"},
        {"a section name truncated in a lead byte", "[分\xC7"},
        {"binary garbage with NULs", Garbage(256 * 1024)},
        {"garbage after a good start", "[s]\r\nk=1\r\n" + Garbage(4096)},
        {"a 10 MB value", "[s]\r\nk=" + std::string(10 * 1024 * 1024, 'v') + "\r\nk2=2\r\n"},
        {"a section without ']'", "[s\r\nk=1\r\n[t\r\n[u]\r\nk=2"},
        {"only brackets", "[\r\n]\r\n[]\r\n[[]]\r\n]]][[[\r\n"},
        {"10,000 sections", manySections},
        {"10,000 sections of one name", sameSection},
        {"a UTF-16 file of odd length", "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0""1\0\r"s},
        {"a UTF-8 file with invalid sequences", "\xEF\xBB\xBF[s]\r\nk=\xC3\x28\xE2\x82\r\n"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LARGE_INTEGER start = Now();
        IniDocument document = IniDocument::FromBytes(c.bytes);
        const double parse = Seconds(start, Now());
        EXPECT_LT(parse, 1.0);

        EXPECT_EQ(document.ToBytes(), c.bytes); // nothing changed yet
        document.Get("s", "k", "default");
        document.GetInt("s", "k", 0);
        document.SectionNames();

        document.Set("新区", "名称", "值");
        EXPECT_EQ(document.Get("新区", "名称"), "值");
        document.RemoveSection("s");
        EXPECT_EQ(document.Get("s", "k", "gone"), "gone");
        const IniDocument reloaded = IniDocument::FromBytes(document.ToBytes());
        EXPECT_EQ(reloaded.Get("新区", "名称"), "值");
        EXPECT_LT(Seconds(start, Now()), 3.0);
    }
}

TEST(IniDocumentDamagedFiles, TenThousandSectionsAreAllFound)
{
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "[分区" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    const IniDocument document = IniDocument::FromBytes(bytes);
    ASSERT_EQ(document.SectionNames().size(), 10000u);
    for (int i = 0; i < 10000; i += 997)
        EXPECT_EQ(document.GetInt("分区" + std::to_string(i), "k", -1), i);
}

// The whole-configuration save of 200 partitions writes about 20,000 keys into a new
// document; the loads read as many. Both must grow linearly.
TEST(IniDocumentSpeed, TwentyThousandKeys)
{
    struct Shape {
        const char* what;
        int sections, keysPerSection;
    };
    const Shape shapes[] = {{"200 sections of 100 keys", 200, 100}, {"one section of 20,000 keys", 1, 20000}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const LARGE_INTEGER start = Now();
        IniDocument document;
        for (int s = 0; s < shape.sections; ++s)
            for (int k = 0; k < shape.keysPerSection; ++k)
                document.Set("皮肤设置_分区" + std::to_string(s), "键" + std::to_string(k), "值|" + std::to_string(k));
        const LARGE_INTEGER built = Now();
        const std::string bytes = document.ToBytes();
        const LARGE_INTEGER serialised = Now();
        const IniDocument loaded = IniDocument::FromBytes(bytes);
        const LARGE_INTEGER parsed = Now();
        int found = 0;
        for (int s = 0; s < shape.sections; ++s)
            for (int k = 0; k < shape.keysPerSection; ++k)
                found += loaded.Has("皮肤设置_分区" + std::to_string(s), "键" + std::to_string(k));
        const LARGE_INTEGER read = Now();

        EXPECT_EQ(found, 20000);
        std::printf("%s (%u bytes): 20,000 Set %.1f ms, serialise %.1f ms, parse %.1f ms, 20,000 reads %.1f ms\n",
                    shape.what, static_cast<unsigned>(bytes.size()), 1000 * Seconds(start, built),
                    1000 * Seconds(built, serialised), 1000 * Seconds(serialised, parsed),
                    1000 * Seconds(parsed, read));
        EXPECT_LT(Seconds(start, read), 2.0);
    }
}

} // namespace
