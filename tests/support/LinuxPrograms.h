#pragma once
// Linux programs started from a test under Wine, through the Z: drive. Wine gives no
// process handle of theirs that can be waited on or ended, so they report their end
// through files.
#include <windows.h>

#include <string>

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

} // namespace testing_support
