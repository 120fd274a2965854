// The text calls of the host build, answered as the system answers them.
#include "framework/TextCalls.h"

#include "tests/fuzz/hosttext/HostText.h"

namespace text::calls {

bool IsLeadByte936(unsigned char byte)
{
    return hosttext::IsLeadByte936(byte);
}

// Arguments and result pass through unchanged, so a null wide still asks only for the number of
// units, and 0 still stands for a refused conversion as well as for an empty text.
int ToWide(unsigned codePage, bool strict, const char* bytes, int size, wchar_t* wide, int capacity)
{
    return hosttext::ToWide(codePage, strict, bytes, size, wide, capacity);
}

int FromWide(unsigned codePage, bool exact, const wchar_t* wide, int size, char* bytes, int capacity, bool* usedDefault)
{
    return hosttext::FromWide(codePage, exact, wide, size, bytes, capacity, usedDefault);
}

bool AnsiEqualIgnoringCase(const char* a, int aSize, const char* b, int bSize)
{
    return hosttext::AnsiEqualIgnoringCase(a, aSize, b, bSize);
}

// A negative size here means the text ends at its NUL; the byte comparison above needs real
// counts.
bool WideEqualIgnoringCase(const wchar_t* a, int aSize, const wchar_t* b, int bSize)
{
    return hosttext::WideEqualIgnoringCase(a, aSize, b, bSize);
}

} // namespace text::calls
