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

// One entry per watched file, in the same order, or none when the information could not
// be fetched. Within 10 s of its start the whole answer is there or the download has
// failed; a failed download is reported to the operator with a message box.
std::vector<PublishedFile> FetchUpdateInfo(const std::vector<std::string>& watchedFiles);

} // namespace update
