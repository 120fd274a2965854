#include "runtime/deskexe/DesktopSync.h"

#include <windows.h>

#include <map>

#include "framework/Text.h"
#include "system/FinalPath.h"

namespace client {

namespace {

struct Entry {
    std::string name;
    DWORD attributes;
    FILETIME written;
};

// The entries of `dir` but "." and "..".
std::vector<Entry> EntriesOf(const std::string& dir)
{
    std::vector<Entry> entries;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return entries;
    do {
        if (lstrcmpA(found.cFileName, ".") != 0 && lstrcmpA(found.cFileName, "..") != 0)
            entries.push_back({found.cFileName, found.dwFileAttributes, found.ftLastWriteTime});
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return entries;
}

struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const { return lstrcmpiA(a.c_str(), b.c_str()) < 0; }
};

// The entries of `dir` by name, letter case ignored, as the file system compares names.
std::map<std::string, Entry, IgnoringCase> EntriesByName(const std::string& dir)
{
    std::map<std::string, Entry, IgnoringCase> entries;
    for (Entry& entry : EntriesOf(dir)) {
        std::string name = entry.name;
        entries.emplace(std::move(name), std::move(entry));
    }
    return entries;
}

bool IsFolder(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

class Sync {
public:
    Sync(bool dryRun, RunLog& log) : dryRun_(dryRun), log_(log) {}

    // `from` and `to` are directories already known to be no links.
    void CopyNewer(const std::string& from, const std::string& to)
    {
        const sys::DirectoryPlace fromPlace(from), toPlace(to);
        // What `to` holds, listed once rather than asked name by name.
        const auto there = EntriesByName(to);
        for (const Entry& entry : EntriesOf(from)) {
            const std::string source = from + "\\" + entry.name, target = to + "\\" + entry.name;
            if (!fromPlace.Holds(entry.name, entry.attributes)) {
                Leave(source, "同步目录中的链接");
                continue;
            }
            const auto found = there.find(entry.name);
            const Entry* existing = found == there.end() ? nullptr : &found->second;
            if (existing && !toPlace.Holds(existing->name, existing->attributes)) {
                Leave(target, "桌面上的链接");
                continue;
            }
            if (existing && IsFolder(existing->attributes) != IsFolder(entry.attributes)) {
                Leave(target, IsFolder(existing->attributes) ? "桌面上同名的是文件夹" : "桌面上同名的是文件");
                continue;
            }
            if (IsFolder(entry.attributes))
                CopyFolder(source, target, existing != nullptr);
            else
                CopyOne(source, target, entry, existing);
        }
    }

    void Clean(const std::string& source, const std::string& desktop, const std::vector<std::string>& keep)
    {
        const std::vector<Entry> wanted = EntriesOf(source);
        const sys::DirectoryPlace place(desktop);
        for (const Entry& entry : EntriesOf(desktop)) {
            if (IsFolder(entry.attributes) || (entry.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
                continue;
            if (Named(wanted, entry.name) || Listed(keep, entry.name))
                continue;
            const std::string path = desktop + "\\" + entry.name;
            if (!place.Holds(entry.name, entry.attributes)) {
                Leave(path, "链接，不清理");
                continue;
            }
            if (dryRun_) {
                log_.Line("  将删除 " + path);
                ++counts_.removed;
            } else if (DeleteFileA(path.c_str())) {
                log_.Line("  已删除 " + path);
                ++counts_.removed;
            } else {
                log_.Line("  无法删除 " + path);
                ++counts_.failed;
            }
        }
    }

    const SyncCounts& Counts() const { return counts_; }

private:
    void CopyFolder(const std::string& source, const std::string& target, bool exists)
    {
        if (!exists) {
            if (dryRun_) {
                log_.Line("  将建文件夹 " + target);
                // Nothing below a folder that is not there yet stands in the way.
                CountAll(source, target);
                return;
            }
            if (!CreateDirectoryA(target.c_str(), nullptr)) {
                log_.Line("  无法建文件夹 " + target);
                ++counts_.failed;
                return;
            }
        }
        CopyNewer(source, target);
    }

    void CountAll(const std::string& from, const std::string& to)
    {
        const sys::DirectoryPlace place(from);
        for (const Entry& entry : EntriesOf(from)) {
            const std::string source = from + "\\" + entry.name, target = to + "\\" + entry.name;
            if (!place.Holds(entry.name, entry.attributes)) {
                Leave(source, "同步目录中的链接");
            } else if (IsFolder(entry.attributes)) {
                log_.Line("  将建文件夹 " + target);
                CountAll(source, target);
            } else {
                log_.Line("  将复制 " + source + " -> " + target);
                ++counts_.copied;
            }
        }
    }

    void CopyOne(const std::string& source, const std::string& target, const Entry& entry, const Entry* existing)
    {
        if (existing && CompareFileTime(&entry.written, &existing->written) <= 0)
            return;
        if (dryRun_) {
            log_.Line("  将复制 " + source + " -> " + target);
            ++counts_.copied;
        } else if (CopyFileA(source.c_str(), target.c_str(), FALSE)) {
            log_.Line("  已复制 " + source + " -> " + target);
            ++counts_.copied;
        } else {
            log_.Line("  无法复制 " + source + " -> " + target);
            ++counts_.failed;
        }
    }

    void Leave(const std::string& path, const char* why)
    {
        log_.Line("  不动 " + path + "（" + why + "）");
        ++counts_.left;
    }

    static bool Named(const std::vector<Entry>& entries, const std::string& name)
    {
        for (const Entry& entry : entries)
            if (lstrcmpiA(entry.name.c_str(), name.c_str()) == 0)
                return true;
        return false;
    }

    static bool Listed(const std::vector<std::string>& names, const std::string& name)
    {
        for (const std::string& n : names)
            if (lstrcmpiA(n.c_str(), name.c_str()) == 0)
                return true;
        return false;
    }

    bool dryRun_;
    RunLog& log_;
    SyncCounts counts_;
};

} // namespace

SyncCounts SyncDesktop(const std::string& source, const std::string& desktop, bool clean,
                       const std::vector<std::string>& keep, bool dryRun, RunLog& log)
{
    Sync sync(dryRun, log);
    sync.CopyNewer(source, desktop);
    if (clean)
        sync.Clean(source, desktop, keep);
    return sync.Counts();
}

} // namespace client
