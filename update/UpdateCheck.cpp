#include "update/UpdateCheck.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "system/FileDigest.h"
#include "update/UpdateFetch.h"

namespace update {

PendingCheck::PendingCheck(std::vector<std::string> watchedFiles)
{
    // Where no thread can be made, the check runs when its result is asked for.
    outcome_ = std::async(std::launch::async | std::launch::deferred, [watchedFiles = std::move(watchedFiles)] {
        // The files are digested while the server is asked, each on a thread of its own:
        // together they take longer than the answer from a near server.
        std::vector<std::future<std::string>> digests;
        for (const std::string& name : watchedFiles)
            digests.push_back(std::async(std::launch::async | std::launch::deferred,
                                         [path = program::ProgramPath(name)] {
                                             // A file that cannot be read keeps an empty digest,
                                             // which differs from any published one.
                                             std::string md5;
                                             sys::FileMd5(path, md5);
                                             return md5;
                                         }));
        const FetchedInfo fetched = FetchUpdateInfo(watchedFiles);
        Outcome outcome;
        outcome.fetchFailed = fetched.failed;
        outcome.infoTooLarge = fetched.tooLarge;
        if (fetched.files.size() != watchedFiles.size())
            return outcome;
        for (size_t i = 0; i < watchedFiles.size(); ++i) {
            const std::string local = digests[i].get();
            const PublishedFile& published = fetched.files[i];
            if (!published.md5.empty() && !text::EqualsIgnoreCase(local, published.md5)) {
                outcome.renew.names.push_back(watchedFiles[i]);
                outcome.renew.addresses.push_back(published.url);
            }
        }
        return outcome;
    });
}

FilesToRenew PendingCheck::Result()
{
    Outcome outcome = outcome_.get();
    if (outcome.fetchFailed)
        ReportFetchFailure(outcome.infoTooLarge);
    return std::move(outcome.renew);
}

} // namespace update
