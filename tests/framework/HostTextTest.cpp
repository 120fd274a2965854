// The host build's answers to the text calls against the system's, over every single byte,
// every double-byte code and every UTF-16 unit, plus mixed texts.
#include "framework/TextCalls.h"
#include "tests/fuzz/hosttext/HostText.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned kCp936 = 936;
constexpr unsigned kUtf8 = text::calls::kUtf8CodePage;

std::string Hex(const std::string& bytes)
{
    std::string out;
    char piece[4];
    for (char c : bytes) {
        snprintf(piece, sizeof piece, "%02X ", static_cast<unsigned char>(c));
        out += piece;
    }
    return out;
}

std::string Hex(const std::wstring& units)
{
    std::string out;
    char piece[6];
    for (wchar_t c : units) {
        snprintf(piece, sizeof piece, "%04X ", static_cast<unsigned>(c));
        out += piece;
    }
    return out;
}

// The units both give for `bytes`, as "count: units"; a mismatch names the input.
std::string Widened(bool host, unsigned codePage, bool strict, const std::string& bytes)
{
    std::wstring wide(bytes.size() * 2 + 2, L'\0');
    const int size = static_cast<int>(bytes.size());
    const int capacity = static_cast<int>(wide.size());
    const int counted = host ? hosttext::ToWide(codePage, strict, bytes.data(), size, nullptr, 0)
                             : text::calls::ToWide(codePage, strict, bytes.data(), size, nullptr, 0);
    const int n = host ? hosttext::ToWide(codePage, strict, bytes.data(), size, &wide[0], capacity)
                       : text::calls::ToWide(codePage, strict, bytes.data(), size, &wide[0], capacity);
    wide.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return std::to_string(counted) + "/" + std::to_string(n) + ": " + Hex(wide);
}

std::string Narrowed(bool host, unsigned codePage, bool exact, const std::wstring& wide)
{
    std::string bytes(wide.size() * 4 + 4, '\0');
    const int size = static_cast<int>(wide.size());
    const int capacity = static_cast<int>(bytes.size());
    bool usedDefault = false;
    const int counted = host ? hosttext::FromWide(codePage, exact, wide.data(), size, nullptr, 0, nullptr)
                             : text::calls::FromWide(codePage, exact, wide.data(), size, nullptr, 0, nullptr);
    const int n = host ? hosttext::FromWide(codePage, exact, wide.data(), size, &bytes[0], capacity, &usedDefault)
                       : text::calls::FromWide(codePage, exact, wide.data(), size, &bytes[0], capacity, &usedDefault);
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return std::to_string(counted) + "/" + std::to_string(n) + (usedDefault ? " default: " : ": ") + Hex(bytes);
}

// Checks every input of `inputs` both ways, and stops at the first few mismatches.
template <typename Input, typename Answer>
void ExpectSameAnswers(const std::vector<Input>& inputs, Answer answer)
{
    int mismatches = 0;
    for (const Input& input : inputs) {
        const std::string system = answer(false, input), host = answer(true, input);
        if (system != host) {
            ADD_FAILURE() << "for " << Hex(input) << " the system answers " << system << ", the host " << host;
            if (++mismatches == 5)
                return;
        }
    }
}

std::vector<std::string> SingleBytes()
{
    std::vector<std::string> inputs;
    for (int b = 0; b < 256; ++b)
        inputs.push_back(std::string(1, static_cast<char>(b)));
    return inputs;
}

std::vector<std::string> BytePairs()
{
    std::vector<std::string> inputs;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            inputs.push_back({static_cast<char>(a), static_cast<char>(b)});
    return inputs;
}

// Texts mixed from the bytes that matter: ASCII, NUL, lead and trail bytes of both code
// pages, and what follows a lead byte.
std::vector<std::string> MixedTexts(int count)
{
    static const unsigned char kBytes[] = {0x00, 0x0A, 0x20, 0x3F, 0x41, 0x5C, 0x61, 0x7C, 0x7F, 0x80,
                                           0x81, 0x8F, 0x9F, 0xA0, 0xA1, 0xBF, 0xC0, 0xC2, 0xD6, 0xDF,
                                           0xE0, 0xE4, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFE, 0xFF};
    std::mt19937 random(936);
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i) {
        std::string s(1 + random() % 12, '\0');
        for (char& c : s)
            c = static_cast<char>(random() % 3 == 0 ? random() % 256 : kBytes[random() % sizeof kBytes]);
        inputs.push_back(s);
    }
    return inputs;
}

