#pragma once
// Entry names inside a theme package. We write code page 936 names, as ZIP tools on
// Chinese Windows read them, plus the Info-ZIP Unicode Path extra field (0x7075) with the
// UTF-8 name, which the other tools read. An archive made elsewhere may carry UTF-8 names
// instead, marked by flag bit 11 or by that extra field.
#include <optional>
#include <string>
#include <vector>

namespace themes {

constexpr unsigned long kUtf8NameFlag = 1ul << 11;

// The extra field block that gives `name` (code page 936) in UTF-8, for both the local
// header and the central directory; empty for a pure ASCII name, which needs none.
std::string UnicodePathField(const std::string& name);

// An entry's name as the central directory gives it.
struct RawEntryName {
    std::string name;
    unsigned long flags;
    std::string extraField;
    unsigned long madeBy; // "version made by": the host system in its high byte
};

// Whether an archive's unmarked names (neither flag bit 11 nor a valid 0x7075 field) are
// UTF-8: when every entry was made on Unix and every unmarked name is valid UTF-8, as
// Info-ZIP writes them there. Code page 936 text can look like UTF-8 in a short name;
// every name of an archive, in practice, cannot.
bool UnmarkedNamesAreUtf8(const std::vector<RawEntryName>& entries);

// An entry's name as UTF-16: from UTF-8 when `flags` has bit 11, else from a valid 0x7075
// field in `extraField` (version 1, the CRC of `rawName`, UTF-8), else from UTF-8 when
// `unmarkedUtf8` (UnmarkedNamesAreUtf8) or code page 936. Nothing when the bytes are not
// valid in that encoding.
std::optional<std::wstring> DecodeEntryName(const std::string& rawName, unsigned long flags,
                                            const std::string& extraField, bool unmarkedUtf8 = false);

// `wide` in code page 936, when every character has its own code there (no default
// character, no best-fit look-alike).
std::optional<std::string> ExactCodePage936(const std::wstring& wide);

} // namespace themes
