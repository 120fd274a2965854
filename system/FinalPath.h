#pragma once
// Where a path found in a directory really leads. A link is not always marked as one: Wine
// shows a Linux symbolic link to a file as a plain file, and deleting or writing it reaches
// its target. The final path of the file, opened without following a link, tells: it is
// the target's path for such a link.
#include <string>

namespace sys {

// The path the system ends at for `path` (opened as a link where it is one, so a marked
// link gives its own path), without the "\\?\" prefix; "" when it cannot be opened.
std::string FinalPath(const std::string& path);

// True when the entry `name` of directory `dir` is no link and no way out of `dir`: it is
// not marked as a link, and its final path is the final path of `dir` followed by `name`
// (letter case ignored). False when either cannot be opened.
bool StaysInDirectory(const std::string& dir, const std::string& name);

} // namespace sys
