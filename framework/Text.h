#pragma once
// Code page 936 text. GBK trail bytes can equal '|', '\\', '<', '>', '-', '[' or ']', so
// every search for a delimiter steps through characters, never bytes.
#include <string>
#include <string_view>
#include <vector>

namespace text {

constexpr unsigned kCodePage = 936;

// Position of the first `c` (an ASCII character) at or after `from` that starts a
// character, or std::string::npos.
size_t Find(const std::string& s, char c, size_t from = 0);
// Position of the first occurrence of `needle` that starts on a character boundary.
size_t Find(const std::string& s, const std::string& needle, size_t from = 0);
// Position of the last `c` that starts a character, or npos.
size_t FindLast(const std::string& s, char c);

// The pieces between delimiters: the delimiter is appended to the text, then every piece
// between consecutive delimiters is taken, empty pieces included ("" gives one piece).
std::vector<std::string> SplitText(const std::string& s, char delimiter);
std::string JoinText(const std::vector<std::string>& pieces, char delimiter);

// Letter case ignored the way the system compares ANSI text.
bool EqualsIgnoreCase(const std::string& a, const std::string& b);

// printf into a std::string (no length limit).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True for a byte that starts a two-byte character.
bool IsLeadByte(char c);
// The length of `s` without a lead byte at its very end, the first half of a cut character.
size_t CompleteLength(std::string_view s);

// Converts between code page 936 and UTF-16.
std::wstring Widen(const std::string& s);
std::string Narrow(std::wstring_view s);
// Widen into a buffer the caller keeps, for paths that convert many short texts.
void WidenInto(std::string_view s, std::wstring& wide);
// Widen into `out`, which has room for s.size() characters; the number written.
int WidenBuffer(std::string_view s, wchar_t* out);

} // namespace text
