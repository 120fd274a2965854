#pragma once
// Colour texts: "#" and red, green, blue as two upper-case hexadecimal digits each.
#include <string>

namespace storage {

std::string ColourText(int red, int green, int blue);
// Matches "#" and three two-digit hexadecimal fields; on a mismatch the components keep
// their values and the result is false.
bool ParseColourText(const std::string& text, int& red, int& green, int& blue);

} // namespace storage
