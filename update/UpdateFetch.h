#pragma once
// Fetching the update information: the selected address is downloaded into the program
// directory's update.ini, and each watched file's entry is read from it.
#include <windows.h>

#include <string>
#include <vector>

namespace update {

// The whole fetch, every redirect and read included, ends within this; start-up waits for it.
inline constexpr DWORD kFetchDeadlineMs = 10000;

// What the update information publishes for one product file; empty texts for missing keys.
struct PublishedFile {
    std::string md5; // "MD5": the file's digest as hexadecimal text
    std::string url; // "URL": where the updater downloads the file
};

struct FetchedInfo {
    // No whole answer came within 10 s of the start: the operator is to be told.
    bool failed = false;
    // ... because the answer was far larger than update information.
    bool tooLarge = false;
    // One entry per watched file, in the same order, or none when the information could
    // not be fetched or not be saved.
    std::vector<PublishedFile> files;
};

// Tells the operator nothing, so that it may run on any thread.
FetchedInfo FetchUpdateInfo(const std::vector<std::string>& watchedFiles);

// The message box of a failed fetch. Start-up has no main window yet, so it has no owner.
void ReportFetchFailure(bool tooLarge);

} // namespace update
