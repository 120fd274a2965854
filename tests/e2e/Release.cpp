#include "Release.h"

#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LinuxPrograms.h"
#include "tests/support/Scratch.h"

namespace e2e {

using testing_support::UnixPath;
using testing_support::Utf8;

const char* const kUninstaller = "卸载澜岳桌面.exe";

namespace {

constexpr DWORD kScriptTimeoutMs = 60000;
constexpr DWORD kInstallerTimeoutMs = 60000;

std::string ShellWord(const std::string& utf8)
{
    std::string out = "'";
    for (char c : utf8)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a program with this command line and waits for it; its exit code, or -1.
int RunAndWait(const std::string& program, std::string commandLine, DWORD& processId)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, kInstallerTimeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    processId = process.dwProcessId;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// The uninstaller's copy of itself, which does the work after the uninstaller ended.
std::vector<DWORD> UninstallerCopiesOf(DWORD parent)
{
    std::vector<DWORD> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return children;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        // Wine hands out process ids again at once, so an earlier process with the
        // uninstaller's id may have left long-lived children: the copy is known by its name.
        if (entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, "Un.exe") == 0)
            children.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return children;
}

} // namespace

Release PackageRelease(const std::string& programDir, const std::string& version, const std::string& baseAddress,
                       const std::string& outDir)
{
    const std::string script = "cd " + ShellWord(Utf8(DESK_SOURCE_DIR)) + " && bash scripts/package-release.sh " +
                               ShellWord(UnixPath(programDir)) + " " + ShellWord(version) + " " +
                               ShellWord(baseAddress) + " " + ShellWord(UnixPath(outDir)) + "\n";
    std::string output;
    const int status = testing_support::RunBashScript(script, kScriptTimeoutMs, output);
    EXPECT_EQ(0, status) << "the packaging script failed:\n" << output;
    const std::string name = outDir + "lanyue-desk-" + version;
    return {name + "-setup.exe", name + ".zip", outDir + "update\\"};
}

bool InstallSilently(const std::string& installer, const std::string& dir)
{
    // NSIS takes the folder as the last argument, unquoted, blanks and all.
    DWORD id = 0;
    return RunAndWait(installer, "\"" + installer + "\" /S /D=" + dir, id) == 0;
}

bool UninstallSilently(const std::string& dir)
{
    const std::string uninstaller = dir + kUninstaller;
    DWORD id = 0;
    if (RunAndWait(uninstaller, "\"" + uninstaller + "\" /S", id) != 0)
        return false;
    // The uninstaller copies itself out of the folder it removes and lets the copy work.
    for (DWORD child : UninstallerCopiesOf(id)) {
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, child);
        if (!process)
            continue;
        DWORD code = 1;
        const bool ended = WaitForSingleObject(process, kInstallerTimeoutMs) == WAIT_OBJECT_0 &&
                           GetExitCodeProcess(process, &code);
        CloseHandle(process);
        if (!ended || code != 0)
            return false;
    }
    return true;
}

} // namespace e2e
