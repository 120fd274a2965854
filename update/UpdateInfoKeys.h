#pragma once
// The keys of the update information: one section per product file, named like it.

namespace update::keys {

inline constexpr char kMd5[] = "MD5";       // the file's MD5 digest, hexadecimal
inline constexpr char kUrl[] = "URL";       // where the updater downloads the file
inline constexpr char kSha256[] = "SHA256"; // its SHA-256 digest, which the updater checks when present

} // namespace update::keys
