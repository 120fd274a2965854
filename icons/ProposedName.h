#pragma once
// The name the icons page proposes for a new coordinate index or sync directory.
#include <string>
#include <vector>

namespace icons {

// `base` (the partition's name) unless one of `taken` equals it; then "<base>1",
// "<base>2" ..., each checked against all of `taken` again from the first (exact,
// case-sensitive comparison).
std::string ProposeName(const std::string& base, const std::vector<std::string>& taken);

} // namespace icons
