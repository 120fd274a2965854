#include "framework/Text.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace text {

namespace {

// Index of the character after the one starting at `i`. A lead byte at the very end
// (a cut character) counts as one character of its own.
size_t NextChar(const std::string& s, size_t i)
{
    if (IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(s[i])) && i + 1 < s.size())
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
    std::vector<std::string> pieces;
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
    std::string joined;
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
    std::string out(256, '\0');
    for (;;) {
        va_list args;
        va_start(args, format);
        int n = vsnprintf(&out[0], out.size(), format, args);
        va_end(args);
        if (n < 0)
            return std::string();
        if (static_cast<size_t>(n) < out.size()) {
            out.resize(n);
            return out;
        }
        out.assign(static_cast<size_t>(n) + 1, '\0');
    }
}

std::wstring Widen(const std::string& s)
{
    if (s.empty())
        return std::wstring();
    int n = MultiByteToWideChar(kCodePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(kCodePage, 0, s.data(), static_cast<int>(s.size()), &wide[0], n);
    return wide;
}

std::string Narrow(const std::wstring& s)
{
    if (s.empty())
        return std::string();
    int n = WideCharToMultiByte(kCodePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string narrow(n, '\0');
    WideCharToMultiByte(kCodePage, 0, s.data(), static_cast<int>(s.size()), &narrow[0], n, nullptr, nullptr);
    return narrow;
}

} // namespace text
