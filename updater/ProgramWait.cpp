#include "updater/ProgramWait.h"

#include <tlhelp32.h>

#include "framework/Text.h"

namespace updater {

namespace {

DWORD ParentProcessId()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    DWORD parent = 0;
    const DWORD self = GetCurrentProcessId();
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == self) {
            parent = entry.th32ParentProcessID;
            break;
        }
    }
    CloseHandle(snapshot);
    return parent;
}

} // namespace

bool WaitForStartingProgram(const std::string& programPath, DWORD timeoutMs)
{
    const DWORD parentId = ParentProcessId();
    // A parent that has ended cannot be opened; its id may even belong to another process
    // by now, which the image check tells apart.
    HANDLE parent = parentId ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, parentId) : nullptr;
    if (!parent)
        return true;
    char image[MAX_PATH];
    DWORD size = sizeof image;
    const bool isProgram = QueryFullProcessImageNameA(parent, 0, image, &size) &&
                           text::EqualsIgnoreCase(std::string(image, size), programPath);
    const bool ended = !isProgram || WaitForSingleObject(parent, timeoutMs) == WAIT_OBJECT_0;
    CloseHandle(parent);
    return ended;
}

} // namespace updater
