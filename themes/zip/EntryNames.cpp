/*
 * Converts entry names between code page 936, UTF-8 and UTF-16, and builds and reads the extra
 * field that carries a UTF-8 name. For reading, the caller first passes all names of an archive to
 * UnmarkedNamesAreUtf8 and then hands its answer to DecodeEntryName for each entry. A conversion
 * that fails gives an empty optional instead of a damaged name. No state is kept between calls.
 */
#include "themes/zip/EntryNames.h"

#include <zlib.h>

#include "framework/Text.h"
#include "framework/TextCalls.h"

namespace themes {

namespace {

constexpr unsigned kUnicodePathTag = 0x7075;
constexpr unsigned char kUnicodePathVersion = 1;
// Compared with the high byte of "version made by"; 0x0314 >> 8 gives 3, for example.
constexpr unsigned long kUnixHost = 3;

// Appends the lowest byte first: 0x7075 in two bytes becomes 75 70.
void PutLittleEndian(std::string& out, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The caller makes sure that `bytes` bytes exist from `at` on. Reading starts at the highest byte,
// so 75 70 gives 0x70 and then 0x7075; the unsigned cast keeps bytes above 0x7F from being
// sign-extended.
unsigned long GetLittleEndian(const std::string& in, size_t at, int bytes)
{
    unsigned long value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

unsigned long Crc32(const std::string& bytes)
{
    return crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
}

// The first call measures and the second fills. Empty input is answered beforehand, because a
// length of zero counts as failure below.
std::optional<std::wstring> Decode(unsigned codePage, const std::string& bytes)
{
    if (bytes.empty())
        return std::wstring();
    const int size = static_cast<int>(bytes.size());
    const int n = text::calls::ToWide(codePage, true, bytes.data(), size, nullptr, 0);
    if (n <= 0)
        return std::nullopt;
    std::wstring wide(n, L'\0');
    text::calls::ToWide(codePage, true, bytes.data(), size, &wide[0], n);
    return wide;
}

std::string ToUtf8(const std::wstring& wide)
{
    const int size = static_cast<int>(wide.size());
    const int n = text::calls::FromWide(text::calls::kUtf8CodePage, false, wide.data(), size, nullptr, 0, nullptr);
    std::string utf8(n, '\0');
    text::calls::FromWide(text::calls::kUtf8CodePage, false, wide.data(), size, &utf8[0], n, nullptr);
    return utf8;
}

// The UTF-8 name of the first 0x7075 field that belongs to `rawName`; a field written for
// another name (an archive renamed by a tool that left the field alone) does not count.
std::optional<std::string> UnicodePath(const std::string& rawName, const std::string& extra)
{
    size_t at = 0;
    // Walks blocks made of a two-byte tag, a two-byte size and the data. Four bytes must remain
    // for a block's head.
    while (at + 4 <= extra.size()) {
        const unsigned long tag = GetLittleEndian(extra, at, 2);
        const size_t size = GetLittleEndian(extra, at + 2, 2);
        const size_t data = at + 4;
        // A block that claims more than is left ends the search, so nothing past the field is
        // read.
        if (data + size > extra.size())
            break;
        // Five bytes are the version and the CRC. The size is tested first because the later
        // conditions read those bytes.
        if (tag == kUnicodePathTag && size >= 5 &&
            static_cast<unsigned char>(extra[data]) == kUnicodePathVersion &&
            GetLittleEndian(extra, data + 1, 4) == Crc32(rawName))
            return extra.substr(data + 5, size - 5);
        // Moves to the next block: with a size of 12, `at` advances by 16.
        at = data + size;
    }
    return std::nullopt;
}

// The name says it is UTF-8: by the flag or by a 0x7075 field that reads.
bool Marked(const std::string& rawName, unsigned long flags, const std::string& extra)
{
    if (flags & kUtf8NameFlag)
        return true;
    const std::optional<std::string> utf8 = UnicodePath(rawName, extra);
    // The field must also decode, since DecodeEntryName ignores one that does not and treats the
    // name as unmarked.
    return utf8 && Decode(text::calls::kUtf8CodePage, *utf8);
}

} // namespace

std::string UnicodePathField(const std::string& name)
{
    bool ascii = true;
    for (char c : name)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return "";
    const std::string utf8 = ToUtf8(text::Widen(name));
    std::string field;
    PutLittleEndian(field, kUnicodePathTag, 2);
    // The size covers version, CRC and name but not the four bytes of tag and size. For 图.png the
    // UTF-8 name has 7 bytes, so the size is 12 and the whole field 16 bytes.
    PutLittleEndian(field, 5 + utf8.size(), 2);
    field += static_cast<char>(kUnicodePathVersion);
    // The CRC is that of the code page 936 name as the header stores it, not of the UTF-8 text;
    // UnicodePath compares it with the raw name to see whether the two belong together.
    PutLittleEndian(field, Crc32(name), 4);
    field += utf8;
    return field;
}

bool UnmarkedNamesAreUtf8(const std::vector<RawEntryName>& entries)
{
    for (const RawEntryName& entry : entries) {
        // One entry from another host settles it for the whole archive, even if that entry's own
        // name is marked.
        if ((entry.madeBy >> 8) != kUnixHost)
            return false;
        if (Marked(entry.name, entry.flags, entry.extraField))
            continue;
        if (!Decode(text::calls::kUtf8CodePage, entry.name))
            return false;
    }
    // Without entries there is no evidence for UTF-8, so the answer is false.
    return !entries.empty();
}

std::optional<std::wstring> DecodeEntryName(const std::string& rawName, unsigned long flags,
                                            const std::string& extraField, bool unmarkedUtf8)
{
    // The flag is final: bytes that are not valid UTF-8 give no name, and code page 936 is not
    // tried.
    if (flags & kUtf8NameFlag)
        return Decode(text::calls::kUtf8CodePage, rawName);
    // A field that matches but does not decode falls through to the unmarked case.
    if (std::optional<std::string> utf8 = UnicodePath(rawName, extraField))
        if (std::optional<std::wstring> name = Decode(text::calls::kUtf8CodePage, *utf8))
            return name;
    return Decode(unmarkedUtf8 ? text::calls::kUtf8CodePage : text::kCodePage, rawName);
}

std::optional<std::string> ExactCodePage936(const std::wstring& wide)
{
    if (wide.empty())
        return std::string();
    const int size = static_cast<int>(wide.size());
    bool usedDefault = false;
    // This measuring call already reports a character without a code, so such a name is turned
    // down before anything is converted.
    const int n = text::calls::FromWide(text::kCodePage, true, wide.data(), size, nullptr, 0, &usedDefault);
    if (n <= 0 || usedDefault)
        return std::nullopt;
    std::string narrow(n, '\0');
    text::calls::FromWide(text::kCodePage, true, wide.data(), size, &narrow[0], n, &usedDefault);
    // The way back must give the same characters, or the file would get another name.
    if (usedDefault || Decode(text::kCodePage, narrow) != wide)
        return std::nullopt;
    return narrow;
}

} // namespace themes
