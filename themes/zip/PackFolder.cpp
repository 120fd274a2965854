// Packing a folder: code page 936 names with their UTF-8 form beside them, deflated.
#include "themes/zip/Packer.h"

#include <windows.h>

#include <zip.h>
// After the archive header: it needs zlib's declarations.
#include <iowin32.h>

#include "themes/zip/EntryNames.h"

#include <vector>

namespace themes {

namespace {

// ZIP 2.0, written on a FAT host: tools then read the names in the system's code page.
constexpr uLong kVersionMadeBy = 20;
// The size of one read from a source file, and of the buffer that Writer reuses for all files.
constexpr DWORD kChunk = 256 * 1024;

// Pictures in these formats are compressed already: deflating them again costs most of
// the export's time and gains nothing, so their data goes into stored deflate blocks.
bool IsCompressedPicture(const std::string& name)
{
    // Works on the whole entry name, so a dot in a folder can be found: v1.0/readme gives
    // ".0/readme", which matches nothing. Letter case does not matter.
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = name.substr(dot);
    for (const char* compressed : {".jpg", ".jpeg", ".png", ".gif"})
        if (lstrcmpiA(extension.c_str(), compressed) == 0)
            return true;
    return false;
}

// Every listing of a folder below a drive's root has these two; following them would make AddTree
// descend without end.
bool IsDotEntry(const char* name)
{
    return lstrcmpA(name, ".") == 0 || lstrcmpA(name, "..") == 0;
}

// The date goes into the high 16 bits and the time into the low ones: 2024-03-05 10:20:30 is
// 0x5865 and 0x528F, together 0x5865528F. If the conversion fails the value stays 0.
zip_fileinfo EntryInfo(const WIN32_FIND_DATAA& found)
{
    zip_fileinfo info = {};
    FILETIME local;
    WORD date = 0, time = 0;
    if (FileTimeToLocalFileTime(&found.ftLastWriteTime, &local) && FileTimeToDosDateTime(&local, &date, &time))
        info.dosDate = (static_cast<uLong>(date) << 16) | time;
    // The low byte holds the DOS attributes, such as read-only (0x01) and directory (0x10).
    info.external_fa = found.dwFileAttributes & 0xFF;
    return info;
}

// Adds entries one after another to an open archive. It borrows the handle, which PackFolder opens
// and closes.
class Writer {
public:
    explicit Writer(zipFile zip) : zip_(zip), buffer_(kChunk) {}

    // Goes depth first: folder a with b.png inside gives "a/" and then "a/b.png". `dir` is the
    // place on disk, `prefix` the same place in the archive, empty or ending in '/'. The first
    // failure stops every level, and each level closes its own search handle.
    bool AddTree(const std::string& dir, const std::string& prefix)
    {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE)
            return false;
        bool ok = true;
        do {
            // In a do-while loop, continue goes to the condition, so the next entry is still
            // fetched.
            if (IsDotEntry(found.cFileName) || (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                continue;
            const std::string path = dir + "\\" + found.cFileName;
            const std::string name = prefix + found.cFileName;
            // The folder's own entry is finished before its content starts, because minizip writes
            // one entry at a time. It also keeps empty folders in the archive.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                ok = AddEntry(name + "/", found, "") && AddTree(path, name + "/");
            else
                ok = AddEntry(name, found, path);
        } while (ok && FindNextFileA(find, &found));
        FindClose(find);
        return ok;
    }

private:
    // A directory entry when `source` is empty, else the file's content.
    bool AddEntry(const std::string& name, const WIN32_FIND_DATAA& found, const std::string& source)
    {
        const std::string extra = UnicodePathField(name);
        const zip_fileinfo info = EntryInfo(found);
        const unsigned long long size =
            (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        // Must be known before the content is written, as the local header comes first. Sizes from
        // 0xFFFFFFFF up do not fit its 32-bit fields.
        const int zip64 = size >= 0xFFFFFFFFull ? 1 : 0;
        // The same extra field goes to the local header and the central directory. Level
        // Z_NO_COMPRESSION keeps the method deflate but stores the data as it is.
        if (zipOpenNewFileInZip4_64(zip_, name.c_str(), &info, extra.data(), static_cast<uInt>(extra.size()),
                                    extra.data(), static_cast<uInt>(extra.size()), nullptr, Z_DEFLATED,
                                    IsCompressedPicture(name) ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                    nullptr, 0, kVersionMadeBy, 0, zip64) != ZIP_OK)
            return false;
        const bool copied = source.empty() || CopyContent(source);
        // The entry is closed even when copying failed, so the close stands before `copied` in the
        // condition.
        return zipCloseFileInZip(zip_) == ZIP_OK && copied;
    }

    bool CopyContent(const std::string& source)
    {
        HANDLE file = CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        bool ok = true;
        DWORD read = 0;
        // At the end of the file ReadFile succeeds with zero bytes, which ends the loop with `ok`
        // still true; a read error makes it false.
        while (ok && (ok = ReadFile(file, buffer_.data(), kChunk, &read, nullptr) != FALSE) && read > 0)
            ok = zipWriteInFileInZip(zip_, buffer_.data(), read) == ZIP_OK;
        CloseHandle(file);
        return ok;
    }

    zipFile zip_;
    std::vector<char> buffer_;
};

} // namespace

bool PackFolder(const std::string& folder, const std::string& archive)
{
    zlib_filefunc64_def io;
    fill_win32_filefunc64A(&io);
    zipFile zip = zipOpen2_64(archive.c_str(), APPEND_STATUS_CREATE, nullptr, &io);
    if (!zip)
        return false;
    bool ok = Writer(zip).AddTree(folder, "");
    // zipClose writes the central directory and releases the file, so it comes first in the
    // condition and runs after a failure too. Only then can the incomplete archive be deleted.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok)
        DeleteFileA(archive.c_str());
    return ok;
}

} // namespace themes
