#pragma once
// The display modes of the primary display, as the resolution text names them.
#include <string>
#include <vector>

namespace sys {

// "<width>-<height>-<bits per pixel>-<refresh Hz>" ("1024-768-32-75") for every mode the
// system enumerates, each text once, in the order of their first appearance.
std::vector<std::string> DisplayModeTexts();

// Tests give the modes (a display under test lists one); an empty list gives the system's
// again.
void SetDisplayModesForTesting(std::vector<std::string> modes);

} // namespace sys
