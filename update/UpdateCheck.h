#pragma once
// The update check: which product files differ from the digests the update information
// publishes, and where the updater gets each of them.
#include <string>
#include <vector>

namespace update {

// Parallel lists in watched-file order: names[i] is renewed from addresses[i].
struct FilesToRenew {
    std::vector<std::string> names;
    std::vector<std::string> addresses;
};

// Compares each watched file in the program directory with its published digest. A file
// whose published digest is empty (or missing) is never renewed; a file missing locally
// is renewed whenever a digest is published. Nothing to renew when the information could
// not be fetched.
FilesToRenew CheckForUpdates(const std::vector<std::string>& watchedFiles);

} // namespace update
