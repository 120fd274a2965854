#include "framework/Text.h"

#include <windows.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace text {

namespace {

// Index of the character after the one starting at `i`. A lead byte at the very end
// (a cut character) counts as one character of its own.
size_t NextChar(const std::string& s, size_t i)
{
    if (IsLeadByte(s[i]) && i + 1 < s.size())
        return i + 2;
    return i + 1;
}

} // namespace

size_t Find(const std::string& s, char c, size_t from)
{
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        if (i >= from && s[i] == c)
            return i;
    }
    return std::string::npos;
}

size_t Find(const std::string& s, const std::string& needle, size_t from)
{
    for (size_t i = 0; i + needle.size() <= s.size(); i = NextChar(s, i)) {
        if (i >= from && s.compare(i, needle.size(), needle) == 0)
            return i;
    }
    return std::string::npos;
}

size_t FindLast(const std::string& s, char c)
{
    size_t found = std::string::npos;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        if (s[i] == c)
            found = i;
    }
    return found;
}

std::vector<std::string> SplitText(const std::string& s, char delimiter)
{
    // Same pieces as appending the delimiter and cutting between consecutive ones, without
    // letting the appended delimiter become the trail byte of a cut last character.
    size_t count = 1;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i))
        count += s[i] == delimiter;
    // One allocation for the list: growing it piece by piece costs several, each dear
    // under Wine, for every '|' list of a configuration read.
    std::vector<std::string> pieces;
    pieces.reserve(count);
    size_t start = 0;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
        if (s[i] == delimiter) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

std::string JoinText(const std::vector<std::string>& pieces, char delimiter)
{
    size_t size = pieces.size();
    for (const std::string& piece : pieces)
        size += piece.size();
    std::string joined;
    joined.reserve(size);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += delimiter;
        joined += pieces[i];
    }
    return joined;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    // The system locale is the one the ANSI code page belongs to; lstrcmpiA would use the
    // user's locale instead, which need not match the bytes' code page.
    return CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                          b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::string Format(const char* format, ...)
{
    // Most results are short: formatted into a buffer on the stack, and only a longer one
    // formatted again into a string of its size.
    char shortText[256];
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(shortText, sizeof shortText, format, args);
    va_end(args);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof shortText)
        return std::string(shortText, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    va_start(args, format);
    vsnprintf(&out[0], out.size(), format, args);
    va_end(args);
    out.resize(static_cast<size_t>(n));
    return out;
}

namespace {
// Asked of the system once for every byte value: text is stepped through byte by byte.
const std::array<bool, 256>& LeadBytes()
{
    static const std::array<bool, 256> lead = [] {
        std::array<bool, 256> table{};
        for (size_t b = 0; b < table.size(); ++b)
            table[b] = IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(b)) != FALSE;
        return table;
    }();
    return lead;
}
} // namespace

bool IsLeadByte(char c)
{
    return LeadBytes()[static_cast<unsigned char>(c)];
}

size_t CompleteLength(std::string_view s)
{
    const std::array<bool, 256>& lead = LeadBytes();
    for (size_t i = 0; i < s.size(); ++i) {
        if (lead[static_cast<unsigned char>(s[i])] && ++i == s.size())
            return s.size() - 1;
    }
    return s.size();
}

namespace {
// The code page's first 128 characters are ASCII's: such text converts without a call
// into the system, which costs more than the copy for the short texts of desk.ini.
bool IsAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool IsAscii(std::wstring_view s)
{
    for (wchar_t c : s)
        if (c >= 0x80)
            return false;
    return true;
}
} // namespace

void WidenInto(std::string_view s, std::wstring& wide)
{
    if (IsAscii(s)) {
        wide.assign(s.begin(), s.end());
        return;
    }
    // No character of the code page gives more UTF-16 units than it has bytes.
    wide.resize(s.size());
    const int n = MultiByteToWideChar(kCodePage, 0, s.data(), static_cast<int>(s.size()), &wide[0],
                                      static_cast<int>(s.size()));
    wide.resize(static_cast<size_t>(n));
}

std::wstring Widen(const std::string& s)
{
    std::wstring wide;
    WidenInto(s, wide);
    return wide;
}

std::string Narrow(std::wstring_view s)
{
    if (IsAscii(s))
        return std::string(s.begin(), s.end());
    const int size = static_cast<int>(s.size());
    // Most texts are short: converted once into a buffer that holds any text of their
    // length, as no character takes more than two bytes.
    char shortText[256];
    if (s.size() <= sizeof shortText / 2) {
        const int n = WideCharToMultiByte(kCodePage, 0, s.data(), size, shortText, sizeof shortText, nullptr, nullptr);
        return std::string(shortText, static_cast<size_t>(n));
    }
    const int n = WideCharToMultiByte(kCodePage, 0, s.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(kCodePage, 0, s.data(), size, &narrow[0], n, nullptr, nullptr);
    return narrow;
}

} // namespace text
