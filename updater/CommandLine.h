#pragma once
// What the configuration program hands the updater: its command line is the updater's
// path (not quoted, so it may hold blanks), one blank, and the download addresses joined
// by "|".
#include <string>
#include <vector>

namespace updater {

// The addresses after the updater's own path, which is `modulePath` as the command line
// starts with it, or quoted, or else the first word. Empty pieces are left out.
std::vector<std::string> AddressesOnCommandLine(const std::string& commandLine, const std::string& modulePath);

// The program directory of the updater at `modulePath`, ending with a backslash: the
// configuration program starts the copy in its update directory, so it is the directory
// above the updater's own. Empty when the updater does not run from a directory named
// like the update directory: it then has no program directory it may change.
std::string ProgramDirOfUpdater(const std::string& modulePath);

} // namespace updater
