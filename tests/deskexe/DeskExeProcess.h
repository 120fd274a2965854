#pragma once
// The built desk.exe run as a process of its own, its standard output read through a pipe.
#include <windows.h>

#include <string>

namespace client_test {

// bin\desk.exe, beside the tests' folder.
std::string DeskExePath();

struct DeskExeRun {
    DWORD exitCode = STILL_ACTIVE;
    std::string output; // what it printed
};

// Runs desk.exe with these arguments and waits at most `timeoutMs` for it to end.
DeskExeRun RunDeskExe(const std::string& arguments, DWORD timeoutMs = 30000);

// desk.exe started and left running (for /watch); ended by the test or, at the latest,
// by the object's end.
class RunningDeskExe {
public:
    explicit RunningDeskExe(const std::string& arguments);
    ~RunningDeskExe();
    RunningDeskExe(const RunningDeskExe&) = delete;
    RunningDeskExe& operator=(const RunningDeskExe&) = delete;

    // True when it ended within `timeoutMs`; its exit code then.
    bool WaitForEnd(DWORD timeoutMs, DWORD& exitCode);

private:
    PROCESS_INFORMATION process_ = {};
};

// What desk.exe's log holds after its first `from` bytes.
std::string LogAfter(size_t from);
// The log's size now.
size_t LogSize();

} // namespace client_test
