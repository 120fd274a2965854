#pragma once
// Replacing a set of files as one step: all of them are renewed, or none is.
#include <string>
#include <vector>

namespace updater {

struct Replacement {
    std::string target; // the file to renew (it may be missing)
    std::string fresh;  // its new content, a file beside it
};

// The suffix of the old file while the others are replaced.
inline constexpr char kBackupSuffix[] = ".bak";

enum class SwapResult {
    kReplaced,   // every target holds its new content; the fresh files and backups are gone
    kRestored,   // a step failed; every target is as it was, the fresh files are removed
    kUnrestored, // a step failed and an old file could not be put back: it is left as
                 // target + kBackupSuffix (failedTarget names it)
};

// Each fresh file is flushed to disk, the old target is renamed to target + kBackupSuffix
// and the fresh file renamed to the target, one file after the other. The backups are
// removed once every file is in place; when a step fails, every target done so far gets
// its old file back (a target that was missing is removed again). `failedTarget` names the
// target whose step failed, or the one that could not be restored.
SwapResult ReplaceFiles(const std::vector<Replacement>& replacements, std::string& failedTarget);

} // namespace updater
