#include "system/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNamesTest, OnlyOnePlainNameStaysInItsDirectory)
{
    struct Case {
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"网游", true},
        {"淺", true},          // its trail byte is '\\'
        {"東區", true},        // its trail byte is '|'
        {"a b.c", true},
        {" leading blank", true},
        {"...x", true},
        {"CONSOLE", true},     // only the device names themselves
        {"COM0", true},
        {"LPT10", true},
        {"", false},
        {".", false},
        {"..", false},
        {"..\\..\\数据", false},
        {"C:\\Users", false},
        {"a/b", false},
        {"C:", false},
        {"a*", false},
        {"a?", false},
        {"say \"hi\"", false},
        {"<a>", false},
        {"a|b", false},
        {"line\r\nbreak", false},
        {"line\nbreak", false},
        {"tab\t", false},
        {"trailing blank ", false},
        {"trailing dot.", false},
        {"CON", false},
        {"con", false},
        {"Nul.txt", false},
        {"prn.a.b", false},
        {"aux", false},
        {"COM1", false},
        {"com9.ini", false},
        {"LPT1", false},
        {"lpt9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.plain, sys::IsPlainName(c.name)) << c.name;
}

} // namespace
