#pragma once
// Points the current user's desktop folder, as the shell names it to every program of this
// Wine prefix, at a scratch directory while the object lives, and back afterwards. Code
// under test then never reads or writes the real desktop folder, which in a Wine prefix
// is a link to the Linux home. The tests that use it run under the desktop lock.
#include <string>

#include "tests/support/Scratch.h"

namespace testing_support {

// A registry value as it was before the scratch desktop replaced it.
struct SavedRegistryValue {
    bool present = false;
    unsigned long type = 0;
    std::string bytes;
};

class ScratchDesktop {
public:
    ScratchDesktop();
    ~ScratchDesktop();
    ScratchDesktop(const ScratchDesktop&) = delete;
    ScratchDesktop& operator=(const ScratchDesktop&) = delete;

    // The desktop folder, without a trailing backslash, as the shell now names it.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    ScratchDir dir_;
    std::string path_;
    SavedRegistryValue userShellFolder_;
    SavedRegistryValue shellFolder_;
};

} // namespace testing_support
