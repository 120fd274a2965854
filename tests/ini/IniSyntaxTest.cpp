// The shortcut by which a write skips parsing its own line again: it may only answer yes
// where the parse gives the line back unchanged.
#include "ini/IniSyntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every text of up to `length` pieces of `alphabet`.
std::vector<std::wstring> Texts(const std::vector<std::wstring>& alphabet, size_t length)
{
    std::vector<std::wstring> texts = {L""};
    for (size_t start = 0, n = 0; n < length; ++n) {
        const size_t end = texts.size();
        for (size_t i = start; i < end; ++i)
            for (const std::wstring& piece : alphabet)
                texts.push_back(texts[i] + piece);
        start = end;
    }
    return texts;
}

TEST(IniSyntax, ParsesBackUnchangedOnlyWhereTheParseAgrees)
{
    // Blanks of every kind, the characters the syntax gives a meaning, a NUL, a CJK letter
    // and the ideographic space, which is no blank.
    const std::vector<std::wstring> alphabet = {L"a", L" ", L"\t", L"\x1A", L"\v", L"=", L"[", L"]",
                                                std::wstring(1, L'\0'), L"键", L"\x3000"};
    const std::vector<std::wstring> texts = Texts(alphabet, 3);
    for (const std::wstring& name : texts) {
        for (const std::wstring& value : texts) {
            if (!ini::ParsesBackUnchanged(name, value))
                continue;
            const ini::Line line = ini::ParseLine(name + L"=" + value);
            ASSERT_EQ(line.kind, ini::Line::Entry) << testing::PrintToString(name + L"=" + value);
            ASSERT_EQ(line.name, name) << testing::PrintToString(name + L"=" + value);
            ASSERT_EQ(line.value, value) << testing::PrintToString(name + L"=" + value);
            ASSERT_TRUE(line.hasValue);
            ASSERT_EQ(line.writtenNameLength, name.size());
        }
    }
    // What desk.ini holds takes the shortcut.
    EXPECT_TRUE(ini::ParsesBackUnchanged(L"皮肤设置", L"默认风格|350|#000000|-影"));
    EXPECT_TRUE(ini::ParsesBackUnchanged(L"主页地址", L""));
}

} // namespace
