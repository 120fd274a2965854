#pragma once
// Our desktop runtime library, desk.dll, with the exports the configuration program calls:
// RunDesk(name), StartPaperCenter(0) and RenderPreview(call) (runtime/PreviewCall.h), all
// cdecl.
#include <windows.h>

#include <string>

namespace deskdll {

// This library's module and its directory (ending with a backslash): the program
// directory, since the program loads desk.dll from there, with desk.ini and the pictures.
HMODULE LibraryModule();
std::string LibraryDir();

// RunDesk's work: the file that became the wallpaper, "" when there was nothing to show
// (no such partition) or nothing could be written.
std::string RenderAndApply(const std::string& partitionName);

// StartPaperCenter's work: the window, or null when it could not be made.
HWND OpenPaperCenter();

} // namespace deskdll
