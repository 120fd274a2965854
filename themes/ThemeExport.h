#pragma once
// "主题导出": one partition's configuration with the pictures it names, as one package.
#include <windows.h>

#include "storage/DesktopConfig.h"

#include <string>

namespace themes {

enum class ExportResult { kCancelled, kDone, kFailed };

// Writes the package `target`: the staging folder Packet is emptied, the configuration
// window writes the partition into its manifest (the save message with the manifest's
// path), the pictures `partition` names then are copied beside it (missing ones are left
// out), and the folder is packed. Packet is emptied again either way. `partition` is the
// record the window stores its pages into.
bool WritePackage(HWND configWindow, const storage::DesktopConfig& partition, const std::string& target);

// The save dialog (".lyp" added when the name lacks it), then WritePackage.
ExportResult ChooseAndWritePackage(HWND configWindow, const storage::DesktopConfig& partition);

// The button: ChooseAndWritePackage and its result message.
void ExportTheme(HWND configWindow, const storage::DesktopConfig& partition);

} // namespace themes
