#pragma once
// Folder creation for the files a theme package brings.
#include <string>
#include <vector>

namespace themes {

// Creates the missing folders on the way to `root` + "\\" + `relativePath` (its last
// component is the file). The folders created are appended to `created`, outermost first.
// False when one could not be created.
bool CreateParentFolders(const std::string& root, const std::string& relativePath,
                         std::vector<std::string>* created = nullptr);

} // namespace themes
