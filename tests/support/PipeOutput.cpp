/*
 * Peeks before each read, so that ReadFile is asked only for bytes already in the pipe, at most
 * 4096 at a time.
 */
#include "tests/support/PipeOutput.h"

namespace testing_support {

void ReadAvailable(HANDLE pipe, std::string& bytes)
{
    char chunk[4096];
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD got = 0;
        if (!ReadFile(pipe, chunk, available < sizeof chunk ? available : sizeof chunk, &got, nullptr) || got == 0)
            return;
        bytes.append(chunk, got);
    }
}

} // namespace testing_support
