/*
 * Formats the message into a fixed buffer, cutting it at 1023 characters, and throws it as a
 * Failure.
 */
#include "tools/ui_driver/Failure.h"

#include <cstdarg>
#include <cstdio>

namespace uidriver {

void Fail(const char* format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    throw Failure(message);
}

} // namespace uidriver
