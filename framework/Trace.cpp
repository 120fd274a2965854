#include "framework/Trace.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace fw {

namespace {
thread_local int t_quiet = 0;
} // namespace

QuietTraces::QuietTraces()
{
    ++t_quiet;
}

QuietTraces::~QuietTraces()
{
    --t_quiet;
}

void Trace(const char* format, ...)
{
    if (t_quiet > 0)
        return;
    char buffer[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugStringA(buffer);
}

} // namespace fw
