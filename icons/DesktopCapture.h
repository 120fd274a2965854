#pragma once
// Records where the icons on this PC's desktop stand. They are items of the shell's list
// view, which lives in the shell's process: the item record, the text buffer and the
// position buffer are reserved there, list-view messages fill them, and they are read back.
#include <string>
#include <vector>

#include "storage/IconData.h"

namespace icons {

// A 32-bit shell: "Progman" -> "SHELLDLL_DefView" -> "SysListView32", 32-bit item records,
// the item's position (LVM_GETITEMPOSITION).
void CaptureByPosition(std::vector<storage::IconPosition>& positions);
// A 64-bit shell: the first top-level "WorkerW" and the top-level windows behind it, up
// to the one holding "SHELLDLL_DefView"; its "SysListView32", 64-bit item records, the top
// left corner of the icon's rectangle (LVM_GETITEMRECT, LVIR_ICON).
void CaptureByRect(std::vector<storage::IconPosition>& positions);

// Appends one position per desktop icon, in item order ("x|y"), by the variant for the
// shell of this system: CaptureByRect when this 32-bit program runs on 64-bit Windows
// (`onWow64`, the answer of IsWow64()), else CaptureByPosition. Positions already in the
// list stay. Blocks while the shell answers.
void CaptureDesktopIcons(std::vector<storage::IconPosition>& positions, bool onWow64);

} // namespace icons
