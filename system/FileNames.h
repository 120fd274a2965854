#pragma once
// Names that the program turns into paths.
#include <string>

namespace sys {

// True when `name` is one plain file or directory name that stays in the directory it is
// put in: not empty, none of \ / : * ? " < > | nor a control character (a line break),
// not "." or "..", not ending in a blank or a dot, and not a device name (CON, PRN, AUX,
// NUL, COM1-COM9, LPT1-LPT9, in any letter case, with or without an extension).
bool IsPlainName(const std::string& name);

} // namespace sys
