#include "framework/Trace.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace fw {

void Trace(const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugStringA(buffer);
}

} // namespace fw
