#pragma once
// Reading and choosing rows of a list view in another process.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/ui_driver/Options.h"

namespace uidriver {

std::vector<std::string> ListColumns(HWND list, const Options& options);
// Every row, each with one text per column.
std::vector<std::vector<std::string>> ListRows(HWND list, const Options& options);

// Selects and focuses `row` alone, as a click would; the owner sees the item changes.
void SelectRow(HWND list, int row, const Options& options);

// The screen point of a row's label, scrolled into view. The row after the last one
// names the empty space below the rows.
POINT RowPoint(HWND list, int row, const Options& options);

} // namespace uidriver
