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

std::optional<std::string> ChooseEntry(const std::wstring& name)
{
    const PackageEntry entry = ClassifyEntry(name);
    if (entry.kind == EntryKind::kManifest || entry.kind == EntryKind::kPicture)
        return entry.path;
    return std::nullopt;
}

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

    UnpackResult unpacked = Unpack(package, scratch.Staged(), ChooseEntry);
    if (unpacked.error != UnpackError::kNone)
        return Imported(StatusOf(unpacked.error));

    std::vector<std::string>& files = unpacked.written;
    const auto manifestEntry = std::find_if(files.begin(), files.end(), [](const std::string& path) {
        return text::EqualsIgnoreCase(path, kManifestName);
    });
    if (manifestEntry == files.end())
        return Imported(ImportStatus::kNoManifest);
    const std::string manifest = scratch.Staged() + "\\" + *manifestEntry;
    files.erase(manifestEntry);
    storage::PartitionTable packaged;
    if (storage::DeskIni(manifest).LoadPartitions(packaged) <= 0)
        return Imported(ImportStatus::kNoPartition);

    std::string programDir = program::GetProgramDir();
    programDir.pop_back(); // its closing '\\'
    Replacement pictures(scratch.Staged(), scratch.Backup(), programDir);
    if (!pictures.MoveIntoPlace(files))
        return Imported(ImportStatus::kWriteFailed);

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
    for (const std::string& picture : ThemePictures(partition))
        if (!sys::FileExists(program::ProgramPath(picture)))
            result.missingPictures.push_back(picture);
    return result;
}

} // namespace themes
