#pragma once
// A saved icon layout put back on the desktop.
#include <vector>

#include "icons/DesktopListView.h"
#include "runtime/deskexe/RunLog.h"
#include "storage/IconData.h"

namespace client {

struct LayoutCounts {
    int moved = 0;     // icons moved (in a dry run: that would be)
    int inPlace = 0;   // icons of the layout that already stood where it puts them
    int unmatched = 0; // icons whose caption the layout does not hold, left where they are
    int failed = 0;    // icons the shell could not be asked about or to move
};

// Moves each icon of the shell's list view whose caption the layout holds to the
// position recorded for it: the n-th icon of a caption to the n-th position recorded with
// that caption. The 64-bit shell's layouts record icon rectangles, not item positions:
// there each icon's own offset between the two is taken off. Logs every move.
LayoutCounts ArrangeIcons(icons::DesktopListView& list, icons::ShellChain chain,
                          const std::vector<storage::IconPosition>& layout, bool dryRun, RunLog& log);

} // namespace client
