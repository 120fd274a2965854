#pragma once
// The update check: which product files differ from the digests the update information
// publishes, and where the updater gets each of them.
#include <future>
#include <string>
#include <vector>

namespace update {

// Parallel lists in watched-file order: names[i] is renewed from addresses[i].
struct FilesToRenew {
    std::vector<std::string> names;
    std::vector<std::string> addresses;
};

// A check under way on a thread of its own, so that start-up goes on while the server
// answers. It compares each watched file in the program directory with its published
// digest. A file whose published digest is empty (or missing) is never renewed; a file
// missing locally is renewed whenever a digest is published. Nothing to renew when the
// information could not be fetched.
class PendingCheck {
public:
    explicit PendingCheck(std::vector<std::string> watchedFiles);
    // Waits for the check (the fetch ends within its 10 s), tells the operator on the
    // calling thread when the information could not be fetched, and returns what to renew.
    // Called once.
    FilesToRenew Result();

private:
    struct Outcome {
        bool fetchFailed = false;
        bool infoTooLarge = false;
        FilesToRenew renew;
    };
    std::future<Outcome> outcome_;
};

} // namespace update
