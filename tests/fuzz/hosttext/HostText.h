#pragma once
// The host's answers to the text helpers' system calls (framework/TextCalls.h), the same
// as the system's for code page 936, UTF-8 and the comparisons: from the tables that
// tools/text_tables dumps, and for UTF-8 by its definition, a U+FFFD for each bad piece.
// tests/framework holds them against the system's own answers under Wine.
namespace hosttext {

bool IsLeadByte936(unsigned char byte);
int ToWide(unsigned codePage, bool strict, const char* bytes, int size, wchar_t* wide, int capacity);
int FromWide(unsigned codePage, bool exact, const wchar_t* wide, int size, char* bytes, int capacity,
             bool* usedDefault);
bool AnsiEqualIgnoringCase(const char* a, int aSize, const char* b, int bSize);
bool WideEqualIgnoringCase(const wchar_t* a, int aSize, const wchar_t* b, int bSize);

} // namespace hosttext
