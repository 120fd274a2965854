// Answers, from a process of its own, the questions whose answer depends on how the
// process was started: the Windows version Wine reports for this program's file name,
// and the program directory taken from this program's path. Writes
//   QueryOsKind<TAB>result<TAB>kind<CRLF>
//   GetProgramDir<TAB>directory<CRLF>
// to the file named by its one argument; `kind` starts as -1.
#include <windows.h>

#include <string>

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "system/SystemInfo.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    int kind = -1;
    bool ok = sys::QueryOsKind(kind);
    std::string report = text::Format("QueryOsKind\t%d\t%d\r\nGetProgramDir\t%s\r\n", ok ? 1 : 0, kind,
                                      program::GetProgramDir().c_str());
    HANDLE f = CreateFileA(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    BOOL wrote = WriteFile(f, report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
    CloseHandle(f);
    return wrote && written == report.size() ? 0 : 1;
}
