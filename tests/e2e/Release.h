#pragma once
// Releases made by the release's packaging script (scripts/package-release.sh) from a
// program directory, and their installer and uninstaller run silently.
#include <string>

namespace e2e {

// What the packaging script makes in its output directory.
struct Release {
    std::string installer;  // lanyue-desk-VERSION-setup.exe
    std::string zip;        // lanyue-desk-VERSION.zip
    std::string publishDir; // update\: update.ini and the product files
};

// Packages `programDir` as release `version` whose files are published at `baseAddress`,
// into `outDir`. A failure fails the test with the script's output.
Release PackageRelease(const std::string& programDir, const std::string& version, const std::string& baseAddress,
                       const std::string& outDir);

// Runs the installer in its silent mode into `dir`; true when it ended with exit code 0.
bool InstallSilently(const std::string& installer, const std::string& dir);

// Runs the uninstaller installed in `dir` in its silent mode and waits for it, and for the
// copy of itself that it hands the work to; true when both ended with exit code 0.
bool UninstallSilently(const std::string& dir);

// The name of the uninstaller in the installed program directory.
extern const char* const kUninstaller;

} // namespace e2e
