#pragma once
// Replacing a set of product files as one step, so that at no moment is one missing and
// the set ends all old or all new, even when the updater is ended at any point: every
// renewal is recorded (update/RenewalJournal.h) before the first file is replaced, and an
// unfinished one is completed from that record at the next run.
#include <functional>
#include <string>
#include <vector>

namespace updater {

enum class SwapResult {
    kReplaced,   // every file holds its new content; nothing is left beside them
    kRestored,   // a step failed; every file is as it was, nothing is left beside them
    kUnrestored, // a step failed and an old file could not be put back (failedName): every
                 // file is there, old or new, and the record stays for the next run
};

// Renews each of `names` (product files, relative to `programDir`) from its fresh file,
// name + ".new" beside it, which must be whole and checked. The record of the renewal is
// written first; then every existing file is copied to name + ".bak", and only then is each
// fresh file moved over its file in one step (the file is never absent). The backups and
// the record go once every file is in place. When a step fails, the files renewed so far
// get their old content back (a file that did not exist is removed again). `failedName`
// names the file whose step failed, or the one that could not be restored.
SwapResult ReplaceFiles(const std::string& programDir, const std::vector<std::string>& names,
                        std::string& failedName);

// Completes the renewal the record describes, whatever step it had reached: the files not
// yet moved are moved when their fresh file is the one recorded, else every file gets its
// old content back; a renewal that was being undone is undone. Then the same clean-up as
// ReplaceFiles.
SwapResult FinishRenewal(const std::string& programDir, std::string& failedName);

// Tests see each step as it is done: "journal" once the record is written, "backup N" and
// "move N" after the Nth backup and move (from 1), "clean-up" before the clean-up, and
// "undo N" after the Nth file got its old content back. An empty function sees nothing.
using StepObserver = std::function<void(const std::string& step)>;
void SetStepObserverForTesting(StepObserver observer);

} // namespace updater
