#pragma once
// Digests of files, as the update information lists them.
#include <string>

namespace sys {

// Appends the MD5 digest of the whole file at `path` to `digest` as 32 lower-case
// hexadecimal digits (Md5.h; the start-up check takes it). On any failure returns false
// and leaves `digest` as it was.
bool FileMd5(const std::string& path, std::string& digest);
// The same with the SHA-256 digest, by the system's cryptography providers: 64 lower-case
// hexadecimal digits.
bool FileSha256(const std::string& path, std::string& digest);

} // namespace sys
