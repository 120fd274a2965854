#pragma once
// Results go to stdout one line per result, fields separated by tabs, text as GBK bytes.
// So that a field never breaks the line, a text's backslashes, tabs and line breaks are
// written as \\, \t, \r and \n; the backslash of a GBK trail byte is left alone.
#include <windows.h>

#include <string>
#include <vector>

namespace uidriver {

std::string Escape(const std::string& text);
// The reverse of Escape, for texts given on the command line with --escaped.
std::string Unescape(const std::string& text);

// A window handle as the commands print and accept it: 0x and eight hex digits.
std::string HandleText(HWND window);

void PrintLine(const std::vector<std::string>& fields);

} // namespace uidriver
