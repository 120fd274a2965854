#include "ini/IniValues.h"

#include "framework/Text.h"

#include <cstdint>

namespace ini {

namespace {

// `s` as a C string, up to its first NUL (or line break, when `lineBreakEnds`), and without
// a lead byte that would end it.
void WidenArgument(const std::string& s, bool lineBreakEnds, std::wstring& wide)
{
    size_t end = 0;
    while (end < s.size() && s[end] != '\0' && !(lineBreakEnds && (s[end] == '\r' || s[end] == '\n')))
        ++end;
    const std::string_view argument(s.data(), end);
    text::WidenInto(argument.substr(0, text::CompleteLength(argument)), wide);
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

} // namespace ini
