#include "runtime/DeskRuntime.h"

#include <windows.h>

#include "program/ProgramFiles.h"
#include "program/Caption.h"
#include "framework/MessageBox.h"

namespace runtime {

namespace {

using RunDeskFn = void(__cdecl*)(const char*);
using StartPaperCenterFn = void(__cdecl*)(int);

void ReportMissingRuntime()
{
    fw::ShowMessageBox(nullptr, "文件丢失，请重新下载！", program::kCaption, MB_OK | MB_ICONERROR);
}

// desk.dll by its bare name, so that the system's search order (program directory
// first) finds it; with the address of `exportName`, or null after the message.
template <typename Function>
HMODULE LoadExport(const char* exportName, Function& function)
{
    HMODULE library = LoadLibraryA(program::names::kDeskDll);
    FARPROC address = library ? GetProcAddress(library, exportName) : nullptr;
    // Through a function type without parameters, which converts to any other.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
    if (!function) {
        if (library)
            FreeLibrary(library);
        ReportMissingRuntime();
        return nullptr;
    }
    return library;
}

} // namespace

bool RunDesk(const std::string& partitionName)
{
    RunDeskFn function;
    HMODULE library = LoadExport("RunDesk", function);
    if (!library)
        return false;
    function(partitionName.c_str());
    FreeLibrary(library);
    return true;
}

bool StartPaperCenter()
{
    StartPaperCenterFn function;
    if (!LoadExport("StartPaperCenter", function))
        return false;
    function(0);
    return true;
}

} // namespace runtime
