#pragma once
// The command line: options of the form --name=value (anywhere), then the command and its
// arguments.
#include <windows.h>

#include <string>
#include <vector>

namespace uidriver {

struct Options {
    DWORD timeoutMs = 5000;     // --timeout=MS: how long any wait lasts
    DWORD processId = 0;        // --pid=N: only windows of this process
    std::string owner;          // --owner=WINDOW: only message boxes owned by it
    std::string answer;         // --answer=BUTTON: press this button of the message box
    bool escaped = false;       // --escaped: texts given are escaped like the output
};

struct CommandLine {
    Options options;
    std::vector<std::string> words;  // the command, then its arguments
};

// Fails on an unknown option.
CommandLine ParseCommandLine(int argc, char** argv);

// A decimal or 0x-hexadecimal number, optionally negative; fails on anything else.
long long ParseNumber(const std::string& text, const char* what);

} // namespace uidriver