std::vector<std::wstring> SingleUnits()
{
    std::vector<std::wstring> inputs;
    for (int u = 0; u < 0x10000; ++u)
        inputs.push_back(std::wstring(1, static_cast<wchar_t>(u)));
    return inputs;
}

std::vector<std::wstring> MixedWideTexts(int count)
{
    static const wchar_t kUnits[] = {0x0000, 0x003F, 0x0041, 0x0061, 0x00A6, 0x00AD, 0x00E9, 0x00C9, 0x2022,
                                     0x4E2D, 0x6587, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xF8F5, 0xFF21,
                                     0xFF41, 0xFFFD, 0xFFFF, 0x0130, 0x0131, 0x017F, 0x212A};
    std::mt19937 random(65001);
    std::vector<std::wstring> inputs;
    for (int i = 0; i < count; ++i) {
        std::wstring s(1 + random() % 8, L'\0');
        for (wchar_t& c : s)
            c = static_cast<wchar_t>(random() % 3 == 0 ? random() % 0x10000
                                                       : kUnits[random() % (sizeof kUnits / sizeof *kUnits)]);
        inputs.push_back(s);
    }
    return inputs;
}

TEST(HostTextTest, LeadBytesAreTheSystems)
{
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(text::calls::IsLeadByte936(static_cast<unsigned char>(b)),
                  hosttext::IsLeadByte936(static_cast<unsigned char>(b)))
            << "byte " << b;
}

TEST(HostTextTest, CodePage936ToUtf16IsTheSystems)
{
    std::vector<std::string> inputs = SingleBytes();
    for (const std::string& pair : BytePairs())
        inputs.push_back(pair);
    for (const std::string& mixed : MixedTexts(20000))
        inputs.push_back(mixed);
    for (bool strict : {false, true})
        ExpectSameAnswers(inputs, [&](bool host, const std::string& s) { return Widened(host, kCp936, strict, s); });
}

TEST(HostTextTest, Utf16ToCodePage936IsTheSystems)
{
    std::vector<std::wstring> inputs = SingleUnits();
    for (const std::wstring& mixed : MixedWideTexts(20000))
        inputs.push_back(mixed);
    for (bool exact : {false, true})
        ExpectSameAnswers(inputs, [&](bool host, const std::wstring& w) { return Narrowed(host, kCp936, exact, w); });
}

TEST(HostTextTest, Utf8ToUtf16IsTheSystems)
{
    std::vector<std::string> inputs = SingleBytes();
    for (const std::string& pair : BytePairs())
        inputs.push_back(pair);
    // Every three bytes that start a longer sequence, and four-byte starts with every
    // second and third byte before a fitting and a bad fourth.
    for (int a = 0xC0; a < 0x100; ++a)
        for (int b = 0; b < 256; ++b)
            for (int c = 0; c < 256; c += a < 0xE0 || a >= 0xF0 ? 17 : 1)
                inputs.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
    for (int a = 0xF0; a < 0xF8; ++a)
        for (int b = 0x70; b < 0xC8; ++b)
            for (int c = 0x70; c < 0xC8; c += 3)
                for (int d : {0x41, 0x80, 0xBF, 0xC0})
                    inputs.push_back(
                        {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)});
    for (const std::string& mixed : MixedTexts(20000))
        inputs.push_back(mixed);
    for (bool strict : {false, true})
        ExpectSameAnswers(inputs, [&](bool host, const std::string& s) { return Widened(host, kUtf8, strict, s); });
}

TEST(HostTextTest, Utf16ToUtf8IsTheSystems)
{
    std::vector<std::wstring> inputs = SingleUnits();
    for (int high = 0xD800; high < 0xDC00; high += 7)
        for (int low : {0xDC00, 0xDE37, 0xDFFF, 0x0041, 0xD800})
            inputs.push_back({static_cast<wchar_t>(high), static_cast<wchar_t>(low)});
    for (const std::wstring& mixed : MixedWideTexts(20000))
        inputs.push_back(mixed);
    ExpectSameAnswers(inputs, [&](bool host, const std::wstring& w) { return Narrowed(host, kUtf8, false, w); });
}

