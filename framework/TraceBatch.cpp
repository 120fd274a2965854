#include "framework/TraceBatch.h"

#include "framework/Trace.h"

#include <algorithm>

namespace fw {

namespace {

// Trace formats into 4096 characters, the last one the terminating NUL.
constexpr size_t kTraceCapacity = 4095;

} // namespace

void TraceBatch::Add(const std::string& piece)
{
    const size_t size = std::min(piece.size(), kTraceCapacity);
    if (pending_.size() + size > kTraceCapacity)
        Flush();
    pending_.append(piece, 0, size);
}

void TraceBatch::Flush()
{
    if (pending_.empty())
        return;
    Trace("%s", pending_.c_str());
    pending_.clear();
}

} // namespace fw
