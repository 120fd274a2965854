#include "system/DisplayModes.h"

#include "framework/Text.h"

#include <windows.h>

#include <set>

namespace sys {

namespace {
std::vector<std::string>& ModesForTesting()
{
    static std::vector<std::string> modes;
    return modes;
}

std::string TextOf(const DEVMODEA& mode)
{
    return text::Format("%lu-%lu-%lu-%lu", mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel,
                        mode.dmDisplayFrequency);
}

} // namespace

void SetDisplayModesForTesting(std::vector<std::string> modes)
{
    ModesForTesting() = std::move(modes);
}

std::vector<std::string> DisplayModeTexts()
{
    if (!ModesForTesting().empty())
        return ModesForTesting();
    std::vector<std::string> texts;
    std::set<std::string> seen;
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    // Modes that differ only in what the text leaves out (scaling, orientation) give the
    // same text.
    for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
        std::string text = TextOf(mode);
        if (seen.insert(text).second)
            texts.push_back(std::move(text));
    }
    return texts;
}

std::string CurrentDisplayModeText()
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    return EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) ? TextOf(mode) : "";
}

bool SwitchPrimaryDisplay(const std::string& text)
{
    std::vector<std::string> fields = text::SplitText(text, '-');
    if (fields.size() != 4)
        return false;
    DWORD values[4];
    for (int i = 0; i < 4; ++i) {
        if (fields[i].empty() || fields[i].find_first_not_of("0123456789") != std::string::npos || fields[i].size() > 9)
            return false;
        values[i] = static_cast<DWORD>(std::stoul(fields[i]));
    }
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = values[0];
    mode.dmPelsHeight = values[1];
    mode.dmBitsPerPel = values[2];
    mode.dmDisplayFrequency = values[3];
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    return ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL;
}

} // namespace sys
