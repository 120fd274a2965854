#include "updater/Downloads.h"

#include <windows.h>

#include "framework/Text.h"
#include "system/FileDigest.h"
#include "update/Download.h"
#include "update/UpdateFetch.h"

namespace updater {

namespace {

// Far more than any product file; a download that grows past it is not one.
constexpr size_t kMaxFileBytes = 64 << 20;

bool MatchesPublishedDigest(const std::string& path, const FileToRenew& file)
{
    std::string digest;
    if (!file.sha256.empty())
        return sys::FileSha256(path, digest) && text::EqualsIgnoreCase(digest, file.sha256);
    return sys::FileMd5(path, digest) && text::EqualsIgnoreCase(digest, file.md5);
}

FetchResult DownloadOne(const std::string& path, const FileToRenew& file)
{
    // Each file gets as long as the update check gives the update information.
    const update::Deadline deadline(update::kFetchDeadlineMs);
    if (update::DownloadToFile(file.address, path, deadline, kMaxFileBytes) != update::DownloadResult::kSaved)
        return FetchResult::kNotDownloaded;
    return MatchesPublishedDigest(path, file) ? FetchResult::kFetched : FetchResult::kDigestMismatch;
}

} // namespace

FetchResult DownloadAll(const std::string& programDir, const std::vector<FileToRenew>& files,
                        std::string& failedName)
{
    for (const FileToRenew& file : files) {
        const FetchResult result = DownloadOne(programDir + file.name + update::kFreshSuffix, file);
        if (result != FetchResult::kFetched) {
            failedName = file.name;
            for (const FileToRenew& downloaded : files)
                DeleteFileA((programDir + downloaded.name + update::kFreshSuffix).c_str());
            return result;
        }
    }
    return FetchResult::kFetched;
}

} // namespace updater
