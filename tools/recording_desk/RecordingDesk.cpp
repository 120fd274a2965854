// A stand-in for the desktop runtime. Each export appends one line to "desk_calls.log"
// beside this library: the export's name, a tab, and its argument (the string's bytes
// as passed, or the number in decimal), then CRLF. Tests read the log back. While an event
// named "RecordingDeskHold" exists and is not set, RunDesk waits for it after recording
// its call (at most 30 s), as a slow runtime would, so that a test sees what its caller
// does meanwhile.
#include <windows.h>

#include <string>

namespace {

HMODULE g_self;

void Record(const std::string& line)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(g_self, path, MAX_PATH);
    std::string log(path, n);
    log.erase(log.find_last_of('\\') + 1);
    log += "desk_calls.log";
    HANDLE f = CreateFileA(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    std::string data = line + "\r\n";
    DWORD written = 0;
    WriteFile(f, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    CloseHandle(f);
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        g_self = instance;
    return TRUE;
}

__declspec(dllexport) void __cdecl RunDesk(const char* partitionName)
{
    Record(std::string("RunDesk\t") + (partitionName ? partitionName : ""));
    HANDLE hold = OpenEventA(SYNCHRONIZE, FALSE, "RecordingDeskHold");
    if (hold) {
        WaitForSingleObject(hold, 30000);
        CloseHandle(hold);
    }
}

// The real runtime opens its wallpaper-centre windows and posts the quit message when
// they close; the stand-in has no windows, so it ends the host's loop at once.
__declspec(dllexport) void __cdecl StartPaperCenter(int argument)
{
    Record("StartPaperCenter\t" + std::to_string(argument));
    PostQuitMessage(0);
}

} // extern "C"
