#pragma once
// desk.exe, when it watches desk.ini, runs until it is asked to end. The updater asks
// before it renews the product files: a running program's file cannot be replaced on
// Windows.
#include <windows.h>

#include <string>

namespace program {

// A manual-reset event of this session that every watching desk.exe waits on.
extern const char* const kDeskExeEndEvent;

// Sets the event (making it when no desk.exe has yet), then waits at most `timeoutMs` for
// every process that runs the program at `deskExePath` (letter case ignored) to end. True
// when none runs any more.
bool EndWatchingDeskExe(const std::string& deskExePath, DWORD timeoutMs);

} // namespace program
