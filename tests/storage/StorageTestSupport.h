#pragma once
// Small helpers shared by the storage tests.
#include "ini/IniDocument.h"

#include <string>

namespace storage_test {

// A document from INI text written in the test source (GBK once compiled).
inline ini::IniDocument Doc(const std::string& bytes)
{
    return ini::IniDocument::FromBytes(bytes);
}

// UTF-8 text as GBK bytes.
std::string Utf8ToGbk(const std::string& utf8);

// The bytes of a file in tests/storage/fixtures, with line breaks made CRLF.
std::string FixtureText(const std::string& name);

// Empty when the two file contents are equal; otherwise the number of the first line that
// differs and both versions of it, in UTF-8 for a readable failure message.
std::string FirstDifferentLine(const std::string& expected, const std::string& actual);

} // namespace storage_test
