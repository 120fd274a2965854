#include "system/FileUtils.h"

#include <windows.h>

#include "framework/Text.h"
#include "system/FinalPath.h"

namespace sys {

namespace {

bool IsDotEntry(const char* name)
{
    return lstrcmpA(name, ".") == 0 || lstrcmpA(name, "..") == 0;
}

bool IsLink(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Removes a junction or symbolic link itself, never what it points at. Opened as a link it
// is deleted through its handle. A system that opens the target even so (Wine with a Linux
// link) shows no reparse point on the handle: then nothing is deleted and the link stays.
bool RemoveLink(const std::string& path)
{
    HANDLE link = CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (link == INVALID_HANDLE_VALUE)
        return false;
    bool removed = false;
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    if (GetFileInformationByHandleEx(link, FileAttributeTagInfo, &tag, sizeof tag) && IsLink(tag.FileAttributes)) {
        FILE_DISPOSITION_INFO dispose = {TRUE};
        removed = SetFileInformationByHandle(link, FileDispositionInfo, &dispose, sizeof dispose) != FALSE;
    }
    CloseHandle(link);
    return removed;
}

// Deletes everything below `dir`; the walk both DeleteTree and EmptyDirectory share. True
// when everything went. A read-only file cannot be deleted, so every entry's attributes
// are cleared first. A link is an entry of its own: the walk never enters it, and an entry
// that does not end where it was found is left.
bool RemoveContents(const std::string& dir, const std::string& pattern)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + pattern).c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    const DirectoryPlace here(dir);
    bool removedAll = true;
    do {
        if (IsDotEntry(entry.cFileName))
            continue;
        std::string path = dir + "\\" + entry.cFileName;
        if (!here.EndsHere(entry.cFileName)) {
            removedAll = false;
            continue;
        }
        if (IsLink(entry.dwFileAttributes)) {
            removedAll = RemoveLink(path) && removedAll;
            continue;
        }
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            removedAll = DeleteTree(path) && removedAll;
        else
            removedAll = DeleteFileA(path.c_str()) && removedAll;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return removedAll;
}

} // namespace

bool IsDirectory(const std::string& path)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(path.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateDir(const std::string& path)
{
    return CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool DeleteTree(const std::string& dir)
{
    DWORD attributes = GetFileAttributesA(dir.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && IsLink(attributes))
        return RemoveLink(dir);
    const bool emptied = RemoveContents(dir, "\\*");
    return RemoveDirectoryA(dir.c_str()) != FALSE && emptied;
}

bool EmptyDirectory(const std::string& dir)
{
    return RemoveContents(dir, "//*.*");
}

bool CopyTree(const std::string& source, const std::string& target)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(target.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        CreateDirectoryA(target.c_str(), nullptr);
    else
        FindClose(find);

    find = FindFirstFileA((source + "\\*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    const DirectoryPlace here(source);
    bool copiedAll = true;
    do {
        if (IsDotEntry(entry.cFileName))
            continue;
        std::string from = source + "\\" + entry.cFileName;
        std::string to = target + "\\" + entry.cFileName;
        // A link may lead anywhere, even back up the tree; Wine shows one to a file as a
        // plain file, which only its final path tells.
        if (!here.Holds(entry.cFileName, entry.dwFileAttributes))
            continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            copiedAll = CopyTree(from, to) && copiedAll;
        else
            copiedAll = CopyFileA(from.c_str(), to.c_str(), FALSE) && copiedAll;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return copiedAll;
}

bool ListNames(const std::string& directory, const std::string& prefix, std::vector<std::string>& names,
               bool directoryNames)
{
    if (directory.empty())
        return false;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((directory + "\\*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return true;
    do {
        if (IsDotEntry(entry.cFileName))
            continue;
        std::string name = entry.cFileName;
        size_t dot = text::Find(name, '.');
        if (directoryNames) {
            if (dot != std::string::npos)
                continue;
        } else {
            if (dot == std::string::npos)
                continue;
            name.erase(dot);
        }
        if (!name.empty() && name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return true;
}

} // namespace sys
