#pragma once
// How the platform's private-profile functions take texts in and give values back: the
// conversion of an ANSI argument, the treatment of a default, the removal of quotes and
// the reading of a number.
#include <cstddef>
#include <string>

namespace storage {
namespace ini {

// GetPrivateProfileIntA reads the value into a buffer of this many characters.
constexpr size_t kIntBufferSize = 30;

// The wide form of a text passed in: a C string, so it ends at its first NUL, and a lead
// byte that ends it without its trail byte becomes a NUL too.
std::wstring ArgumentText(const std::string& s);
// A name or value as this program passes it: only up to its first line break, which would
// otherwise turn the rest into lines of their own.
std::wstring WrittenText(const std::string& s);

// A default text without its trailing spaces, but never without its first character.
std::wstring DefaultText(std::wstring fallback);
// A value copied into a buffer of `size` characters: one pair of matching quotes around
// it goes, and the rest is cut to the buffer.
std::wstring CopyEntry(const std::wstring& value, size_t size);
// The number a value reads as: blanks and control characters skipped, an optional sign,
// "0x", "0o" or "0b" for another base, then digits up to the first that does not fit; it
// wraps around on overflow.
int ParseInteger(const std::wstring& s);

} // namespace ini
} // namespace storage
