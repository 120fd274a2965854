#pragma once
// The standard open and save dialogs. Tests install a script that answers instead of the
// dialog and sees what it was asked.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace sys {

// Filters are written "display|pattern", several pairs joined by '|':
// "lyp文件(*.lyp)|*.lyp". The first pair is preselected.

// Open dialog (path and file must exist). Returns true when a file was chosen; `out` is
// then its full path when `fullPath` is set, else only the name after the last '\\'.
// Cancelled: false, `out` unchanged.
bool ChooseOpenFile(const std::string& filter, const std::string& initialDir, std::string& out, HWND owner,
                    bool fullPath);
// Save dialog (explorer style, path must exist, no read-only box, asks before
// overwriting). Returns true and the full path in `out`, or false with `out` unchanged.
bool ChooseSaveFile(const std::string& filter, const std::string& initialDir, std::string& out, HWND owner);

struct FileDialogRequest {
    bool save;              // the save dialog, else the open dialog
    HWND owner;
    std::string filter;     // as the caller gave it
    std::string initialDir;
    DWORD flags;            // OFN_* flags the dialog is opened with
};

// The script returns the full path the user picks, or nothing for a cancel. An empty
// function restores the real dialogs.
using FileDialogScript = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void SetFileDialogScript(FileDialogScript script);

} // namespace sys
