#include "tests/deskexe/DeskExeProcess.h"

#include <stdexcept>

#include "runtime/deskexe/RunLog.h"
#include "tests/support/PipeOutput.h"
#include "tests/support/Scratch.h"

namespace client_test {

std::string DeskExePath()
{
    const std::string relative = testing_support::TestProgramDir() + "..\\desk.exe";
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(relative.c_str(), MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH ? std::string(full, n) : relative;
}

DeskExeRun RunDeskExe(const std::string& arguments, DWORD timeoutMs)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0))
        throw std::runtime_error("no pipe");
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    const std::string exe = DeskExePath();
    std::string line = "\"" + exe + "\" " + arguments;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + exe);
    CloseHandle(write);
    DeskExeRun run;
    // Read until desk.exe has ended, not until the pipe closes.
    const DWORD start = GetTickCount();
    bool ended = false;
    do {
        testing_support::ReadAvailable(read, run.output);
        ended = WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0;
    } while (!ended && GetTickCount() - start <= timeoutMs);
    testing_support::ReadAvailable(read, run.output);
    CloseHandle(read);
    if (ended)
        GetExitCodeProcess(process.hProcess, &run.exitCode);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

RunningDeskExe::RunningDeskExe(const std::string& arguments)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    const std::string exe = DeskExePath();
    std::string line = "\"" + exe + "\" " + arguments;
    if (!CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
        throw std::runtime_error("cannot start " + exe);
}

RunningDeskExe::~RunningDeskExe()
{
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool RunningDeskExe::WaitForEnd(DWORD timeoutMs, DWORD& exitCode)
{
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    return true;
}

size_t LogSize()
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExA(client::DefaultLogFile().c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow
                                                                                             : 0;
}

std::string LogAfter(size_t from)
{
    const std::string file = client::DefaultLogFile();
    if (!testing_support::PathExists(file))
        return "";
    const std::string log = testing_support::ReadFileBytes(file);
    return from < log.size() ? log.substr(from) : "";
}

} // namespace client_test
