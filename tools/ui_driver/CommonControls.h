#pragma once
// Combo boxes, tab controls and IP address controls of another process.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/ui_driver/Options.h"

namespace uidriver {

struct ComboItems {
    std::vector<std::string> texts;
    int selected = -1;
};

ComboItems ReadCombo(HWND combo, const Options& options);
// Selects item `index` and tells the owner, as a choice from the list does.
void SelectComboItem(HWND combo, int index, const Options& options);

// The screen point at the middle of tab `index`.
POINT TabPoint(HWND tab, int index, const Options& options);

// "a.b.c.d", or "" to clear the address.
void SetIpAddress(HWND control, const std::string& address, const Options& options);
// The dotted address and the number of fields that are not blank.
std::string GetIpAddress(HWND control, int& filledFields, const Options& options);

} // namespace uidriver
