#include "icons/ProposedName.h"

#include "framework/Text.h"

namespace icons {

std::string ProposeName(const std::string& base, const std::vector<std::string>& taken)
{
    std::string proposal = base;
    int n = 1;
    for (size_t i = 0; i < taken.size(); ++i) {
        if (taken[i] == proposal) {
            proposal = text::Format("%s%d", base.c_str(), n++);
            i = static_cast<size_t>(-1); // the scan starts again from the first item
        }
    }
    return proposal;
}

} // namespace icons
