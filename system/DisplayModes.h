#pragma once
// The display modes of the primary display, as the resolution text names them.
#include <string>
#include <vector>

namespace sys {

// "<width>-<height>-<bits per pixel>-<refresh Hz>" ("1024-768-32-75") for every mode the
// system enumerates, each text once, in the order of their first appearance.
std::vector<std::string> DisplayModeTexts();
// The primary display's mode now, in the same form; "" when the system does not say.
std::string CurrentDisplayModeText();
// Switches the primary display to the mode `text` names, for this session. False for a
// text of another form or a mode the system refuses.
bool SwitchPrimaryDisplay(const std::string& text);

// Tests give the modes (a display under test lists one); an empty list gives the system's
// again.
void SetDisplayModesForTesting(std::vector<std::string> modes);

} // namespace sys
