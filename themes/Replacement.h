#pragma once
// Putting unpacked files in place all or nothing: each file a package replaces is moved
// aside first, so that a failure at any later step can bring every one of them back.
#include <string>
#include <vector>

namespace themes {

// A file waiting below the staging folder under a short name of its own, and its place
// relative to the target folder.
struct StagedFile {
    std::string staged;
    std::string path;
};

class Replacement {
public:
    // Files come from `stagedRoot` + "\\" + staged name and go to `targetRoot` + "\\" +
    // path; what they replace is kept as `backupRoot` + "\\" + staged name, so that neither
    // folder lengthens a path. All three are on one volume.
    Replacement(std::string stagedRoot, std::string backupRoot, std::string targetRoot);

    // Moves every file into place. False when one could not be moved (a folder of that
    // name in the way, no access); everything is then already as it was before.
    bool MoveIntoPlace(const std::vector<StagedFile>& files);
    // Takes back what MoveIntoPlace did, for a failure after it.
    void Undo();

    // After a failed MoveIntoPlace: the path it failed on and the system's error code
    // (ERROR_ALREADY_EXISTS for a folder in the file's way).
    const std::string& FailedPath() const { return failedPath_; }
    unsigned long FailedError() const { return failedError_; }

private:
    struct Placed {
        StagedFile file;
        bool replaced; // a file was there and waits in the backup
    };
    bool Place(const StagedFile& file);

    std::string staged_, backup_, target_;
    std::vector<Placed> placed_;
    std::vector<std::string> createdFolders_;
    std::string failedPath_;
    unsigned long failedError_ = 0;
};

} // namespace themes
