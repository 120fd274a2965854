#include "program/DeskExeEnd.h"

#include <tlhelp32.h>

#include <vector>

#include "framework/Text.h"

namespace program {

const char* const kDeskExeEndEvent = "Local\\LanyueDesk.desk.exe.end";

namespace {

// The processes that run `path`, opened to be waited for.
std::vector<HANDLE> ProcessesRunning(const std::string& path)
{
    std::vector<HANDLE> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId())
            continue;
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        char image[MAX_PATH];
        DWORD size = sizeof image;
        if (QueryFullProcessImageNameA(process, 0, image, &size) &&
            text::EqualsIgnoreCase(std::string(image, size), path))
            found.push_back(process);
        else
            CloseHandle(process);
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace

bool EndWatchingDeskExe(const std::string& deskExePath, DWORD timeoutMs)
{
    // Made when no desk.exe has made it yet: one that is still starting finds it set and
    // ends after its first run. It stays set while this handle is open.
    HANDLE end = CreateEventA(nullptr, TRUE, TRUE, kDeskExeEndEvent);
    if (end)
        SetEvent(end);
    bool ended = true;
    const DWORD start = GetTickCount();
    for (HANDLE process : ProcessesRunning(deskExePath)) {
        const DWORD spent = GetTickCount() - start;
        if (WaitForSingleObject(process, spent < timeoutMs ? timeoutMs - spent : 0) != WAIT_OBJECT_0)
            ended = false;
        CloseHandle(process);
    }
    if (end)
        CloseHandle(end);
    return ended;
}

} // namespace program
