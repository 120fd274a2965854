/*
 * Answers which of the known Windows versions is running, whether the process runs under WOW64 and
 * which icon size the shell has configured. The version query asks for WOW64 only on 6.1. Each
 * call queries the system anew, and a failure shows as false or 0.
 */
#include "system/SystemInfo.h"

#include <windows.h>

#include <cstdlib>

#include "framework/Text.h"

namespace sys {

bool QueryOsKind(int& kind)
{
    OSVERSIONINFOEXA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version))) {
        // The extended structure begins with the plain one, so the same buffer is offered again
        // under the smaller size.
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)))
            return false;
    }
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return false;
    if (version.dwMajorVersion == 5 && version.dwMinorVersion == 1) {
        kind = kWindowsXp;
        return true;
    }
    if (version.dwMajorVersion == 6 && version.dwMinorVersion == 1) {
        kind = IsWow64() ? kWindows7Wow64 : kWindows7;
        return true;
    }
    return false;
}

bool IsWow64()
{
    // IsWow64Process is missing from the oldest systems, so it is looked up at run time.
    // The loader accepts the doubled separator and trims the blank after the name.
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    char systemDir[MAX_PATH];
    UINT n = GetSystemDirectoryA(systemDir, MAX_PATH);
    HMODULE kernel = nullptr;
    // 0 is a failure, and MAX_PATH or more is the size needed with no path written.
    if (n > 0 && n < MAX_PATH)
        kernel = LoadLibraryA(text::Format("%s//kernel32.dll ", systemDir).c_str());
    if (!kernel)
        kernel = LoadLibraryA("kernel32.dll ");
    if (!kernel)
        return false;
    BOOL wow64 = FALSE;
    auto isWow64Process = reinterpret_cast<IsWow64ProcessFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(kernel, "IsWow64Process")));
    if (isWow64Process && !isWow64Process(GetCurrentProcess(), &wow64))
        wow64 = FALSE;
    FreeLibrary(kernel);
    return wow64 != FALSE;
}

int ShellIconSize()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return 0;
    // One byte more than the size told to the registry stays zero, so atoi finds an end even when
    // the stored text has none.
    char value[261] = "";
    DWORD size = 260;
    LONG result = RegQueryValueExA(key, "Shell Icon Size", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return 0;
    return std::atoi(value);
}

} // namespace sys
