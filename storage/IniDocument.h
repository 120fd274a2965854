#pragma once
// A private-profile (INI) file held in memory. Reads answer exactly what
// GetPrivateProfileStringA / GetPrivateProfileIntA would answer on the same bytes, and a
// sequence of changes leaves exactly the bytes that WritePrivateProfileStringA would leave,
// so the desktop runtime and files written by other programs see no difference. Only one
// thing differs on purpose: values are never cut to a buffer size.
#include <string>
#include <vector>

namespace storage {

class IniDocument {
public:
    IniDocument(); // an empty (missing) file
    ~IniDocument();
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    IniDocument(const IniDocument&);
    IniDocument& operator=(const IniDocument&);

    static IniDocument FromBytes(const std::string& bytes);
    std::string ToBytes() const;

    // The value of the first matching key of the first matching section (names compared
    // as the platform compares them), or `fallback` when there is none.
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback = "") const;
    bool Has(const std::string& section, const std::string& key) const;
    // GetPrivateProfileIntA on the value.
    int GetInt(const std::string& section, const std::string& key, int fallback) const;

    // WritePrivateProfileStringA(section, key, value). A line break would become new keys
    // or sections on the next read, so a name or value is kept only up to its first one.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void RemoveKey(const std::string& section, const std::string& key);
    void RemoveSection(const std::string& section);

    std::vector<std::string> SectionNames() const;

    // True once a change altered what ToBytes() gives for a loaded file.
    bool Modified() const;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace storage
