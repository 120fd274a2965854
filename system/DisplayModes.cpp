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
        std::string text = text::Format("%lu-%lu-%lu-%lu", mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel,
                                        mode.dmDisplayFrequency);
        if (seen.insert(text).second)
            texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace sys
