// Writes, as C++ source, the system's answers for code page 936 that the host build of the
// parsers needs: which bytes lead a character, what every single byte and every byte pair
// converts to and whether a strict conversion takes it, the codes that a conversion from
// UTF-16 gives where they are not simply the way back, the characters that a
// case-insensitive comparison ignores, and the character each compares equal to.
// Run under Wine: wine text_tables.exe > tests/fuzz/hosttext/HostTextTables.cpp
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

constexpr UINT kCp = 936;
constexpr int kFirstLead = 0x81;
constexpr int kLeadCount = 126;

WCHAR Single(unsigned char b, bool* valid)
{
    const char c = static_cast<char>(b);
    WCHAR w = 0;
    MultiByteToWideChar(kCp, 0, &c, 1, &w, 1);
    *valid = MultiByteToWideChar(kCp, MB_ERR_INVALID_CHARS, &c, 1, nullptr, 0) == 1;
    return w;
}

// A lead byte before a NUL is a character of its own, and so is the NUL: that pair is no
// code and is listed as 0.
WCHAR Pair(int lead, int trail, bool* valid)
{
    const char c[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    WCHAR w[2] = {};
    *valid = false;
    if (trail == 0 && MultiByteToWideChar(kCp, 0, c, 2, w, 2) == 2 && w[1] == 0)
        return 0;
    if (MultiByteToWideChar(kCp, 0, c, 2, w, 2) != 1) {
        std::fprintf(stderr, "pair %02X %02X does not give one character\n", lead, trail);
        std::exit(1);
    }
    *valid = MultiByteToWideChar(kCp, MB_ERR_INVALID_CHARS, c, 2, nullptr, 0) == 1;
    return w[0];
}

// A code as one number: a single byte as itself, a pair as lead * 256 + trail.
int ToCode(WCHAR w, DWORD flags, bool* usedDefault)
{
    char out[4] = {};
    BOOL defaulted = FALSE;
    const int n = WideCharToMultiByte(kCp, flags, &w, 1, out, sizeof out, nullptr, &defaulted);
    *usedDefault = defaulted != FALSE;
    const auto byte = [&](int i) { return static_cast<unsigned char>(out[i]); };
    if (n == 1)
        return byte(0);
    if (n == 2)
        return byte(0) * 256 + byte(1);
    std::fprintf(stderr, "U+%04X gives %d bytes\n", w, n);
    std::exit(1);
}

bool WideEqual(const WCHAR* a, int aSize, const WCHAR* b, int bSize)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, aSize, b, bSize) == CSTR_EQUAL;
}

template <typename Value>
void PrintList(const char* declaration, const std::vector<Value>& values)
{
    std::printf("%s = {", declaration);
    for (size_t i = 0; i < values.size(); ++i)
        std::printf("%s%lld,", i % 16 == 0 ? "\n" : "", static_cast<long long>(values[i]));
    std::printf("\n};\n");
}

} // namespace

