#include "framework/Text.h"

#include "framework/TextCalls.h"

#include <array>
#include <atomic>
#include <cstdint>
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
    return calls::AnsiEqualIgnoringCase(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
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
            table[b] = calls::IsLeadByte936(static_cast<unsigned char>(b));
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

// Characters as the system converted them the first time, for every later text that holds
// them: a call into the system costs more than the short texts of desk.ini take to copy.
// The code page's conversion goes character by character, so a text of known characters
// converts to what the system would give; one with any other (a byte that is no
// character, a lead byte at the end, a character without its own bytes) goes to the
// system whole. The first 128 characters are ASCII's.
constexpr uint16_t kNotAsked = 0;
constexpr uint16_t kAskSystem = 0xFFFF;
// By lead byte (0x80 to 0xFF) and trail byte: the UTF-16 character.
std::array<std::atomic<uint16_t>, 128 * 256> g_wideOfPair;
// By UTF-16 character: its two bytes, lead byte high, or 0x100 and its one byte.
std::array<std::atomic<uint16_t>, 65536> g_bytesOfWide;

uint16_t WideOfPair(unsigned char lead, unsigned char trail)
{
    std::atomic<uint16_t>& known = g_wideOfPair[(lead - 0x80u) * 256u + trail];
    uint16_t wide = known.load(std::memory_order_relaxed);
    if (wide == kNotAsked) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        wchar_t out[2];
        const int n = calls::ToWide(kCodePage, true, pair, 2, out, 2);
        wide = n == 1 && out[0] != kNotAsked && out[0] != kAskSystem ? static_cast<uint16_t>(out[0]) : kAskSystem;
        known.store(wide, std::memory_order_relaxed);
    }
    return wide;
}

uint16_t BytesOfWide(wchar_t c)
{
    std::atomic<uint16_t>& known = g_bytesOfWide[static_cast<uint16_t>(c)];
    uint16_t bytes = known.load(std::memory_order_relaxed);
    if (bytes == kNotAsked) {
        bytes = kAskSystem;
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        char out[2];
        bool usedDefault = false;
        const int n = surrogate ? 0 : calls::FromWide(kCodePage, false, &c, 1, out, 2, &usedDefault);
        if (!usedDefault && n == 1 && static_cast<unsigned char>(out[0]) >= 0x80)
            bytes = static_cast<uint16_t>(0x100 | static_cast<unsigned char>(out[0]));
        else if (!usedDefault && n == 2)
            bytes = static_cast<uint16_t>((static_cast<unsigned char>(out[0]) << 8) | static_cast<unsigned char>(out[1]));
        known.store(bytes, std::memory_order_relaxed);
    }
    return bytes;
}

// `s` into `out` (room for s.size() characters) by the known characters; the number
// written, or -1 when the system must convert it.
int WidenKnown(std::string_view s, wchar_t* out)
{
    const std::array<bool, 256>& lead = LeadBytes();
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out[n++] = b;
            continue;
        }
        if (i + 1 == s.size() || !lead[b])
            return -1;
        const uint16_t wide = WideOfPair(b, static_cast<unsigned char>(s[++i]));
        if (wide == kAskSystem)
            return -1;
        out[n++] = static_cast<wchar_t>(wide);
    }
    return n;
}

// `s` into `out` (room for 2 * s.size() bytes); the number written, or -1.
int NarrowKnown(std::wstring_view s, char* out)
{
    int n = 0;
    for (wchar_t c : s) {
        if (c < 0x80) {
            out[n++] = static_cast<char>(c);
            continue;
        }
        const uint16_t bytes = BytesOfWide(c);
        if (bytes == kAskSystem)
            return -1;
        if (bytes >> 8 > 1)
            out[n++] = static_cast<char>(bytes >> 8);
        out[n++] = static_cast<char>(bytes & 0xFF);
    }
    return n;
}

} // namespace

int WidenBuffer(std::string_view s, wchar_t* out)
{
    const int known = WidenKnown(s, out);
    if (known >= 0)
        return known;
    return calls::ToWide(kCodePage, false, s.data(), static_cast<int>(s.size()), out, static_cast<int>(s.size()));
}

void WidenInto(std::string_view s, std::wstring& wide)
{
    // No character of the code page gives more UTF-16 units than it has bytes.
    wide.resize(s.size());
    wide.resize(static_cast<size_t>(WidenBuffer(s, wide.data())));
}

std::wstring Widen(const std::string& s)
{
    std::wstring wide;
    WidenInto(s, wide);
    return wide;
}

std::string Narrow(std::wstring_view s)
{
    if (s.empty())
        return std::string();
    // No character takes more than two bytes.
    char shortText[256];
    const bool isShort = s.size() <= sizeof shortText / 2;
    std::string narrow;
    if (!isShort)
        narrow.resize(2 * s.size());
    char* out = isShort ? shortText : &narrow[0];
    int n = NarrowKnown(s, out);
    if (n < 0)
        n = calls::FromWide(kCodePage, false, s.data(), static_cast<int>(s.size()), out, static_cast<int>(2 * s.size()),
                            nullptr);
    if (isShort)
        return std::string(shortText, static_cast<size_t>(n));
    narrow.resize(static_cast<size_t>(n));
    return narrow;
}

} // namespace text
