#pragma once
// A real symbolic link to a directory, for the tests of the tree walks. Wine shows a Linux
// symbolic link to a directory as a directory with the reparse-point attribute, the way
// Windows shows a junction; Wine cannot make or remove one itself, so the link is made
// and removed on the Linux side.
#include <string>

namespace testing_support {

class DirectoryLink {
public:
    // Makes `link` point at `target` (both Windows paths); throws when it does not appear.
    DirectoryLink(const std::string& link, const std::string& target);
    // Removes the link itself, never what it points at.
    ~DirectoryLink();
    DirectoryLink(const DirectoryLink&) = delete;
    DirectoryLink& operator=(const DirectoryLink&) = delete;

private:
    std::string unixLink_; // as a shell word
};

} // namespace testing_support
