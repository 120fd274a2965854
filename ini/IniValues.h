#pragma once
// How the platform's private-profile functions take texts in and give values back: the
// conversion of an ANSI argument, the treatment of a default, the removal of quotes and
// the reading of a number. Reads run these for every key, so the conversions write into a
// buffer the caller keeps, and the rest hand back views of the text they are given.
#include <cstddef>
#include <string>
#include <string_view>

namespace ini {

// GetPrivateProfileIntA reads the value into a buffer of this many characters.
constexpr size_t kIntBufferSize = 30;

// The wide form of a text passed in, in place of the content of `wide`: a C string, so it
// ends at its first NUL, and a lead byte that ends it without its trail byte becomes a NUL
// too.
void ArgumentText(const std::string& s, std::wstring& wide);
// A name or value as this program passes it: only up to its first line break, which would
// otherwise turn the rest into lines of their own.
void WrittenText(const std::string& s, std::wstring& wide);

// A default text without its trailing spaces, but never without its first character.
std::wstring_view DefaultText(std::wstring_view fallback);
// What a read copies of a value into a buffer of `size` characters: one pair of matching
// quotes around it goes, and the rest is cut to the buffer.
std::wstring_view CopiedEntry(std::wstring_view value, size_t size);
// The number a value reads as: blanks and control characters skipped, an optional sign,
// "0x", "0o" or "0b" for another base, then digits up to the first that does not fit; it
// wraps around on overflow.
int ParseInteger(std::wstring_view s);

} // namespace ini
