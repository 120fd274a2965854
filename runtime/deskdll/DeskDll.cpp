#include "runtime/deskdll/DeskDll.h"

#include "framework/Text.h"

namespace deskdll {

namespace {

HMODULE g_module;

} // namespace

HMODULE LibraryModule()
{
    return g_module;
}

std::string LibraryDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(g_module, path, MAX_PATH);
    std::string dir(path, n);
    return dir.substr(0, text::FindLast(dir, '\\') + 1);
}

} // namespace deskdll

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        deskdll::g_module = instance;
    return TRUE;
}
