// Stands in for the updater: appends one line
//   module path<TAB>command line<CRLF>
// to updater_calls.log beside its own file, so that a test sees which program was started
// and with which command line, once per start.
#include <windows.h>

#include <string>

#include "framework/Text.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char module[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, module, MAX_PATH);
    if (n == 0 || n == MAX_PATH)
        return 1;
    std::string path(module, n);
    std::string line = path + "\t" + GetCommandLineA() + "\r\n";
    std::string log = path.substr(0, text::FindLast(path, '\\') + 1) + "updater_calls.log";
    HANDLE f = CreateFileA(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    BOOL wrote = WriteFile(f, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(f);
    return wrote && written == line.size() ? 0 : 1;
}
