#include "framework/TextCalls.h"

#include <windows.h>

namespace text::calls {

bool IsLeadByte936(unsigned char byte)
{
    return IsDBCSLeadByteEx(936, byte) != FALSE;
}

int ToWide(unsigned codePage, bool strict, const char* bytes, int size, wchar_t* wide, int capacity)
{
    return MultiByteToWideChar(codePage, strict ? MB_ERR_INVALID_CHARS : 0, bytes, size, wide, wide ? capacity : 0);
}

int FromWide(unsigned codePage, bool exact, const wchar_t* wide, int size, char* bytes, int capacity,
             bool* usedDefault)
{
    BOOL defaulted = FALSE;
    // The system takes no "used default" flag for UTF-8.
    const int n = WideCharToMultiByte(codePage, exact ? WC_NO_BEST_FIT_CHARS : 0, wide, size, bytes,
                                      bytes ? capacity : 0, nullptr,
                                      usedDefault && codePage != kUtf8CodePage ? &defaulted : nullptr);
    if (usedDefault)
        *usedDefault = defaulted != FALSE;
    return n;
}

bool AnsiEqualIgnoringCase(const char* a, int aSize, const char* b, int bSize)
{
    // The system locale is the one the ANSI code page belongs to; lstrcmpiA would use the
    // user's locale instead, which need not match the bytes' code page.
    return CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a, aSize, b, bSize) == CSTR_EQUAL;
}

bool WideEqualIgnoringCase(const wchar_t* a, int aSize, const wchar_t* b, int bSize)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, aSize, b, bSize) == CSTR_EQUAL;
}

} // namespace text::calls
