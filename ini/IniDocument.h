#pragma once
// A private-profile (INI) file held in memory. Reads answer exactly what
// GetPrivateProfileStringA / GetPrivateProfileIntA would answer on the same bytes, and a
// sequence of changes leaves exactly the bytes that WritePrivateProfileStringA would leave,
// so the desktop runtime and files written by other programs see no difference. Two things
// differ on purpose: values are never cut to a buffer size, and no line break is written.
#include <string>
#include <vector>

namespace ini {

class IniDocument {
public:
    IniDocument(); // an empty (missing) file
    ~IniDocument();
    // A moved-from document may only be assigned to or destroyed.
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    IniDocument(const IniDocument&);
    IniDocument& operator=(const IniDocument&);

    static IniDocument FromBytes(std::string bytes);
    // The file's bytes: those it was made from until a change, then the platform's layout
    // of the whole file.
    std::string ToBytes() const;

    // The value of the first matching key of the first matching section, or `fallback`
    // when there is none or it has no '='. Names are compared as the platform compares
    // them: trimmed of blanks, with only ASCII letters ignoring case. One pair of quotes
    // around the value (or the fallback) is removed.
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback = "") const;
    // True when Get would answer from the file rather than with the fallback.
    bool Has(const std::string& section, const std::string& key) const;
    // GetPrivateProfileIntA on the value.
    int GetInt(const std::string& section, const std::string& key, int fallback) const;

    // WritePrivateProfileStringA(section, key, value). A line break would become new keys
    // or sections on the next read, so every name and value given to this class is taken
    // only up to its first one.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // WritePrivateProfileStringA(section, key, NULL).
    void RemoveKey(const std::string& section, const std::string& key);
    // WritePrivateProfileStringA(section, NULL, NULL).
    void RemoveSection(const std::string& section);

    std::vector<std::string> SectionNames() const;

    // True once a change was made after which the platform would have rewritten the file.
    bool Modified() const;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace ini
