#pragma once
// The current user's desktop folder, as the shell names it.
#include <string>

namespace sys {

// The current user's own desktop directory (not the one all users share), without a
// trailing backslash; empty when the shell gives none.
std::string UserDesktopFolder();

} // namespace sys
