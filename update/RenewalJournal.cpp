#include "update/RenewalJournal.h"

#include <windows.h>

#include <algorithm>

#include "ini/IniFile.h"
#include "program/ProgramFiles.h"
#include "system/FileUtils.h"

namespace update {

namespace {

constexpr char kSha256Key[] = "SHA256";
constexpr char kHadOldKey[] = "Old";
// The journal's own section; no product file has its name.
constexpr char kRenewalSection[] = "renewal";
constexpr char kUndoingKey[] = "Undoing";

std::string JournalPath(const std::string& programDir)
{
    return programDir + program::names::kRenewalJournal;
}

bool IsProductFile(const std::string& name)
{
    const std::vector<std::string> products = program::ProductFiles();
    return std::find(products.begin(), products.end(), name) != products.end();
}

} // namespace

bool WriteRenewalJournal(const std::string& programDir, const RenewalJournal& record)
{
    const std::string updateDir = programDir + program::names::kUpdateDir;
    if (!sys::IsDirectory(updateDir) && !sys::CreateDir(updateDir))
        return false;
    ini::IniDocument journal;
    journal.Set(kRenewalSection, kUndoingKey, record.undoing ? "1" : "0");
    for (const JournalEntry& entry : record.files) {
        journal.Set(entry.name, kSha256Key, entry.sha256);
        journal.Set(entry.name, kHadOldKey, entry.hadOld ? "1" : "0");
    }
    return ini::ReplaceIniFile(JournalPath(programDir), journal);
}

RenewalJournal ReadRenewalJournal(const std::string& programDir)
{
    const ini::IniDocument journal = ini::LoadIniFile(JournalPath(programDir));
    RenewalJournal record;
    record.undoing = journal.GetInt(kRenewalSection, kUndoingKey, 0) != 0;
    for (const std::string& name : journal.SectionNames()) {
        if (IsProductFile(name))
            record.files.push_back({name, journal.Get(name, kSha256Key), journal.GetInt(name, kHadOldKey, 0) != 0});
    }
    return record;
}

bool RenewalUnfinished(const std::string& programDir)
{
    return sys::FileExists(JournalPath(programDir));
}

bool RemoveRenewalJournal(const std::string& programDir)
{
    const std::string path = JournalPath(programDir);
    return DeleteFileA(path.c_str()) || !sys::FileExists(path);
}

void RemoveUnrecordedDownloads(const std::string& programDir)
{
    for (const std::string& name : program::ProductFiles())
        DeleteFileA((programDir + name + kFreshSuffix).c_str());
    // The journal's own new file, when the updater was ended while writing it.
    DeleteFileA((JournalPath(programDir) + ".new").c_str());
}

} // namespace update
