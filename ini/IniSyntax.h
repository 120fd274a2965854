#pragma once
// The private-profile file format below the level of sections and keys: how a file's bytes
// become wide text and back, which characters are blanks, how names compare and what one
// line means. The platform parses in wide characters, so a GBK trail byte that equals '[',
// ']', '=' or '\\' never reaches these rules as that character.
#include <memory_resource>
#include <string>
#include <string_view>

namespace ini {

enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

// The encoding a file's first bytes announce (a UTF-8 or UTF-16 byte-order mark; anything
// else is code page 936) and the length of that mark.
Encoding DetectEncoding(const std::string& bytes, size_t* markLength);
// The file's text without its byte-order mark, in place of the content of `text`.
void DecodeFile(const std::string& bytes, Encoding* encoding, std::pmr::wstring& text);
// The file's bytes, byte-order mark first.
std::string EncodeFile(std::wstring_view text, Encoding encoding);

// Tab, line feed, vertical tab, form feed, carriage return, ^Z (the old DOS end of file)
// and space; nothing else, not even the ideographic space.
bool IsBlank(wchar_t c);
std::wstring_view Trim(std::wstring_view s);
std::wstring_view TrimLeft(std::wstring_view s);

// The form in which two names compare equal: only ASCII letters ignore case. The second
// form replaces the content of `folded`, whose storage a caller can reuse from call to call;
// FoldsTo compares a name with a folded one without making its folded form.
std::wstring Fold(std::wstring_view name);
void Fold(std::wstring_view name, std::wstring& folded);
void Fold(std::wstring_view name, std::pmr::wstring& folded);
bool FoldsTo(std::wstring_view name, std::wstring_view folded);

// One line of a file, without its line break. Name and value point into the line's text.
struct Line {
    enum Kind { Blank, Header, Entry } kind = Blank;
    std::wstring_view name;
    std::wstring_view value;
    bool hasValue = false;
    // The length of the name as written, before it is cut at a NUL character; the rule
    // that drops repeated unnamed entries looks at this length.
    size_t writtenNameLength = 0;
};
Line ParseLine(std::wstring_view text);
// True when the line "name=value" parses back as an entry with this name and value, its
// whole name as written: what ParseLine would say, answered without parsing for the usual
// names and values (a false answer means only "ask ParseLine").
bool ParsesBackUnchanged(std::wstring_view name, std::wstring_view value);

} // namespace ini
