#pragma once
// desk.exe's command line: desk.exe [/config PATH] [/partition NAME] [/dry-run] [/watch]
#include <string>
#include <vector>

namespace client {

struct ClientOptions {
    std::string configPath;  // "" for desk.ini beside desk.exe
    bool partitionGiven = false;
    std::string partition;   // with partitionGiven: the partition to apply, whatever this PC's address
    bool dryRun = false;     // apply nothing, print every step
    bool watch = false;      // apply again whenever desk.ini changes
};

// Reads the arguments after the program's name (options in any letter case). False, with
// `error` saying why, for an unknown option or one without its value.
bool ParseClientOptions(const std::vector<std::string>& arguments, ClientOptions& options, std::string& error);

// The arguments that start desk.exe again as these options do, at logon or from the
// desktop shortcut: the same configuration, partition and watching, never a dry run.
std::string StartArguments(const ClientOptions& options);

} // namespace client
