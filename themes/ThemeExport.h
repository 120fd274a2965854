#pragma once
// "主题导出": one partition's configuration with the pictures it names, as one package.
#include <windows.h>

#include "storage/DesktopConfig.h"
#include "themes/ThemeHost.h"

#include <string>

namespace themes {

enum class ExportResult { kCancelled, kDone, kFailed };

// Writes the package `target`: the staging folder Packet is emptied, the host writes the
// partition into its manifest, and when it says it did, the pictures `partition` names
// then are copied beside it (missing ones are left out) and the folder is packed. Packet
// is emptied again either way. `partition` is the record the host stores its pages into.
bool WritePackage(ThemeHost& host, const storage::DesktopConfig& partition, const std::string& target);

// The save dialog owned by `owner` (".lyp" added when the name lacks it), then
// WritePackage; `written` receives the package's path when it is done.
ExportResult ChooseAndWritePackage(HWND owner, ThemeHost& host, const storage::DesktopConfig& partition,
                                   std::string* written = nullptr);

// The button: ChooseAndWritePackage and its result message, which names the package.
void ExportTheme(HWND owner, ThemeHost& host, const storage::DesktopConfig& partition);

} // namespace themes
