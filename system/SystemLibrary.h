#pragma once
// Functions of the system libraries that start-up does not need (the file dialogs, the
// shell, COM, WinINet), found when they are first called. The linker has no delayed
// import, and every imported library is mapped and initialised before the program's
// first line runs.
#include <windows.h>

namespace sys {

// The address of `function` in the system library `library` (a file name such as
// "comdlg32.dll"), which is loaded from the system directory the first time it is asked
// for and stays loaded; nullptr when either cannot be found.
FARPROC SystemFunction(const char* library, const char* function);

// The same, typed: SystemFunction<decltype(GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA").
template <typename Function>
Function* SystemFunction(const char* library, const char* function)
{
    // Through the one function type that converts to any other without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(SystemFunction(library, function)));
}

} // namespace sys
