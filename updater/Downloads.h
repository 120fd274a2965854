#pragma once
// Downloading the files to renew beside the old ones and checking each against its
// published digest.
#include <string>
#include <vector>

#include "update/RenewalJournal.h"
#include "updater/RenewalPlan.h"

namespace updater {

enum class FetchResult {
    kFetched,        // every file is downloaded and matches its digest
    kNotDownloaded,  // a download failed: no whole 200 answer within the update check's
                     // deadline, or the file could not be written
    kDigestMismatch, // a download does not match its published digest
};

// Downloads each file to program directory + name + update::kFreshSuffix and checks it: SHA-256
// when a SHA-256 digest is published, else MD5, letter case ignored. Stops at the first
// failure, naming its file in `failedName`, and then removes every download.
FetchResult DownloadAll(const std::string& programDir, const std::vector<FileToRenew>& files,
                        std::string& failedName);

} // namespace updater
