#include "themes/ThemeExport.h"

#include "program/ProgramFiles.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "system/FileDialogs.h"
#include "system/FileUtils.h"
#include "themes/zip/Folders.h"
#include "themes/PackagePaths.h"
#include "themes/zip/Packer.h"
#include "themes/ThemePictures.h"
#include "themes/ThemeTexts.h"

namespace themes {

namespace {

const std::string kExported = "主题包导出成功！\r\n";

bool EndsWithExtension(const std::string& name)
{
    const size_t size = sizeof kPackageExtension - 1;
    return name.size() >= size && text::EqualsIgnoreCase(name.substr(name.size() - size), kPackageExtension);
}

void CopyPictures(const storage::DesktopConfig& partition, const std::string& packet)
{
    const std::string programDir = program::GetProgramDir();
    for (const std::string& picture : ThemePictures(partition)) {
        const std::string source = programDir + picture;
        if (sys::FileExists(source) && CreateParentFolders(packet, picture))
            CopyFileA(source.c_str(), (packet + "\\" + picture).c_str(), FALSE);
    }
}

} // namespace

bool WritePackage(ThemeHost& host, const storage::DesktopConfig& partition, const std::string& target)
{
    const std::string packet = program::ProgramPath(program::names::kPacketDir);
    if (!sys::IsDirectory(packet))
        sys::CreateDir(packet);
    sys::EmptyDirectory(packet);

    const std::string manifest = packet + "\\" + kManifestName;
    bool written = host.SaveSettingsTo(manifest);
    if (written) {
        CopyPictures(partition, packet);
        written = PackFolder(packet, target);
    }
    sys::EmptyDirectory(packet);
    return written;
}

ExportResult ChooseAndWritePackage(HWND owner, ThemeHost& host, const storage::DesktopConfig& partition,
                                   std::string* written)
{
    std::string target;
    if (!sys::ChooseSaveFile(kPackageFilter, program::ProgramPath(program::names::kThemeDir), target, owner))
        return ExportResult::kCancelled;
    if (!EndsWithExtension(target))
        target += kPackageExtension;
    if (!WritePackage(host, partition, target))
        return ExportResult::kFailed;
    if (written)
        *written = target;
    return ExportResult::kDone;
}

// The message names the file, which the save dialog may have given an extension.
void ExportTheme(HWND owner, ThemeHost& host, const storage::DesktopConfig& partition)
{
    std::string written;
    const ExportResult result = ChooseAndWritePackage(owner, host, partition, &written);
    if (result != ExportResult::kCancelled)
        fw::ShowMessageBox(owner, result == ExportResult::kDone ? kExported + written : std::string(kExportFailed),
                           kExportCaption, MB_OK | MB_ICONWARNING);
}

} // namespace themes
