#pragma once
// Putting unpacked files in place all or nothing: each file a package replaces is moved
// aside first, so that a failure at any later step can bring every one of them back.
#include <string>
#include <vector>

namespace themes {

class Replacement {
public:
    // Files come from `stagedRoot` + "\\" + path, go to `targetRoot` + "\\" + path; what
    // they replace is kept below `backupRoot`. All three are on one volume.
    Replacement(std::string stagedRoot, std::string backupRoot, std::string targetRoot);

    // Moves every file into place. False when one could not be moved (a folder of that
    // name in the way, no access); everything is then already as it was before.
    bool MoveIntoPlace(const std::vector<std::string>& paths);
    // Takes back what MoveIntoPlace did, for a failure after it.
    void Undo();

private:
    struct Placed {
        std::string path;
        bool replaced; // a file was there and waits in the backup
    };
    bool Place(const std::string& path);

    std::string staged_, backup_, target_;
    std::vector<Placed> placed_;
    std::vector<std::string> createdFolders_;
};

} // namespace themes
