#include "storage/IniValues.h"

#include "framework/Text.h"

#include <windows.h>

#include <array>
#include <cstdint>

namespace storage {
namespace ini {

namespace {

bool IsLeadByte(char c)
{
    // Asked of the system once for every byte value: reads ask it of every byte they convert.
    static const std::array<bool, 256> lead = [] {
        std::array<bool, 256> table{};
        for (size_t b = 0; b < table.size(); ++b)
            table[b] = IsDBCSLeadByteEx(text::kCodePage, static_cast<BYTE>(b)) != FALSE;
        return table;
    }();
    return lead[static_cast<unsigned char>(c)];
}

// `s` as a C string, up to its first NUL (or line break, when `lineBreakEnds`), and without
// a lead byte that would end it.
void WidenArgument(const std::string& s, bool lineBreakEnds, std::wstring& wide)
{
    size_t end = 0;
    while (end < s.size() && s[end] != '\0' && !(lineBreakEnds && (s[end] == '\r' || s[end] == '\n')))
        ++end;
    for (size_t i = 0; i < end; ++i) {
        if (IsLeadByte(s[i])) {
            if (i + 1 == end)
                end = i;
            else
                ++i;
        }
    }
    // No character of the code page gives more UTF-16 units than it has bytes.
    wide.resize(end);
    const int n = end == 0 ? 0
                           : MultiByteToWideChar(text::kCodePage, 0, s.data(), static_cast<int>(end), &wide[0],
                                                 static_cast<int>(end));
    wide.resize(static_cast<size_t>(n));
}

} // namespace

void ArgumentText(const std::string& s, std::wstring& wide)
{
    WidenArgument(s, false, wide);
}

void WrittenText(const std::string& s, std::wstring& wide)
{
    WidenArgument(s, true, wide);
}

std::wstring_view DefaultText(std::wstring_view fallback)
{
    size_t end = fallback.size();
    while (end > 1 && fallback[end - 1] == L' ')
        --end;
    return fallback.substr(0, end);
}

std::wstring_view CopiedEntry(std::wstring_view value, size_t size)
{
    const bool quoted = value.size() > 1 && (value[0] == L'\'' || value[0] == L'"') && value.back() == value[0];
    if (quoted)
        value.remove_prefix(1);
    const size_t rest = value.size();
    std::wstring_view copy = value.substr(0, size - 1);
    if (quoted && size >= rest)
        copy.remove_suffix(1);
    return copy;
}

int ParseInteger(std::wstring_view s)
{
    size_t i = 0;
    while (i < s.size() && s[i] <= L' ')
        ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) {
        minus = s[i] == L'-';
        ++i;
    }
    uint32_t base = 10;
    if (s.size() - i >= 2 && s[i] == L'0') {
        const wchar_t kind = s[i + 1];
        base = kind == L'b' ? 2 : kind == L'o' ? 8 : kind == L'x' ? 16 : 10;
        if (base != 10)
            i += 2;
    }
    uint32_t total = 0;
    for (; i < s.size(); ++i) {
        const wchar_t c = s[i];
        int digit = c >= L'0' && c <= L'9'   ? c - L'0'
                    : c >= L'A' && c <= L'Z' ? c - L'A' + 10
                    : c >= L'a' && c <= L'z' ? c - L'a' + 10
                                             : -1;
        if (digit < 0 || static_cast<uint32_t>(digit) >= base)
            break;
        total = total * base + static_cast<uint32_t>(digit);
    }
    return static_cast<int>(minus ? 0u - total : total);
}

std::string AnsiText(std::wstring_view s)
{
    if (s.empty())
        return std::string();
    const int size = static_cast<int>(s.size());
    // Most values are short: converted once into a buffer that holds any text of their
    // length, as no character takes more than two bytes.
    char shortText[256];
    if (s.size() <= sizeof shortText / 2) {
        const int n = WideCharToMultiByte(text::kCodePage, 0, s.data(), size, shortText, sizeof shortText, nullptr,
                                          nullptr);
        return std::string(shortText, static_cast<size_t>(n));
    }
    const int n = WideCharToMultiByte(text::kCodePage, 0, s.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(text::kCodePage, 0, s.data(), size, &ansi[0], n, nullptr, nullptr);
    return ansi;
}

} // namespace ini
} // namespace storage
