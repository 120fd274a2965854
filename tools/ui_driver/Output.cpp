#include "tools/ui_driver/Output.h"

#include <cstdio>

#include "framework/Text.h"
#include "tools/ui_driver/Failure.h"

namespace uidriver {

namespace {

bool IsLeadByte(const std::string& s, size_t i)
{
    return IsDBCSLeadByteEx(text::kCodePage, static_cast<BYTE>(s[i])) && i + 1 < s.size();
}

} // namespace

std::string Escape(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsLeadByte(s, i)) {
            out.append(s, i, 2);
            ++i;
            continue;
        }
        switch (s[i]) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += s[i];
        }
    }
    return out;
}

std::string Unescape(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsLeadByte(s, i)) {
            out.append(s, i, 2);
            ++i;
            continue;
        }
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            Fail("escaped text ends with a lone backslash");
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        default: Fail("unknown escape \\%c in escaped text", s[i]);
        }
    }
    return out;
}

std::string HandleText(HWND window)
{
    return text::Format("0x%08lX", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
}

void PrintLine(const std::vector<std::string>& fields)
{
    std::string line = text::JoinText(fields, '\t');
    line += '\n';
    fwrite(line.data(), 1, line.size(), stdout);
}

} // namespace uidriver
