#pragma once
// Linux programs started from a test under Wine, through the Z: drive. Wine gives no
// process handle of theirs that can be waited on or ended, so they report their end
// through files.
#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// The Unix path (UTF-8) of a Windows path; throws without Wine.
std::string UnixPath(const std::string& windowsPath);

// Starts `program` (a Z: path) with this command line and does not wait for it.
void StartLinuxProgram(const char* program, std::string commandLine);

// Runs a bash script (UTF-8 text, with a plain system PATH) and waits at most `timeoutMs`
// for it to end. Its exit status, or -1 when it did not end in time; what it printed on
// either stream is in `output`.
int RunBashScript(const std::string& script, DWORD timeoutMs, std::string& output);

// A code page 936 text as UTF-8, for the Unix side.
std::string Utf8(const std::string& text);
std::string Utf8(const std::wstring& text);

struct PythonRun {
    int exitCode = -1;  // -1 when the script did not end in time
    std::string output; // what it printed on either stream, in code page 936
};

// Runs `script` (code page 936 source, as the tests' literals are compiled) with python3
// and the arguments (ASCII words, such as Unix paths of scratch files), and waits for it.
PythonRun RunPython(const std::string& script, const std::vector<std::string>& arguments,
                    DWORD timeoutMs = 30000);

} // namespace testing_support
