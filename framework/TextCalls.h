#pragma once
// The system calls behind the text helpers, one function each: the lead-byte query, the
// conversions between code page 936 or UTF-8 and UTF-16, and the case-insensitive
// comparisons. The program's build answers them with the system's own functions; a host
// build of the parsers answers them from tables taken from the same functions.
namespace text::calls {

constexpr unsigned kUtf8CodePage = 65001;

// IsDBCSLeadByteEx for code page 936.
bool IsLeadByte936(unsigned char byte);

// MultiByteToWideChar(codePage, flags) for code page 936 or UTF-8: the UTF-16 units of
// `size` bytes, at most `capacity` of them into `wide` (none when `wide` is null, which
// only counts). With `strict` (MB_ERR_INVALID_CHARS), 0 for bytes that are not valid text.
int ToWide(unsigned codePage, bool strict, const char* bytes, int size, wchar_t* wide, int capacity);

// WideCharToMultiByte(codePage, flags) for code page 936 or UTF-8, the counterpart. With
// `exact` (WC_NO_BEST_FIT_CHARS), a character without its own code sets `usedDefault`
// instead of taking a look-alike's.
int FromWide(unsigned codePage, bool exact, const wchar_t* wide, int size, char* bytes, int capacity,
             bool* usedDefault);

// CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE) == CSTR_EQUAL.
bool AnsiEqualIgnoringCase(const char* a, int aSize, const char* b, int bSize);
// CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE) == CSTR_EQUAL.
bool WideEqualIgnoringCase(const wchar_t* a, int aSize, const wchar_t* b, int bSize);

} // namespace text::calls
