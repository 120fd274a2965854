#pragma once
// desk.exe's log: each run's time, the partition and every step's outcome. It lives in the
// current user's local application data folder, not beside desk.exe, whose directory may
// be read-only or a share that every client uses; only its last megabyte is kept.
#include <string>

namespace client {

class RunLog {
public:
    static constexpr size_t kKeptBytes = 1024 * 1024;

    // Appends to `file` ("" for no file); with `echo` every line is also printed on the
    // standard output (a dry run's report).
    RunLog(std::string file, bool echo);
    // Keeps the file's last kKeptBytes.
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // One line, after the time of day. Lines reach the file in batches: with Flush, Trim
    // and the object's end.
    void Line(const std::string& text);
    void Flush();
    // Cuts the file to its last kKeptBytes, from the first line that starts in them.
    void Trim();

    const std::string& File() const { return file_; }

private:
    void Open();
    void Close();

    std::string file_;
    bool echo_;
    void* handle_ = nullptr; // the file, open for appending; null when it cannot be
    std::string pending_;    // lines not yet written
};

// The local application data folder + "\澜岳桌面\desk.log"; the folder is created. "" when
// the system names no such folder.
std::string DefaultLogFile();

} // namespace client
