#include "storage/IniSyntax.h"

#include "framework/Text.h"

#include <windows.h>

namespace storage {
namespace ini {

namespace {

std::wstring FromUtf8(const char* data, size_t size)
{
    if (size == 0)
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, data, static_cast<int>(size), nullptr, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, data, static_cast<int>(size), &wide[0], n);
    return wide;
}

std::string ToUtf8(const std::wstring& s)
{
    if (s.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &bytes[0], n, nullptr, nullptr);
    return bytes;
}

std::wstring CutAtNul(std::wstring s)
{
    size_t nul = s.find(L'\0');
    if (nul != std::wstring::npos)
        s.erase(nul);
    return s;
}

} // namespace

Encoding DetectEncoding(const std::string& bytes, size_t* markLength)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        *markLength = 3;
        return Encoding::Utf8;
    }
    if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        *markLength = 2;
        return Encoding::Utf16Le;
    }
    if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        *markLength = 2;
        return Encoding::Utf16Be;
    }
    *markLength = 0;
    return Encoding::Ansi;
}

std::wstring DecodeFile(const std::string& bytes, Encoding* encoding)
{
    size_t mark = 0;
    *encoding = DetectEncoding(bytes, &mark);
    const char* data = bytes.data() + mark;
    const size_t size = bytes.size() - mark;
    switch (*encoding) {
    case Encoding::Utf8:
        return FromUtf8(data, size);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be: {
        // An odd last byte is no whole character; the platform reads past its buffer there.
        std::wstring text(size / 2, L'\0');
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char first = static_cast<unsigned char>(data[2 * i]);
            unsigned char second = static_cast<unsigned char>(data[2 * i + 1]);
            text[i] = *encoding == Encoding::Utf16Le ? static_cast<wchar_t>(first | (second << 8))
                                                      : static_cast<wchar_t>((first << 8) | second);
        }
        return text;
    }
    case Encoding::Ansi:
        break;
    }
    return text::Widen(std::string(data, size));
}

std::string EncodeFile(const std::wstring& text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "\xEF\xBB\xBF" + ToUtf8(text);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be: {
        const bool little = encoding == Encoding::Utf16Le;
        std::string bytes;
        bytes.reserve(2 * text.size() + 2);
        auto put = [&](wchar_t c) {
            char low = static_cast<char>(c & 0xFF), high = static_cast<char>((c >> 8) & 0xFF);
            bytes += little ? low : high;
            bytes += little ? high : low;
        };
        put(0xFEFF);
        for (wchar_t c : text)
            put(c);
        return bytes;
    }
    case Encoding::Ansi:
        break;
    }
    return text::Narrow(text);
}

bool IsBlank(wchar_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == 0x20;
}

std::wstring Trim(const std::wstring& s)
{
    size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::wstring TrimLeft(const std::wstring& s)
{
    size_t begin = 0;
    while (begin < s.size() && IsBlank(s[begin]))
        ++begin;
    return s.substr(begin);
}

std::wstring Fold(const std::wstring& name)
{
    std::wstring folded = name;
    for (wchar_t& c : folded)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c + (L'a' - L'A'));
    return folded;
}

Line ParseLine(const wchar_t* begin, const wchar_t* end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    Line line;
    if (begin == end)
        return line;

    if (*begin == L'[') {
        // The name ends at the last ']' of the line; without one the line is an entry.
        const wchar_t* close = end;
        while (close > begin && close[-1] != L']')
            --close;
        if (close > begin + 1) {
            line.kind = Line::Header;
            line.name = CutAtNul(Trim(std::wstring(begin + 1, close - 1)));
            return line;
        }
    }

    line.kind = Line::Entry;
    const wchar_t* equals = begin;
    while (equals < end && *equals != L'=')
        ++equals;
    const wchar_t* nameEnd = end;
    if (equals < end) {
        nameEnd = equals;
        while (nameEnd > begin && IsBlank(nameEnd[-1]))
            --nameEnd;
        const wchar_t* value = equals + 1;
        while (value < end && IsBlank(*value))
            ++value;
        line.value = CutAtNul(std::wstring(value, end));
        line.hasValue = true;
    }
    line.writtenNameLength = static_cast<size_t>(nameEnd - begin);
    line.name = CutAtNul(std::wstring(begin, nameEnd));
    return line;
}

} // namespace ini
} // namespace storage
