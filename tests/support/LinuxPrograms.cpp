/*
 * Runs Linux programs from a Wine process and gets their results back through files. RunPython
 * builds a shell command for RunBashScript, which writes the script and a wrapper into a scratch
 * directory, starts the wrapper with StartLinuxProgram and polls for the status file that the
 * wrapper puts in place last. UnixPath translates the paths on the way, and Quoted protects them
 * from the shell.
 */
#include "tests/support/LinuxPrograms.h"

#include <stdexcept>

#include "framework/Text.h"
#include "tests/support/Scratch.h"

namespace testing_support {

namespace {

constexpr char kBash[] = "Z:\\bin\\bash";

// A shell word for a Unix path or text.
std::string Quoted(const std::string& word)
{
    // Within single quotes the shell takes everything literally except the quote itself, which has
    // to close the word, add an escaped quote and reopen it: it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

std::string UnixPath(const std::string& windowsPath)
{
    using ToUnix = char*(CDECL*)(LPCWSTR);
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        throw std::runtime_error("Linux programs need Wine");
    const std::wstring wide = text::Widen(windowsPath);
    char* unix = toUnix(wide.c_str());
    if (!unix)
        throw std::runtime_error("no Unix path for " + windowsPath);
    std::string path = unix;
    // Wine allocates the path on the process heap and leaves freeing it to the caller, hence the
    // copy first.
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

void StartLinuxProgram(const char* program, std::string commandLine)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        throw std::runtime_error("cannot start " + commandLine);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

int RunBashScript(const std::string& script, DWORD timeoutMs, std::string& output)
{
    ScratchDir work;
    const std::string status = work / "status";
    WriteFileBytes(work / "script.sh", script);
    // The status file appears whole, once the script has ended.
    WriteFileBytes(work / "run.sh", "export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin\n"
                                    "bash " + Quoted(UnixPath(work / "script.sh")) + " >" +
                                        Quoted(UnixPath(work / "output")) + " 2>&1 </dev/null\n"
                                    "echo $? >" + Quoted(UnixPath(status) + ".part") + "\n"
                                    "mv " + Quoted(UnixPath(status) + ".part") + " " +
                                        Quoted(UnixPath(status)) + "\n");
    // Wine splits the command line by the Windows rules: double quotes.
    StartLinuxProgram(kBash, "bash \"" + UnixPath(work / "run.sh") + "\"");
    const DWORD start = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it gives
    // 32 ms.
    while (!PathExists(status) && GetTickCount() - start < timeoutMs)
        Sleep(50);
    // After a timeout this is what the script has printed so far; the script itself is not
    // stopped.
    output = PathExists(work / "output") ? ReadFileBytes(work / "output") : std::string();
    return PathExists(status) ? std::stoi(ReadFileBytes(status)) : -1;
}

std::string Utf8(const std::string& text)
{
    return Utf8(text::Widen(text));
}

std::string Utf8(const std::wstring& wide)
{
    // The length is passed explicitly, so the size includes no terminating null; empty text gives
    // size 0 and an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &out[0], size, nullptr, nullptr);
    return out;
}

PythonRun RunPython(const std::string& script, const std::vector<std::string>& arguments, DWORD timeoutMs)
{
    ScratchDir work;
    // The added first line declares the source encoding to Python and moves the script's own lines
    // down by one in tracebacks.
    WriteFileBytes(work / "script.py", "# -*- coding: gbk -*-\n" + script);
    // With backslashreplace, characters that gbk lacks are printed as escapes and do not raise an
    // encoding error.
    std::string command = "PYTHONIOENCODING=gbk:backslashreplace python3 " + Quoted(UnixPath(work / "script.py"));
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    PythonRun run;
    run.exitCode = RunBashScript(command + "\n", timeoutMs, run.output);
    return run;
}

} // namespace testing_support
