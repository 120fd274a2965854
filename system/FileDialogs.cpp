#include "system/FileDialogs.h"

#include <commdlg.h>

#include "framework/Text.h"
#include "system/SystemLibrary.h"

namespace sys {

namespace {

FileDialogScript& Script()
{
    static FileDialogScript script;
    return script;
}

// "a|b|c|d" becomes "a\0b\0c\0d\0\0", the form the dialog reads. Empty pieces at the end
// (a trailing "||") are dropped so that they do not end the list early.
std::string FilterList(const std::string& filter)
{
    std::vector<std::string> pieces = text::SplitText(filter, '|');
    while (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    std::string list;
    for (const std::string& piece : pieces) {
        list += piece;
        list += '\0';
    }
    list += '\0';
    return list;
}

// Shows one dialog (or asks the script) and returns the chosen full path.
std::optional<std::string> RunDialog(bool save, const std::string& filter, const std::string& initialDir,
                                     HWND owner, DWORD flags)
{
    if (Script())
        return Script()(FileDialogRequest{save, owner, filter, initialDir, flags});
    using Dialog = decltype(GetOpenFileNameA);
    static Dialog* const open = SystemFunction<Dialog>("comdlg32.dll", "GetOpenFileNameA");
    static Dialog* const saveAs = SystemFunction<decltype(GetSaveFileNameA)>("comdlg32.dll", "GetSaveFileNameA");
    Dialog* const run = save ? saveAs : open;
    if (!run)
        return std::nullopt;

    std::string filterList = FilterList(filter);
    char file[260] = "";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterList.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    dialog.Flags = flags;
    if (!run(&dialog))
        return std::nullopt;
    return std::string(file);
}

} // namespace

bool ChooseOpenFile(const std::string& filter, const std::string& initialDir, std::string& out, HWND owner,
                    bool fullPath)
{
    std::optional<std::string> path =
        RunDialog(false, filter, initialDir, owner, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    if (!path)
        return false;
    if (fullPath) {
        out = *path;
    } else {
        size_t cut = text::FindLast(*path, '\\');
        out = cut == std::string::npos ? *path : path->substr(cut + 1);
    }
    return true;
}

bool ChooseSaveFile(const std::string& filter, const std::string& initialDir, std::string& out, HWND owner)
{
    std::optional<std::string> path =
        RunDialog(true, filter, initialDir, owner,
                  OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (!path)
        return false;
    out = *path;
    return true;
}

void SetFileDialogScript(FileDialogScript script)
{
    Script() = std::move(script);
}

} // namespace sys
