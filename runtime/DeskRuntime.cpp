#include "runtime/DeskRuntime.h"

#include <memory>
#include <mutex>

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

bool CallRunDesk(const std::string& partitionName)
{
    RunDeskFn function;
    HMODULE library = LoadExport("RunDesk", function);
    if (!library)
        return false;
    function(partitionName.c_str());
    FreeLibrary(library);
    return true;
}

// One test run, handed to its thread.
struct Run {
    HWND owner;
    std::string partitionName;
    HANDLE previous; // the thread of the run started before, or null
};

// The thread of the run started last; each run waits for the one before it.
std::mutex& RunsMutex()
{
    static std::mutex mutex;
    return mutex;
}

HANDLE& LastRun()
{
    static HANDLE thread = nullptr;
    return thread;
}

HANDLE Duplicate(HANDLE handle)
{
    HANDLE copy = nullptr;
    if (!handle || !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, SYNCHRONIZE, FALSE, 0))
        return nullptr;
    return copy;
}

DWORD WINAPI RunThread(void* parameter)
{
    const std::unique_ptr<Run> run(static_cast<Run*>(parameter));
    if (run->previous) {
        WaitForSingleObject(run->previous, INFINITE);
        CloseHandle(run->previous);
    }
    const bool called = CallRunDesk(run->partitionName);
    if (run->owner)
        PostMessageA(run->owner, WM_DESK_RUN_ENDED, called ? TRUE : FALSE, 0);
    return 0;
}

} // namespace

bool StartRunDesk(HWND owner, const std::string& partitionName)
{
    std::lock_guard<std::mutex> lock(RunsMutex());
    auto run = std::make_unique<Run>(Run{owner, partitionName, Duplicate(LastRun())});
    HANDLE thread = CreateThread(nullptr, 0, RunThread, run.get(), 0, nullptr);
    if (!thread) {
        if (run->previous)
            CloseHandle(run->previous);
        return false;
    }
    run.release();
    if (LastRun())
        CloseHandle(LastRun());
    LastRun() = thread;
    return true;
}

void WaitForDeskRuns()
{
    HANDLE last;
    {
        std::lock_guard<std::mutex> lock(RunsMutex());
        last = Duplicate(LastRun());
    }
    if (!last)
        return;
    // A run may send to this thread's windows (the runtime tells every window that the
    // wallpaper changed): sent messages are answered while waiting, posted ones wait.
    while (MsgWaitForMultipleObjects(1, &last, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(last);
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
