#pragma once
// Waiting for the configuration program that started the updater: its files cannot be
// replaced while it runs.
#include <windows.h>

#include <string>

namespace updater {

// Waits at most `timeoutMs` for the process that started this one to end, when that
// process runs the program at `programPath` (letter case ignored). True when it has
// ended, or when the updater was started by anything else.
bool WaitForStartingProgram(const std::string& programPath, DWORD timeoutMs);

} // namespace updater
