/*
 * Lets the operator pick a picture and gives back a bare file name that can be found in the given
 * folder of the program directory. A pick already there is taken at once; one from elsewhere is
 * copied in after a question. The caller's name is written last, so a refusal or failure leaves it
 * as it was.
 */
#include "editor/pagekit/PictureChoice.h"

#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "program/Caption.h"
#include "program/ProgramFiles.h"
#include "system/FileDialogs.h"
#include "system/FileUtils.h"

namespace editor {

namespace {

const char kAskCopy[] = "所选文件不在程序目录的“%s”文件夹中，桌面只从那里读取它。\r\n是否将它复制到该文件夹？";
const char kNameTaken[] = "“%s”文件夹中已有同名文件“%s”，没有复制。请先改名再选择。";
const char kCopyFailed[] = "无法将文件复制到“%s”文件夹（磁盘已满或没有写入权限）。";

// The folder part of a path, without its closing '\\'.
std::string FolderOf(const std::string& path)
{
    const size_t cut = text::FindLast(path, '\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

} // namespace

bool ChoosePictureInFolder(HWND owner, const char* filter, const char* folder, std::string& name)
{
    const std::string target = program::ProgramPath(folder);
    std::string path;
    if (!sys::ChooseOpenFile(filter, target, path, owner, true))
        return false;
    // The folder's length plus one skips the backslash: for "D:\pics\a.jpg" the folder has 7
    // characters, so the name starts at index 8.
    const std::string fileName = path.substr(FolderOf(path).size() + 1);
    if (text::EqualsIgnoreCase(FolderOf(path), target)) {
        name = fileName;
        return true;
    }
    if (fw::ShowMessageBox(owner, text::Format(kAskCopy, folder), program::kCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return false;
    const std::string copy = target + "\\" + fileName;
    if (sys::FileExists(copy)) {
        fw::ShowMessageBox(owner, text::Format(kNameTaken, folder, fileName.c_str()), program::kCaption,
                           MB_OK | MB_ICONWARNING);
        return false;
    }
    // The folder is created only when missing. TRUE makes the copy fail rather than overwrite a
    // file that appeared after the check above.
    if ((!sys::IsDirectory(target) && !sys::CreateDir(target)) || !CopyFileA(path.c_str(), copy.c_str(), TRUE)) {
        fw::ShowMessageBox(owner, text::Format(kCopyFailed, folder), program::kCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    name = fileName;
    return true;
}

} // namespace editor
