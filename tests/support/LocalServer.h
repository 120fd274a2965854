#pragma once
// HTTP servers on 127.0.0.1 for the tests of the update check, each a Python process of
// its own. Under Wine a Linux program starts from its Z: path, but its process handle
// cannot be waited on or terminated, so the server reports its own pid and is stopped
// with kill.
#include <string>

#include "tests/support/Scratch.h"

namespace testing_support {

class LocalServer {
public:
    enum class Kind {
        kFiles,  // serves the files below a directory (Python's http.server), and
                 // answers badly for a path that begins with one of these:
                 //   redirect/N/PATH   N redirects (301, 302, 303, 307 and 308 in turn,
                 //                     to relative addresses), then PATH
                 //   loop/PATH         a redirect to itself, for ever
                 //   status/CODE/PATH  PATH's bytes as an HTML page with that status
                 //   nolength/PATH     PATH without a Content-Length, ended by closing
                 //   short/PATH        PATH's Content-Length, then half its bytes
                 //   trickle/PATH      PATH's headers, then one byte of it every 2 s
                 //   trickle-head/PATH the whole answer one byte every 2 s
        kSilent, // accepts every connection and never answers
    };
    // Starts the server on a free port; `root` is the directory that kFiles serves.
    explicit LocalServer(Kind kind, const std::string& root = std::string());
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/" + path.
    std::string Url(const std::string& path) const;

private:
    ScratchDir work_;
    std::string info_;
    int pid_ = 0;
    int port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on.
int UnusedPort();

// Removes the proxy settings from the environment: Wine's WinINet would send requests for
// 127.0.0.1 to the proxy they name.
void UnsetProxies();

} // namespace testing_support
