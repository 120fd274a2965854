#pragma once
// One run of desk.exe: desk.ini read once, this PC's partition chosen and applied; with
// /watch, applied again whenever desk.ini changes, until the updater asks it to end.
#include <string>

#include "runtime/deskexe/ClientOptions.h"
#include "runtime/deskexe/ClientSeams.h"
#include "runtime/deskexe/RunLog.h"

namespace client {

// What a run ends with, as desk.exe's exit code.
enum RunResult {
    kApplied = 0,       // every step did what the partition asks
    kStepsFailed = 1,   // a step failed; the others ran
    kNothingApplied = 2 // no desk.ini, no partition or a bad command line
};

// At most this often, /watch applies again.
constexpr unsigned long kWatchIntervalMs = 2000;

// Reads the configuration (desk.ini beside `deskExePath` unless the options name one),
// chooses the partition and applies it once, logging each step.
RunResult ApplyOnce(const ClientOptions& options, const std::string& deskExePath, const ClientSeams& seams,
                    RunLog& log);

// ApplyOnce, then, with /watch, again after each change of desk.ini (its directory is
// watched, since a save renames a new file over it), at most once every
// kWatchIntervalMs, until the end event of program/DeskExeEnd.h is set. The last run's
// result.
RunResult RunClient(const ClientOptions& options, const std::string& deskExePath, const ClientSeams& seams,
                    RunLog& log);

} // namespace client
