#pragma once
// A property that does not hold is a finding: it is reported with what was expected and
// the input is kept as the reproducer, as for a crash.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void Fail(const char* property, const std::string& detail)
{
    std::fprintf(stderr, "property does not hold: %s\n%s\n", property, detail.c_str());
    std::abort();
}

inline void Check(bool holds, const char* property)
{
    if (!holds)
        Fail(property, "");
}

// `detail` makes the report's text, only when the property does not hold: the checks run
// for every input, and their texts would cost more than the checks.
template <typename Detail>
void Check(bool holds, const char* property, const Detail& detail)
{
    if (!holds)
        Fail(property, detail());
}

// Bytes as printable text for a report: ASCII as is, other bytes as \xNN.
inline std::string Shown(const std::string& bytes)
{
    std::string out;
    char escaped[8];
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

// The first line where two texts differ, in both versions, for a report.
inline std::string FirstDifferentLine(const std::string& a, const std::string& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const size_t start = at == 0 ? 0 : a.rfind('\n', at - 1) + 1;
    const auto line = [&](const std::string& s) { return Shown(s.substr(start, s.find('\n', at) - start)); };
    return "at byte " + std::to_string(at) + ":\n" + line(a) + "\nthen\n" + line(b);
}

} // namespace fuzz
