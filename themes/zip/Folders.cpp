/*
 * Walks a relative path from the root downwards and makes each folder that is not there yet,
 * leaving the last component alone.
 */
#include "themes/zip/Folders.h"

#include <windows.h>

#include "framework/Text.h"

namespace themes {

bool CreateParentFolders(const std::string& root, const std::string& relativePath, std::vector<std::string>* created)
{
    std::vector<std::string> parts = text::SplitText(relativePath, '\\');
    parts.pop_back();
    std::string path = root;
    for (const std::string& part : parts) {
        path += "\\" + part;
        const DWORD attributes = GetFileAttributesA(path.c_str());
        // An existing folder is passed over and stays out of `created`; a file with that name
        // makes the path impossible.
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
                return false;
            continue;
        }
        if (!CreateDirectoryA(path.c_str(), nullptr))
            return false;
        // Folders made before a later failure stay on disk, and this list tells the caller which
        // they are.
        if (created)
            created->push_back(path);
    }
    return true;
}

} // namespace themes
