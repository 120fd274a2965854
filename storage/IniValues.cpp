#include "storage/IniValues.h"

#include "framework/Text.h"

#include <windows.h>

#include <cstdint>

namespace storage {
namespace ini {

std::wstring ArgumentText(const std::string& s)
{
    size_t end = s.find('\0');
    if (end == std::string::npos)
        end = s.size();
    for (size_t i = 0; i < end; ++i) {
        if (IsDBCSLeadByteEx(text::kCodePage, static_cast<BYTE>(s[i]))) {
            if (i + 1 == end)
                end = i;
            else
                ++i;
        }
    }
    return text::Widen(s.substr(0, end));
}

std::wstring WrittenText(const std::string& s)
{
    return ArgumentText(s.substr(0, s.find_first_of("\r\n")));
}

std::wstring DefaultText(std::wstring fallback)
{
    size_t end = fallback.size();
    while (end > 1 && fallback[end - 1] == L' ')
        --end;
    fallback.erase(end);
    return fallback;
}

std::wstring CopyEntry(const std::wstring& value, size_t size)
{
    size_t begin = 0;
    bool quoted = false;
    if (value.size() > 1 && (value[0] == L'\'' || value[0] == L'"') && value.back() == value[0]) {
        quoted = true;
        begin = 1;
    }
    const size_t rest = value.size() - begin;
    std::wstring copy = value.substr(begin, size - 1);
    if (quoted && size >= rest)
        copy.pop_back();
    return copy;
}

int ParseInteger(const std::wstring& s)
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
} // namespace storage
