#include "ini/IniFile.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace ini {

namespace {

long long g_failWritesAfter = -1;

enum class ReadOutcome { Read, Missing, Unreadable };

// Reads the file the way the platform does: one read of the size the file has when opened;
// what a shorter read returns is the content.
ReadOutcome ReadWholeFile(const std::string& path, std::string* bytes)
{
    bytes->clear();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    ReadOutcome outcome = ReadOutcome::Read;
    DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE) {
        outcome = ReadOutcome::Unreadable;
    } else if (size > 0) {
        bytes->resize(size);
        DWORD read = 0;
        if (ReadFile(file, &(*bytes)[0], size, &read, nullptr)) {
            bytes->resize(read);
        } else {
            bytes->clear();
            outcome = ReadOutcome::Unreadable;
        }
    }
    CloseHandle(file);
    return outcome;
}

bool WriteAll(HANDLE file, const std::string& bytes)
{
    constexpr size_t kChunk = 64 * 1024;
    size_t done = 0;
    while (done < bytes.size()) {
        size_t chunk = std::min(kChunk, bytes.size() - done);
        bool fail = false;
        if (g_failWritesAfter >= 0 && done + chunk > static_cast<unsigned long long>(g_failWritesAfter)) {
            chunk = static_cast<size_t>(g_failWritesAfter) > done ? static_cast<size_t>(g_failWritesAfter) - done : 0;
            fail = true;
        }
        DWORD written = 0;
        if (chunk > 0 && (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(chunk), &written, nullptr) ||
                          written != chunk))
            return false;
        if (fail) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += chunk;
    }
    return true;
}

} // namespace

IniDocument LoadIniFile(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, &bytes);
    return IniDocument::FromBytes(std::move(bytes));
}

bool ReplaceIniFile(const std::string& path, const IniDocument& document)
{
    const std::string bytes = document.ToBytes();
    const std::string fresh = path + ".new";
    HANDLE file = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Flushed before the rename: a file renamed into place unflushed can come back full of
    // NULs after a power cut.
    bool ok = WriteAll(file, bytes) && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    ok = ok && MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DWORD error = GetLastError();
        DeleteFileA(fresh.c_str());
        SetLastError(error);
    }
    return ok;
}

void FailIniWritesAfterForTesting(long long bytes)
{
    g_failWritesAfter = bytes;
}

IniSession::IniSession(std::string path) : path_(std::move(path))
{
    std::string bytes;
    readable_ = ReadWholeFile(path_, &bytes) != ReadOutcome::Unreadable;
    document_ = IniDocument::FromBytes(std::move(bytes));
}

bool IniSession::Commit()
{
    if (!document_.Modified())
        return true;
    if (!readable_)
        return false;
    return ReplaceIniFile(path_, document_);
}

} // namespace ini
