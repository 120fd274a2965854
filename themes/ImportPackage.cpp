// The import's work, without its dialogs: check, unpack aside, put in place, load.
#include "themes/ThemeImport.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "system/FileUtils.h"
#include "storage/DeskIni.h"
#include "themes/PackagePaths.h"
#include "themes/zip/Packer.h"
#include "themes/Replacement.h"
#include "themes/ThemePictures.h"

#include <algorithm>
#include <map>

namespace themes {

namespace {

ImportStatus StatusOf(UnpackError error)
{
    switch (error) {
    case UnpackError::kNone:
        return ImportStatus::kDone;
    case UnpackError::kNotAnArchive:
        return ImportStatus::kNotAPackage;
    case UnpackError::kTooLarge:
        return ImportStatus::kTooLarge;
    case UnpackError::kEncrypted:
        return ImportStatus::kEncrypted;
    case UnpackError::kDamaged:
        return ImportStatus::kDamaged;
    case UnpackError::kWriteFailed:
        return ImportStatus::kWriteFailed;
    }
    return ImportStatus::kDamaged;
}

// The ANSI file functions take paths below MAX_PATH characters, and folders 12 fewer.
bool PathFits(const std::string& path)
{
    const size_t folder = text::FindLast(path, '\\');
    return text::Widen(path).size() < MAX_PATH &&
           (folder == std::string::npos || text::Widen(path.substr(0, folder)).size() < MAX_PATH - 12);
}

// The pictures are unpacked under short numbered names, so that the scratch folder lengthens
// no path: a picture whose place in the program directory fits is never refused for the
// scratch folder's sake. The manifest keeps its name at the scratch folder's root.
class StagingPlan {
public:
    explicit StagingPlan(std::string programDir) : programDir_(std::move(programDir)) {}

    std::optional<std::string> Choose(const std::wstring& name)
    {
        const PackageEntry entry = ClassifyEntry(name);
        if (entry.kind == EntryKind::kManifest)
            return entry.path;
        if (entry.kind != EntryKind::kPicture)
            return std::nullopt;
        if (!PathFits(programDir_ + "\\" + entry.path)) {
            if (tooLong_.empty())
                tooLong_ = entry.path;
            return std::nullopt;
        }
        // The same file under another letter case or separator is one file on Windows.
        std::wstring key = text::Widen(entry.path);
        CharUpperBuffW(&key[0], static_cast<DWORD>(key.size()));
        auto known = stagedByKey_.find(key);
        if (known != stagedByKey_.end())
            return known->second;
        const std::string staged = std::to_string(pathByStaged_.size());
        stagedByKey_.emplace(key, staged);
        pathByStaged_.emplace(staged, entry.path);
        return staged;
    }

    // The first picture whose place would be too long, or empty.
    const std::string& TooLong() const { return tooLong_; }

    // The staged pictures among the unpacked names, each with its place.
    std::vector<StagedFile> Pictures(const std::vector<std::string>& unpacked) const
    {
        std::vector<StagedFile> files;
        for (const std::string& staged : unpacked) {
            if (auto path = pathByStaged_.find(staged); path != pathByStaged_.end())
                files.push_back({staged, path->second});
        }
        return files;
    }

private:
    std::string programDir_;
    std::map<std::wstring, std::string> stagedByKey_;
    std::map<std::string, std::string> pathByStaged_;
    std::string tooLong_;
};

// The scratch folder, removed however the import ends.
class ScratchFolder {
public:
    ScratchFolder() : root_(program::ProgramPath(program::names::kImportDir))
    {
        sys::DeleteTree(root_); // left by an import that did not end
        ok_ = sys::CreateDir(root_) && sys::CreateDir(Staged()) && sys::CreateDir(Backup());
    }
    ~ScratchFolder() { sys::DeleteTree(root_); }
    bool Ok() const { return ok_; }
    std::string Staged() const { return root_ + "\\new"; }
    std::string Backup() const { return root_ + "\\old"; }

private:
    std::string root_;
    bool ok_ = false;
};

ImportResult Imported(ImportStatus status, int skipped = 0)
{
    ImportResult result;
    result.status = status;
    result.skipped = skipped;
    return result;
}

} // namespace

ImportResult ImportPackage(const std::string& package, storage::DeskSettings& settings, storage::SharedLists& lists,
                           int index)
{
    if (index < 0 || static_cast<size_t>(index) >= settings.table.partitions.size())
        return Imported(ImportStatus::kNoPartition);
    ScratchFolder scratch;
    if (!scratch.Ok())
        return Imported(ImportStatus::kWriteFailed);

    std::string programDir = program::GetProgramDir();
    programDir.pop_back(); // its closing '\\'
    StagingPlan plan(programDir);
    const UnpackResult unpacked = Unpack(package, scratch.Staged(),
                                         [&plan](const std::wstring& name) { return plan.Choose(name); });
    if (unpacked.error != UnpackError::kNone) {
        ImportResult result = Imported(StatusOf(unpacked.error));
        result.writeError = unpacked.writeError;
        return result;
    }
    if (!plan.TooLong().empty()) {
        ImportResult result = Imported(ImportStatus::kNameTooLong);
        result.entry = plan.TooLong();
        return result;
    }

    const std::vector<std::string>& files = unpacked.written;
    const auto manifestEntry = std::find_if(files.begin(), files.end(), [](const std::string& path) {
        return text::EqualsIgnoreCase(path, kManifestName);
    });
    if (manifestEntry == files.end())
        return Imported(ImportStatus::kNoManifest);
    const std::string manifest = scratch.Staged() + "\\" + *manifestEntry;
    storage::PartitionTable packaged;
    if (storage::DeskIni(manifest).LoadPartitions(packaged) <= 0)
        return Imported(ImportStatus::kNoPartition);

    Replacement pictures(scratch.Staged(), scratch.Backup(), programDir);
    const std::vector<StagedFile> placed = plan.Pictures(files);
    if (!pictures.MoveIntoPlace(placed)) {
        ImportResult result = Imported(ImportStatus::kWriteFailed);
        result.entry = pictures.FailedPath();
        result.writeError = pictures.FailedError();
        return result;
    }

    storage::DesktopConfig& partition = *settings.table.partitions[index];
    const storage::DesktopConfig before = partition;
    const storage::WeatherTemplateList weatherBefore = lists.weatherTemplates;
    const storage::NoticeTemplateList noticesBefore = lists.noticeTemplates;
    if (!storage::TheDeskIni().importConfiguration(manifest, index, settings, lists, nullptr)) {
        partition = before;
        lists.weatherTemplates = weatherBefore;
        lists.noticeTemplates = noticesBefore;
        pictures.Undo();
        return Imported(ImportStatus::kNotSaved);
    }
    ImportResult result = Imported(ImportStatus::kDone, unpacked.skipped);
    result.partition = partition.name;
    result.pictures = static_cast<int>(placed.size());
    for (const std::string& picture : ThemePictures(partition))
        if (!sys::FileExists(program::ProgramPath(picture)))
            result.missingPictures.push_back(picture);
    return result;
}

} // namespace themes
