#pragma once
// Trace lines for the debugger output (OutputDebugStringA). There is no log file.

namespace fw {

// Formats into a buffer of 4096 characters (longer output is cut) and sends it.
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While one lives, this thread's traces go nowhere: work that repeats the steps of a save
// or a load without being one (the preview's hand-over of a partition) leaves the
// debugger's output to what the operator did.
class QuietTraces {
public:
    QuietTraces();
    ~QuietTraces();
    QuietTraces(const QuietTraces&) = delete;
    QuietTraces& operator=(const QuietTraces&) = delete;
};

} // namespace fw
