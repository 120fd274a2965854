#include "program/SaveFailure.h"

#include "program/Caption.h"
#include "framework/MessageBox.h"
#include "program/ProgramFiles.h"

namespace program {

namespace {
const char kNotSaved[] = "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。";
const char kNewFileBlocked[] = "配置设定未能保存！程序目录下的desk.ini.new是一个文件夹，请将它删除或改名后再保存。";
} // namespace

// The new file is written beside desk.ini first: a folder of its name stops every save.
void ReportSaveFailure(HWND owner)
{
    const DWORD attributes = GetFileAttributesA((ProgramPath(names::kDeskIni) + ".new").c_str());
    const bool blocked = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    fw::ShowMessageBox(owner, blocked ? kNewFileBlocked : kNotSaved, kCaption, MB_OK | MB_ICONERROR);
}

} // namespace program
