#pragma once
// Directory tests, creation, copying, deletion and the picture name listing. Paths are
// code page 936 texts.
#include <string>
#include <vector>

namespace sys {

// True when the first match of a find on `path` is a directory.
bool IsDirectory(const std::string& path);
// Creates one directory with default security; the system's result.
bool CreateDir(const std::string& path);
// True when the path exists.
bool FileExists(const std::string& path);

// The tree walks never follow a link (a junction or symbolic link, a reparse point): it is
// an entry of its own, and what it points at is never deleted or copied. An entry is
// deleted only when its final path (the system's resolution of an open handle) is the
// final path of the directory being walked plus its name; anything else (a link to a file,
// which Wine shows as a plain file and whose delete removes the target) is left.

// Removes `dir` with everything below it; read-only entries are made writable first, a
// link is removed as itself (and `dir` itself may be one). True when the directory was
// removed: false for a missing directory, and when an entry had to be left.
bool DeleteTree(const std::string& dir);
// Removes everything below `dir` and keeps `dir`; read-only entries are made writable
// first, links are removed as themselves. True when `dir` could be listed and nothing
// below it had to be left.
bool EmptyDirectory(const std::string& dir);
// Copies the tree below `source` into `target` (created when missing), replacing files
// that exist there and leaving links out, those to files included. True when `source` could be listed and every
// entry was copied.
bool CopyTree(const std::string& source, const std::string& target);

// Appends to `names` the names found in `directory` (a full path), in the order the
// system lists them, that begin with `prefix`:
// - directoryNames false: names with a '.', cut before their first '.' (标题1.png gives
//   标题1), when the cut name is not empty;
// - directoryNames true: names without any '.'.
// False (and nothing listed) for an empty directory.
bool ListNames(const std::string& directory, const std::string& prefix, std::vector<std::string>& names,
               bool directoryNames);

} // namespace sys
