#pragma once
// Downloading one address into a file with WinINet.
#include <string>

namespace update {

enum class DownloadResult {
    kSaved,       // the whole body is in the file
    kUnreachable, // the address could not be opened (no network, no server, no answer)
    kNotSaved,    // the file could not be created
};

// A GET of `address` (http or https) that bypasses the cache, with the system's proxy
// configuration. The body goes to `path` (created or truncated once the address answered)
// in pieces of 1024 bytes, until a read fails or ends. Every wait is bounded, so that a
// server that accepts and never answers costs seconds, not minutes.
DownloadResult DownloadToFile(const std::string& address, const std::string& path);

} // namespace update
