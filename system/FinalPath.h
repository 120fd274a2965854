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

// One directory's final path, asked once, against which its entries are checked.
class DirectoryPlace {
public:
    explicit DirectoryPlace(const std::string& dir);
    // True when the entry `name` of the directory, opened as a link where it is one, ends
    // where it was found: its final path is the directory's followed by `name` (letter case
    // ignored). A link the system marks as one does; one it shows as a plain file does not.
    bool EndsHere(const std::string& name) const;
    // True when the entry `name` of the directory, with the `attributes` a find or a query
    // gave it, is no link and no way out of the directory: it is not marked as a link, and
    // its final path is the directory's followed by `name` (letter case ignored). False
    // when the entry or the directory cannot be opened.
    bool Holds(const std::string& name, unsigned long attributes) const;

private:
    std::string dir_;
    std::wstring final_; // with a trailing backslash; empty when the directory cannot be opened
};

// DirectoryPlace(dir).Holds(name, its attributes now).
bool StaysInDirectory(const std::string& dir, const std::string& name);

} // namespace sys
