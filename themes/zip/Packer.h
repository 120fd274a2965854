#pragma once
// The program's packer over minizip: a folder into a new archive, an archive into a
// folder. Paths are code page 936.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace themes {

// Creates `archive` with every file and directory below `folder`, under its path relative
// to `folder` ('/' separators, directories ending in '/'), deflated. Links below the
// folder are not followed. True on success; on failure no archive is left behind.
bool PackFolder(const std::string& folder, const std::string& archive);

struct UnpackLimits {
    unsigned long long maxBytes = 1ull << 30;
    unsigned long long maxEntries = 10000;
};

enum class UnpackError {
    kNone,
    kNotAnArchive, // no readable central directory
    kTooLarge,     // more entries, or more bytes to write, than the limits allow
    kEncrypted,    // an entry to write is encrypted
    kDamaged,      // a CRC error, a truncated entry, an unknown compression method
    kWriteFailed,  // the target could not be written (full disk, no access, a name in the way)
};

// Where an entry goes: the path under the target folder ('\\'-separated), or nothing to
// skip it. Directory entries and names that are no valid text never reach it.
using EntryChooser = std::function<std::optional<std::string>(const std::wstring& name)>;

struct UnpackResult {
    UnpackError error = UnpackError::kNone;
    std::vector<std::string> written; // as the chooser gave them, each once, in archive order
    int skipped = 0;                  // entries not written, directory entries aside
    unsigned long writeError = 0;     // with kWriteFailed: the system's error code
};

// Writes the entries that `choose` places below `target`, creating folders as needed. The
// whole central directory is checked against `limits` before anything is written, and no
// entry inflates to more than the size the directory gives it. On an error, what was
// written so far stays: the caller unpacks into a folder of its own.
UnpackResult Unpack(const std::string& archive, const std::string& target, const EntryChooser& choose,
                    const UnpackLimits& limits = UnpackLimits());

} // namespace themes
