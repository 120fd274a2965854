#pragma once
// The two calls into the desktop runtime library desk.dll.
#include <string>

namespace runtime {

// Loads desk.dll, calls RunDesk with the partition name (code page 936) and unloads the
// library. False, after telling the user that files are missing, when the library or
// its export is not found.
bool RunDesk(const std::string& partitionName);

// Calls StartPaperCenter(0) and keeps desk.dll loaded: the windows it opens live on in
// this process. False, after the same message as RunDesk, when it cannot be called.
bool StartPaperCenter();

} // namespace runtime
