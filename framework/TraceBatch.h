#pragma once
// Debugger trace text sent in as few calls as the trace buffer allows. One call costs tens
// of microseconds, and templates and layouts trace a piece for every line they hold; the
// text the debugger receives is the same as with one call per piece.
#include <string>

namespace fw {

class TraceBatch {
public:
    TraceBatch() = default;
    TraceBatch(const TraceBatch&) = delete;
    TraceBatch& operator=(const TraceBatch&) = delete;
    ~TraceBatch() { Flush(); }

    // Formatted text, cut to the trace buffer as one fw::Trace call would cut it.
    void Add(const std::string& piece);
    void Flush();

private:
    std::string pending_;
};

} // namespace fw
