#include "runtime/deskexe/RunLog.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "framework/Text.h"

namespace client {

namespace {

const char kLogFolder[] = "澜岳桌面";
const char kLogName[] = "desk.log";
constexpr size_t kBatchBytes = 64 * 1024;

HANDLE OpenForAppending(const std::string& file)
{
    return CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WriteAll(HANDLE f, const std::string& bytes)
{
    DWORD written = 0;
    return WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
}

void Print(const std::string& bytes)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE) {
        // A program without a console of its own prints to the one it was started from.
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return;
        out = GetStdHandle(STD_OUTPUT_HANDLE);
        if (!out || out == INVALID_HANDLE_VALUE)
            return;
    }
    WriteAll(out, bytes);
}

// The file's last `keep` bytes from the first line that begins in them, or nothing when the
// file is no longer than that.
void KeepTail(const std::string& file, size_t keep)
{
    HANDLE f = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(f, &size) || size.QuadPart <= static_cast<LONGLONG>(keep)) {
        CloseHandle(f);
        return;
    }
    // One byte more than is kept: the byte before the kept ones tells whether they begin
    // with a whole line.
    LARGE_INTEGER from;
    from.QuadPart = size.QuadPart - keep - 1;
    std::vector<char> tail(keep + 1);
    DWORD read = 0;
    const bool ok = SetFilePointerEx(f, from, nullptr, FILE_BEGIN) &&
                    ReadFile(f, tail.data(), static_cast<DWORD>(tail.size()), &read, nullptr) && read == tail.size();
    CloseHandle(f);
    if (!ok)
        return;
    size_t lineEnd = 0;
    while (lineEnd < tail.size() && tail[lineEnd] != '\n')
        ++lineEnd;
    const std::string kept(tail.begin() + (lineEnd < tail.size() ? lineEnd + 1 : tail.size()), tail.end());
    const std::string fresh = file + ".new";
    HANDLE out = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return;
    const bool written = WriteAll(out, kept);
    CloseHandle(out);
    if (written)
        MoveFileExA(fresh.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING);
    else
        DeleteFileA(fresh.c_str());
}

} // namespace

RunLog::RunLog(std::string file, bool echo) : file_(std::move(file)), echo_(echo)
{
    Open();
}

RunLog::~RunLog()
{
    Trim();
    Close();
}

void RunLog::Open()
{
    HANDLE f = file_.empty() ? INVALID_HANDLE_VALUE : OpenForAppending(file_);
    handle_ = f == INVALID_HANDLE_VALUE ? nullptr : f;
}

void RunLog::Close()
{
    if (handle_)
        CloseHandle(handle_);
    handle_ = nullptr;
}

void RunLog::Line(const std::string& text)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    if (echo_)
        Print(text + "\r\n");
    if (!handle_)
        return;
    pending_ += text::Format("%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                             now.wSecond);
    pending_ += text;
    pending_ += "\r\n";
    if (pending_.size() >= kBatchBytes)
        Flush();
}

void RunLog::Flush()
{
    if (handle_ && !pending_.empty())
        WriteAll(handle_, pending_);
    pending_.clear();
}

void RunLog::Trim()
{
    if (!handle_)
        return;
    Flush();
    // The file is replaced by its tail: it cannot stay open meanwhile.
    Close();
    KeepTail(file_, kKeptBytes);
    Open();
}

std::string DefaultLogFile()
{
    char path[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
        return "";
    const std::string folder = std::string(path) + "\\" + kLogFolder;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder + "\\" + kLogName;
}

} // namespace client