// Each unit against nothing, itself, and its upper and lower case; then mixed texts
// against each other and against the device names the path rule looks for.
TEST(HostTextTest, WideComparisonIsTheSystems)
{
    std::vector<std::wstring> inputs;
    for (int u = 0; u < 0x10000; ++u) {
        wchar_t upper = static_cast<wchar_t>(u), lower = static_cast<wchar_t>(u);
        CharUpperBuffW(&upper, 1);
        CharLowerBuffW(&lower, 1);
        for (wchar_t other : {L'\0', static_cast<wchar_t>(u), upper, lower})
            inputs.push_back(std::wstring{static_cast<wchar_t>(u), L'|'} + (other ? std::wstring(1, other) : L""));
    }
    const std::vector<std::wstring> mixed = MixedWideTexts(4000);
    for (size_t i = 0; i + 1 < mixed.size(); i += 2)
        inputs.push_back(mixed[i] + L"|" + mixed[i + 1]);
    for (const std::wstring& m : mixed)
        for (const wchar_t* name : {L"CON", L"com", L"lyzmPacket.ini"})
            inputs.push_back(m.substr(0, 2) + L"con" + m.substr(std::min<size_t>(2, m.size())) + L"|" + name);
    ExpectSameAnswers(inputs, [](bool host, const std::wstring& pair) {
        const size_t bar = pair.find(L'|');
        const std::wstring a = pair.substr(0, bar), b = pair.substr(bar + 1);
        const int aSize = static_cast<int>(a.size()), bSize = static_cast<int>(b.size());
        const bool equal = host ? hosttext::WideEqualIgnoringCase(a.data(), aSize, b.c_str(), -1)
                                : text::calls::WideEqualIgnoringCase(a.data(), aSize, b.c_str(), -1);
        return std::string(equal ? "equal" : "different");
    });
}

// Each single byte and double-byte code against nothing, itself and the code of its upper
// and lower case, then mixed texts against each other.
TEST(HostTextTest, AnsiComparisonIsTheSystems)
{
    std::vector<std::string> codes = SingleBytes();
    for (int lead = 0x81; lead < 0xFF; ++lead)
        for (int trail = 0x40; trail < 0xFF; ++trail)
            codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    std::vector<std::string> inputs;
    for (const std::string& code : codes) {
        wchar_t wide[2] = {};
        if (text::calls::ToWide(kCp936, true, code.data(), static_cast<int>(code.size()), wide, 2) != 1)
            continue;
        wchar_t upper = wide[0], lower = wide[0];
        CharUpperBuffW(&upper, 1);
        CharLowerBuffW(&lower, 1);
        for (wchar_t other : {upper, lower}) {
            char narrow[4] = {};
            const int n = text::calls::FromWide(kCp936, true, &other, 1, narrow, sizeof narrow, nullptr);
            inputs.push_back(code + "|" + std::string(narrow, static_cast<size_t>(n)));
        }
        inputs.push_back(code + "|");
    }
    const std::vector<std::string> mixed = MixedTexts(4000);
    for (size_t i = 0; i + 1 < mixed.size(); i += 2)
        inputs.push_back(mixed[i] + "|" + mixed[i + 1]);
    ExpectSameAnswers(inputs, [](bool host, const std::string& pair) {
        // Both answers are asked of the same two texts, wherever the split falls.
        const size_t bar = pair.find('|', pair.size() >= 2 && pair[1] == '|' && (pair[0] & 0x80) ? 2 : 0);
        const std::string a = pair.substr(0, bar), b = pair.substr(bar + 1);
        const int aSize = static_cast<int>(a.size()), bSize = static_cast<int>(b.size());
        const bool equal = host ? hosttext::AnsiEqualIgnoringCase(a.data(), aSize, b.data(), bSize)
                                : text::calls::AnsiEqualIgnoringCase(a.data(), aSize, b.data(), bSize);
        return std::string(equal ? "equal" : "different");
    });
}

} // namespace
