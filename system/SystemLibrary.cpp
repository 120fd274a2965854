#include "system/SystemLibrary.h"

#include <string>

namespace sys {

FARPROC SystemFunction(const char* library, const char* function)
{
    // By its full path, so that a file of that name beside the program is never loaded.
    char dir[MAX_PATH] = "";
    const UINT length = GetSystemDirectoryA(dir, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::string path = std::string(dir, length) + "\\" + library;
    // A library loaded once stays for the process; a second load only counts up.
    HMODULE module = GetModuleHandleA(path.c_str());
    if (!module)
        module = LoadLibraryA(path.c_str());
    return module ? GetProcAddress(module, function) : nullptr;
}

} // namespace sys
