// The host build's answers to the few other calls the parsers make: the trace goes
// nowhere (it is formatted all the same), a new guid text counts up, today is the clock's.
#include "framework/Trace.h"
#include "storage/GuidText.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace fw {

void Trace(const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
}

QuietTraces::QuietTraces() = default;
QuietTraces::~QuietTraces() = default;

} // namespace fw

namespace storage {

std::string NewGuidText()
{
    static unsigned long long next = 0x5EED00000000ull;
    char text[16];
    snprintf(text, sizeof text, "%012llX", next++);
    return text;
}

} // namespace storage

void GetLocalTime(SYSTEMTIME* time)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    *time = SYSTEMTIME{static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
                       static_cast<WORD>(local.tm_wday),        static_cast<WORD>(local.tm_mday),
                       static_cast<WORD>(local.tm_hour),        static_cast<WORD>(local.tm_min),
                       static_cast<WORD>(local.tm_sec),         0};
}
