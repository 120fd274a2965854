#pragma once
// The updater's whole run: wait for the configuration program to end, download and check
// every file it was asked to renew, replace them together, start the program again.
#include <windows.h>

#include <string>
#include <vector>

namespace updater {

enum class UpdateResult {
    kUpdated,    // every file was renewed and the program started again
    kNotUpdated, // nothing was changed; the operator was told why
    kFailed,     // files were renewed but the program could not be started, or an old
                 // file could not be restored; the operator was told
};

// How long the updater waits for the program that started it to end.
inline constexpr DWORD kProgramEndTimeoutMs = 10000;

// Renews the product files in `programDir` (ending with a backslash) from `addresses`, each
// checked against the digest that programDir + update.ini publishes for it. A renewal that
// an earlier run did not finish is completed instead, whatever the addresses, and the
// program started again. Every outcome but success is reported with a message box without
// owner.
UpdateResult RunUpdate(const std::string& programDir, const std::vector<std::string>& addresses);

} // namespace updater
