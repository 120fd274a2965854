#pragma once
// A real symbolic link to a directory or a file, for the tests of the tree walks. Wine
// shows a Linux symbolic link to a directory as a directory with the reparse-point
// attribute, the way Windows shows a junction, and one to a file as a plain file (deleting
// it deletes its target); Wine cannot make or remove one itself, so the link is made and
// removed on the Linux side.
#include <string>

namespace testing_support {

class LinuxLink {
public:
    // Makes `link` point at `target` (both Windows paths); throws when it does not appear.
    LinuxLink(const std::string& link, const std::string& target);
    // Removes the link itself, never what it points at.
    ~LinuxLink();
    LinuxLink(const LinuxLink&) = delete;
    LinuxLink& operator=(const LinuxLink&) = delete;

private:
    std::string unixLink_; // as a shell word
};

} // namespace testing_support
