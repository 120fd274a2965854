/*
 * Gives tests a private directory and whole-file access through Win32 calls. A ScratchDir claims a
 * free name in its constructor and removes the tree through RemoveTree in its destructor. ListTree
 * collects a tree into a map through ListInto, which takes file contents from ReadFileBytes, so an
 * unreadable file ends the listing with an exception. The recursive helpers append names directly,
 * so the directory strings they get must end with a backslash.
 */
#include "tests/support/Scratch.h"

#include <windows.h>

#include <stdexcept>

#include "framework/Text.h"

namespace testing_support {

namespace {

void RemoveTree(const std::string& dir)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + "*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            // In a do-while loop, continue goes on to the FindNextFileA condition, so skipped
            // entries still advance the search.
            if (name == "." || name == "..")
                continue;
            // A link is left alone: walking it would delete what it points at. The tests
            // that make links remove them themselves.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                continue;
            std::string full = dir + name;
            // DeleteFileA refuses a read-only file, so the attributes are reset first.
            SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full + "\\");
            else
                DeleteFileA(full.c_str());
        } while (FindNextFileA(find, &entry));
        FindClose(find);
    }
    // This succeeds only on an empty directory, so one that still holds a link stays on disk.
    RemoveDirectoryA(dir.c_str());
}

} // namespace

ScratchDir::ScratchDir()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static unsigned counter = 0;
    // The process id separates test programs that run at once, the counter separates objects
    // within one. A leftover directory of the same name only moves the loop to the next number;
    // any other error throws, since retrying would not end.
    for (;;) {
        std::string candidate = std::string(temp) + "desktest_" + std::to_string(GetCurrentProcessId()) +
                                "_" + std::to_string(++counter) + "\\";
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a scratch directory in " + std::string(temp));
    }
}

ScratchDir::~ScratchDir()
{
    RemoveTree(path_);
}

std::string ReadFileBytes(const std::string& path)
{
    // The share mode lets the open succeed beside an existing write handle, provided that handle
    // shares reading.
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path);
    std::string bytes(GetFileSize(f, nullptr), '\0');
    DWORD read = 0;
    // An empty file skips ReadFile and leaves read at 0, which still passes the size check below.
    BOOL ok = bytes.empty() || ReadFile(f, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(f);
    if (!ok || read != bytes.size())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    // An existing file is truncated, and share mode 0 makes the open fail while another handle
    // holds the file.
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot create " + path);
    DWORD written = 0;
    BOOL ok = bytes.empty() || WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    if (!ok || written != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

bool PathExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {

void ListInto(const std::string& dir, const std::string& relative, std::map<std::string, std::string>& tree)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + relative + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string path = relative + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            tree[path] = "<link>";
        } else if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            tree[path] = "<dir>";
            ListInto(dir, path + "\\", tree);
        } else {
            tree[path] = ReadFileBytes(dir + path);
        }
    } while (FindNextFileA(find, &entry));
    FindClose(find);
}

} // namespace

std::map<std::string, std::string> ListTree(const std::string& dir)
{
    std::map<std::string, std::string> tree;
    // A trail byte may equal '\\', so the last character is found by stepping.
    const bool separated = !dir.empty() && text::FindLast(dir, '\\') == dir.size() - 1;
    ListInto(separated ? dir : dir + "\\", "", tree);
    return tree;
}

std::string TestProgramDir()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    return dir.substr(0, dir.find_last_of('\\') + 1);
}

std::string ToolPath(const std::string& fileName)
{
    return TestProgramDir() + "..\\tools\\" + fileName;
}

} // namespace testing_support
