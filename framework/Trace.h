#pragma once
// Trace lines for the debugger output (OutputDebugStringA). There is no log file.

namespace fw {

// Formats into a buffer of 4096 characters (longer output is cut) and sends it.
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace fw
