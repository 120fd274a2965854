#include "system/FileNames.h"

#include <cstring>

#include "framework/Text.h"

namespace sys {

namespace {

bool IsDeviceName(const std::string& name)
{
    // The system reserves these names whatever extension follows.
    const std::string base = name.substr(0, text::Find(name, '.'));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (text::EqualsIgnoreCase(base, device))
            return true;
    }
    for (const char* series : {"COM", "LPT"}) {
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (text::EqualsIgnoreCase(base, std::string(series) + digit))
                return true;
        }
    }
    return false;
}

} // namespace

bool IsPlainName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Trail bytes of two-byte characters may equal '\\' or '|', so characters are stepped.
    for (size_t i = 0; i < name.size(); ++i) {
        if (text::IsLeadByte(name[i]) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || std::strchr("\\/:*?\"<>|", c))
            return false;
    }
    // No trail byte is a blank or a dot, so the last byte tells.
    const char last = name.back();
    if (last == ' ' || last == '.')
        return false;
    return !IsDeviceName(name);
}

} // namespace sys