int main()
{
    std::vector<int> lead(256), single(256), singleValid(256);
    for (int b = 0; b < 256; ++b) {
        lead[b] = IsDBCSLeadByteEx(kCp, static_cast<BYTE>(b)) != FALSE;
        if (lead[b] != (b >= kFirstLead && b < kFirstLead + kLeadCount)) {
            std::fprintf(stderr, "byte %02X: lead bytes are not 81 to FE\n", b);
            return 1;
        }
        bool valid = false;
        single[b] = Single(static_cast<unsigned char>(b), &valid);
        singleValid[b] = valid;
    }
    std::vector<int> pair(kLeadCount * 256);
    std::vector<unsigned> pairValid(kLeadCount * 256 / 32);
    for (int l = 0; l < kLeadCount; ++l)
        for (int t = 0; t < 256; ++t) {
            bool valid = false;
            pair[l * 256 + t] = Pair(kFirstLead + l, t, &valid);
            if (valid)
                pairValid[(l * 256 + t) / 32] |= 1u << (t % 32);
        }

    // The way back as the host derives it: the first valid code, single bytes first, that
    // converts to the character, else '?'. Listed are the characters where the system
    // answers otherwise, with and without look-alikes.
    std::vector<int> back(65536, -1);
    for (int b = 0; b < 256; ++b)
        if (!lead[b] && singleValid[b] && back[single[b]] < 0)
            back[single[b]] = b;
    for (int l = 0; l < kLeadCount; ++l)
        for (int t = 0; t < 256; ++t)
            if ((pairValid[(l * 256 + t) / 32] >> (t % 32) & 1) && back[pair[l * 256 + t]] < 0)
                back[pair[l * 256 + t]] = (kFirstLead + l) * 256 + t;
    std::vector<int> backExceptions, exactExceptions;
    for (int u = 0; u < 65536; ++u) {
        const int derived = back[u] < 0 ? '?' : back[u];
        bool usedDefault = false;
        const int code = ToCode(static_cast<WCHAR>(u), 0, &usedDefault);
        if (code != derived) {
            backExceptions.push_back(u);
            backExceptions.push_back(code);
        }
        const int exact = ToCode(static_cast<WCHAR>(u), WC_NO_BEST_FIT_CHARS, &usedDefault);
        const bool derivedDefault = back[u] < 0 && u != '?';
        if (exact != (back[u] < 0 ? '?' : back[u]) || usedDefault != derivedDefault) {
            exactExceptions.push_back(u);
            exactExceptions.push_back(exact);
            exactExceptions.push_back(usedDefault);
        }
    }

    // Comparison: the characters equal to no character at all, and each other character's
    // smallest equal among itself, its upper and its lower case.
    std::vector<int> ignorable, folds;
    for (int u = 0; u < 65536; ++u) {
        const WCHAR w = static_cast<WCHAR>(u);
        if (WideEqual(&w, 1, L"", 0)) {
            ignorable.push_back(u);
            continue;
        }
        WCHAR upper = w, lower = w;
        CharUpperBuffW(&upper, 1);
        CharLowerBuffW(&lower, 1);
        WCHAR least = w;
        for (WCHAR other : {upper, lower})
            if (other < least && WideEqual(&w, 1, &other, 1))
                least = other;
        if (least != w) {
            folds.push_back(u);
            folds.push_back(least);
        }
    }

    std::printf("// Generated by tools/text_tables (wine text_tables.exe) from the system's answers.\n"
                "#include \"tests/fuzz/hosttext/HostTextTables.h\"\n\nnamespace hosttext::tables {\n\n");
    PrintList("const unsigned char kLeadByte[256]", lead);
    PrintList("const unsigned short kSingle[256]", single);
    PrintList("const unsigned char kSingleValid[256]", singleValid);
    PrintList("const unsigned short kPair[kLeadCount * 256]", pair);
    PrintList("const unsigned int kPairValid[kLeadCount * 256 / 32]", pairValid);
    std::printf("const int kBackExceptionCount = %zu;\n", backExceptions.size() / 2);
    PrintList("const unsigned short kBackExceptions[]",
              backExceptions.empty() ? std::vector<int>{0, 0} : backExceptions);
    std::printf("const int kExactExceptionCount = %zu;\n", exactExceptions.size() / 3);
    PrintList("const unsigned short kExactExceptions[]",
              exactExceptions.empty() ? std::vector<int>{0, 0, 0} : exactExceptions);
    std::printf("const int kIgnorableCount = %zu;\n", ignorable.size());
    PrintList("const unsigned short kIgnorable[]", ignorable.empty() ? std::vector<int>{0} : ignorable);
    std::printf("const int kFoldCount = %zu;\n", folds.size() / 2);
    PrintList("const unsigned short kFolds[]", folds.empty() ? std::vector<int>{0, 0} : folds);
    std::printf("\n} // namespace hosttext::tables\n");
    return 0;
}
