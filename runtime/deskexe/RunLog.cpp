#include "runtime/deskexe/RunLog.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "framework/Text.h"

namespace client {

namespace {

const char kLogFolder[] = "澜岳桌面";
const char kLogName[] = "desk.log";

bool Append(const std::string& file, const std::string& bytes)
{
    HANDLE f = CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(f);
    return ok;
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
    DWORD written = 0;
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace

RunLog::RunLog(std::string file, bool echo) : file_(std::move(file)), echo_(echo) {}

RunLog::~RunLog()
{
    Trim();
}

void RunLog::Line(const std::string& text)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::string line = text::Format("%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay,
                                          now.wHour, now.wMinute, now.wSecond) +
                             text + "\r\n";
    if (echo_)
        Print(text + "\r\n");
    if (!file_.empty())
        Append(file_, line);
}

void RunLog::Trim()
{
    if (file_.empty())
        return;
    HANDLE f = CreateFileA(file_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(f, &size) || size.QuadPart <= static_cast<LONGLONG>(kKeptBytes)) {
        CloseHandle(f);
        return;
    }
    // One byte more than is kept: the byte before the kept ones tells whether they begin
    // with a whole line.
    LARGE_INTEGER from;
    from.QuadPart = size.QuadPart - kKeptBytes - 1;
    std::vector<char> tail(kKeptBytes + 1);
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
    const std::string fresh = file_ + ".new";
    DeleteFileA(fresh.c_str());
    if (Append(fresh, kept))
        MoveFileExA(fresh.c_str(), file_.c_str(), MOVEFILE_REPLACE_EXISTING);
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
