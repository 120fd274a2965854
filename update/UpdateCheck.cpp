#include "update/UpdateCheck.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "system/FileDigest.h"
#include "update/UpdateFetch.h"

namespace update {

FilesToRenew CheckForUpdates(const std::vector<std::string>& watchedFiles)
{
    const std::vector<PublishedFile> published = FetchUpdateInfo(watchedFiles);
    FilesToRenew renew;
    if (published.size() != watchedFiles.size())
        return renew;
    for (size_t i = 0; i < watchedFiles.size(); ++i) {
        // A file that cannot be read keeps an empty digest, which differs from any published one.
        std::string local;
        sys::FileMd5(program::ProgramPath(watchedFiles[i]), local);
        if (!published[i].md5.empty() && !text::EqualsIgnoreCase(local, published[i].md5)) {
            renew.names.push_back(watchedFiles[i]);
            renew.addresses.push_back(published[i].url);
        }
    }
    return renew;
}

} // namespace update
