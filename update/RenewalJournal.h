#pragma once
// The record of a renewal under way, in the program directory's update folder. The updater
// writes it before it replaces the first product file and removes it once every file is in
// place and nothing is left beside them; while it exists, the renewal is unfinished and only
// the updater may complete it (a running program cannot replace its own file).
#include <string>
#include <vector>

namespace update {

// A product file's new content, downloaded beside it, and its old content while the
// renewal is under way.
inline constexpr char kFreshSuffix[] = ".new";
inline constexpr char kBackupSuffix[] = ".bak";

struct JournalEntry {
    std::string name;   // a product file, relative to the program directory
    std::string sha256; // the digest of its new content
    bool hadOld = false; // the file existed before the renewal
};

struct RenewalJournal {
    std::vector<JournalEntry> files; // in renewal order
    bool undoing = false;            // a step failed: the old contents are being put back
};

// Writes the journal in one step, flushed to disk before it replaces any earlier one.
bool WriteRenewalJournal(const std::string& programDir, const RenewalJournal& journal);

// The journal; names that are no product file's are left out, so that a journal can never
// move any other file. No files when there is none.
RenewalJournal ReadRenewalJournal(const std::string& programDir);

bool RenewalUnfinished(const std::string& programDir);
bool RemoveRenewalJournal(const std::string& programDir);

// Removes the downloads that no journal records (a download cut short, or one the updater
// was ended before it began replacing): no product file depends on them.
void RemoveUnrecordedDownloads(const std::string& programDir);

} // namespace update
