#pragma once
// Downloading one address into a file with WinINet, within a deadline.
#include <windows.h>

#include <cstddef>
#include <string>

namespace update {

// A point in time that a whole operation must not pass, however many waits it is made of.
class Deadline {
public:
    explicit Deadline(DWORD ms) : start_(GetTickCount()), ms_(ms) {}
    // Milliseconds left; 0 once it has passed.
    DWORD Remaining() const
    {
        const DWORD elapsed = GetTickCount() - start_;
        return elapsed >= ms_ ? 0 : ms_ - elapsed;
    }
    bool Passed() const { return Remaining() == 0; }

private:
    DWORD start_;
    DWORD ms_;
};

// Far more than any update information: a body that grows past it is not one.
inline constexpr size_t kMaxInformationBytes = 1 << 20;

enum class DownloadResult {
    kSaved,    // the whole body of a 200 answer is in the file
    kFailed,   // no whole 200 answer before the deadline: no network, no server, no answer,
               // an error status, too many redirects, a body shorter than its length
    kNotSaved, // the answer came, but the file could not be written
    kTooLarge, // a 200 answer whose body is longer than the limit: the server sends something else
};

// A GET of `address` (http or https) with the system's proxy configuration, that neither
// takes the answer from the download cache nor leaves a copy there. It follows at most 5
// redirects. Only a 200 answer received whole (as long as its Content-Length, when the
// server gives one) counts; its body then replaces the file at `path`, which is left alone
// otherwise. Everything, redirects and reads included, ends by `deadline`. A body longer
// than `maxBytes` (by its Content-Length or as it grows past it) is kTooLarge, and is not
// kept in memory.
DownloadResult DownloadToFile(const std::string& address, const std::string& path, const Deadline& deadline,
                              size_t maxBytes = kMaxInformationBytes);

} // namespace update
