/*
 * Converts test text between UTF-8 and GBK, loads fixture files and finds the first line where two
 * files differ. Fixtures are looked up beside this source file, given CRLF line breaks and turned
 * into GBK, so they can be compared with saved bytes. The comparison walks both texts in step with
 * one position for each, and converts just the two differing lines back to UTF-8 for the message.
 */
#include "StorageTestSupport.h"

#include "framework/Text.h"
#include "tests/support/Scratch.h"

#include <windows.h>

namespace storage_test {

std::string Utf8ToGbk(const std::string& utf8)
{
    if (utf8.empty())
        return "";
    // The first call, without a buffer, returns the length needed. Malformed UTF-8 makes it return
    // 0 because of the flag, so the result is then converted from an empty string.
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), &wide[0], n);
    return text::Narrow(wide);
}

namespace {

std::string GbkToUtf8(const std::string& gbk)
{
    std::wstring wide = text::Widen(gbk);
    if (wide.empty())
        return "";
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], n, nullptr, nullptr);
    return utf8;
}

std::string LineAt(const std::string& s, size_t& pos)
{
    // Stands in for a missing line when one text is shorter, so the difference is reported at that
    // line.
    if (pos >= s.size())
        return "(end of file)";
    size_t end = s.find('\n', pos);
    std::string line = s.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // Moves past the '\n'. A '\r' stays in the returned line, so CRLF against LF counts as a
    // difference.
    pos = end == std::string::npos ? s.size() : end + 1;
    return line;
}

} // namespace

std::string FirstDifferentLine(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return "";
    size_t e = 0, a = 0;
    for (int number = 1;; ++number) {
        std::string le = LineAt(expected, e);
        std::string la = LineAt(actual, a);
        if (le != la)
            return text::Format("line %d\n expected: %s\n   actual: %s", number, GbkToUtf8(le).c_str(),
                                GbkToUtf8(la).c_str());
        // Reached when the lines match but the texts do not, as with "a" and "a\n"; without this
        // return the loop would not end.
        if (e >= expected.size() && a >= actual.size())
            return "the files differ only after their last line break";
    }
}

std::string FixtureText(const std::string& name)
{
    // This source file's own path; under Wine a Unix path is reached through drive Z:.
    std::string dir = __FILE__;
    // Keeps the trailing separator. If there is none, find_last_of gives npos, adding 1 wraps to 0
    // and the directory is empty.
    dir = dir.substr(0, dir.find_last_of("/\\") + 1);
    if (!dir.empty() && dir[0] == '/')
        dir = "Z:" + dir;
    std::string raw = testing_support::ReadFileBytes(dir + "fixtures\\" + name);
    std::string crlf;
    for (char c : raw) {
        // Existing '\r' bytes are dropped and one is put before each '\n', so LF and CRLF
        // checkouts of a fixture give the same text.
        if (c == '\r')
            continue;
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return Utf8ToGbk(crlf);
}

} // namespace storage_test
