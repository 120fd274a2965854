#include "program/SaveFailure.h"

#include "program/Caption.h"
#include "framework/MessageBox.h"

namespace program {

namespace {
const char kNotSaved[] = "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。";
} // namespace

void ReportSaveFailure(HWND owner)
{
    fw::ShowMessageBox(owner, kNotSaved, kCaption, MB_OK | MB_ICONERROR);
}

} // namespace program
