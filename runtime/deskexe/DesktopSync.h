#pragma once
// The desktop sync: the user's desktop folder brought up to a sync directory's contents.
#include <string>
#include <vector>

#include "runtime/deskexe/RunLog.h"

namespace client {

struct SyncCounts {
    int copied = 0;  // files copied (in a dry run: that would be)
    int removed = 0; // files removed from the desktop folder
    int left = 0;    // entries left alone: links, and files in the way of a folder or back
    int failed = 0;  // copies and removals that failed
};

// Copies into `desktop` every file below `source` that `desktop` lacks or holds with an
// older time of last change, creating the folders on the way. With `clean`, also removes
// the plain files and shortcuts at the top of `desktop` that `source` has no entry for
// (letter case ignored), except those named in `keep`; hidden and system files stay.
// Never follows a link on either side (a link is left as it is, whatever it leads to),
// writes nothing outside `desktop` and never removes a folder. Logs every file it copies,
// removes or leaves.
SyncCounts SyncDesktop(const std::string& source, const std::string& desktop, bool clean,
                       const std::vector<std::string>& keep, bool dryRun, RunLog& log);

} // namespace client
