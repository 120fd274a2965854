#pragma once
// Output of a program a test starts, read from its pipe as it comes.
#include <windows.h>

#include <string>

namespace testing_support {

// Appends what the pipe holds now, without waiting for more. A test reads until the
// program has ended, not until the pipe closes: a process the program causes to start
// (under Wine the desktop's own process, started for the first program that needs the
// desktop) takes the program's standard handles with it and keeps the pipe open.
void ReadAvailable(HANDLE pipe, std::string& bytes);

} // namespace testing_support
