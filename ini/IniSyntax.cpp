#include "ini/IniSyntax.h"

#include "framework/Text.h"
#include "framework/TextCalls.h"

namespace ini {

namespace {

void DecodeUtf8(const char* data, size_t size, std::pmr::wstring& wide)
{
    // No UTF-8 sequence gives more UTF-16 units than it has bytes.
    wide.resize(size);
    const int n = size == 0 ? 0
                            : text::calls::ToWide(text::calls::kUtf8CodePage, false, data, static_cast<int>(size),
                                                  &wide[0], static_cast<int>(size));
    wide.resize(static_cast<size_t>(n));
}

std::string ToUtf8(std::wstring_view s)
{
    if (s.empty())
        return std::string();
    const int size = static_cast<int>(s.size());
    int n = text::calls::FromWide(text::calls::kUtf8CodePage, false, s.data(), size, nullptr, 0, nullptr);
    std::string bytes(n, '\0');
    text::calls::FromWide(text::calls::kUtf8CodePage, false, s.data(), size, &bytes[0], n, nullptr);
    return bytes;
}

std::wstring_view CutAtNul(std::wstring_view s)
{
    return s.substr(0, s.find(L'\0'));
}

wchar_t FoldChar(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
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

void DecodeFile(const std::string& bytes, Encoding* encoding, std::pmr::wstring& text)
{
    size_t mark = 0;
    *encoding = DetectEncoding(bytes, &mark);
    const char* data = bytes.data() + mark;
    const size_t size = bytes.size() - mark;
    switch (*encoding) {
    case Encoding::Utf8:
        DecodeUtf8(data, size, text);
        return;
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        // An odd last byte is no whole character; the platform reads past its buffer there.
        text.resize(size / 2);
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char first = static_cast<unsigned char>(data[2 * i]);
            unsigned char second = static_cast<unsigned char>(data[2 * i + 1]);
            text[i] = *encoding == Encoding::Utf16Le ? static_cast<wchar_t>(first | (second << 8))
                                                      : static_cast<wchar_t>((first << 8) | second);
        }
        return;
    case Encoding::Ansi:
        break;
    }
    text.resize(size);
    text.resize(static_cast<size_t>(text::WidenBuffer(std::string_view(data, size), text.data())));
}

std::string EncodeFile(std::wstring_view text, Encoding encoding)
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

std::wstring_view Trim(std::wstring_view s)
{
    s = TrimLeft(s);
    size_t end = s.size();
    while (end > 0 && IsBlank(s[end - 1]))
        --end;
    return s.substr(0, end);
}

std::wstring_view TrimLeft(std::wstring_view s)
{
    size_t begin = 0;
    while (begin < s.size() && IsBlank(s[begin]))
        ++begin;
    return s.substr(begin);
}

std::wstring Fold(std::wstring_view name)
{
    std::wstring folded;
    Fold(name, folded);
    return folded;
}

namespace {
template <typename Text>
void FoldInto(std::wstring_view name, Text& folded)
{
    folded.assign(name);
    for (wchar_t& c : folded)
        c = FoldChar(c);
}
} // namespace

void Fold(std::wstring_view name, std::wstring& folded)
{
    FoldInto(name, folded);
}

void Fold(std::wstring_view name, std::pmr::wstring& folded)
{
    FoldInto(name, folded);
}

bool FoldsTo(std::wstring_view name, std::wstring_view folded)
{
    if (name.size() != folded.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (FoldChar(name[i]) != folded[i])
            return false;
    return true;
}

Line ParseLine(std::wstring_view text)
{
    text = Trim(text);
    Line line;
    if (text.empty())
        return line;

    if (text.front() == L'[') {
        // The name ends at the last ']' of the line; without one the line is an entry.
        const size_t close = text.rfind(L']');
        if (close != std::wstring_view::npos) {
            line.kind = Line::Header;
            line.name = CutAtNul(Trim(text.substr(1, close - 1)));
            return line;
        }
    }

    line.kind = Line::Entry;
    size_t nameEnd = text.size();
    const size_t equals = text.find(L'=');
    if (equals != std::wstring_view::npos) {
        nameEnd = equals;
        while (nameEnd > 0 && IsBlank(text[nameEnd - 1]))
            --nameEnd;
        line.value = CutAtNul(TrimLeft(text.substr(equals + 1)));
        line.hasValue = true;
    }
    line.writtenNameLength = nameEnd;
    line.name = CutAtNul(text.substr(0, nameEnd));
    return line;
}

bool ParsesBackUnchanged(std::wstring_view name, std::wstring_view value)
{
    if (name.empty() || name.front() == L'[' || IsBlank(name.front()) || IsBlank(name.back()))
        return false;
    if (name.find_first_of(std::wstring_view(L"=\0", 2)) != std::wstring_view::npos ||
        value.find(L'\0') != std::wstring_view::npos)
        return false;
    return value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back()));
}

} // namespace ini
