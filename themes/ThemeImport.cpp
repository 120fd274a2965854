// The import button's questions and messages around ImportPackage.
#include "themes/ThemeImport.h"

#include "program/Caption.h"
#include "program/ProgramFiles.h"
#include "program/SaveFailure.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "system/FileDialogs.h"
#include "runtime/TestRunOutcome.h"
#include "themes/ImportMessage.h"
#include "themes/ThemeExport.h"
#include "themes/ThemeTexts.h"

namespace themes {

namespace {

// Each question is asked at most once per import: this one before the package is chosen, the next
// only after an import that succeeded.
const char kAskExportFirst[] = "导入主题将覆盖现有设置，是否保存当前配置？";
const char kAskTestRun[] = "配置设定保存完毕，是否测试效果？";
// Appended to the text from Refusal, so the leading line break puts it on a line of its own.
const char kNothingChanged[] = "\r\n主题未导入，现有的设置和图片均未改变。";

// The system's own words for an error code, without the closing line break.
std::string SystemReason(unsigned long error)
{
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function stores a pointer here, hence the cast of
    // its address. The pointer stays null when no text is found, and LocalFree accepts null.
    char* buffer = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    // The text is copied before the buffer is freed. An error without a system text gives its
    // number instead.
    std::string reason = length ? std::string(buffer, length) : text::Format("错误代码%lu", error);
    LocalFree(buffer);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

// Why pictures could not be written, as far as the system said.
std::string WriteFailure(const ImportResult& result)
{
    // Codes with a clear cause get their own sentence; several codes can share one, such as the
    // two for a full disk.
    switch (result.writeError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "图片无法写入程序目录：磁盘已满。";
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return "图片无法写入程序目录：没有写入权限。";
    case ERROR_ALREADY_EXISTS:
        return text::Format("图片无法写入程序目录：%s处已有同名的文件夹。", result.entry.c_str());
    // Zero means the cause is unknown. Asking the system about it would return its text for
    // success, so no reason is added.
    case 0:
        return "图片无法写入程序目录。";
    default:
        return "图片无法写入程序目录：" + SystemReason(result.writeError);
    }
}

// Turns a failed result into one sentence for the message box. Only the two statuses that end in
// the break yield an empty string, and ImportTheme deals with both before or instead of calling
// this.
std::string Refusal(const ImportResult& result)
{
    switch (result.status) {
    case ImportStatus::kNotAPackage:
        return "所选文件不是有效的主题包。";
    case ImportStatus::kNoManifest:
        return "主题包中没有配置文件lyzmPacket.ini。";
    case ImportStatus::kNoPartition:
        return "主题包的配置文件中没有分区配置。";
    case ImportStatus::kTooLarge:
        return "主题包过大：解压后超过1GB或多于10000个文件。";
    case ImportStatus::kEncrypted:
        return "主题包中有加密的文件。";
    case ImportStatus::kDamaged:
        return "主题包已损坏，无法完整解压。";
    case ImportStatus::kNameTooLong:
        return text::Format("主题包中的%s放入程序目录后路径过长，无法写入。", result.entry.c_str());
    case ImportStatus::kWriteFailed:
        return WriteFailure(result);
    case ImportStatus::kNotSaved: // said by the program's one save-failure message
    case ImportStatus::kDone:
        break;
    }
    return "";
}

int Ask(HWND owner, const std::string& question)
{
    return fw::ShowMessageBox(owner, question, program::kCaption, MB_YESNO | MB_ICONQUESTION);
}

} // namespace

// Runs the dialogue in a fixed order: optional export, choice of package, import, page reload,
// closing message, test run. Each early return comes before the pages are reloaded, so they are
// refreshed only after a complete import.
void ImportTheme(HWND owner, ThemeHost& host, storage::DeskSettings& settings, storage::SharedLists& lists,
                 int index)
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<size_t>(index) >= settings.table.partitions.size())
        return;
    storage::DesktopConfig& partition = *settings.table.partitions[index];
    // The save dialog opens only after a Yes. Only kFailed stops here: answering No, cancelling
    // the dialog or finishing the export all lead on to the choice of package.
    if (Ask(owner, kAskExportFirst) == IDYES &&
        ChooseAndWritePackage(owner, host, partition) == ExportResult::kFailed) {
        // The operator wanted the current configuration kept: nothing is overwritten.
        fw::ShowMessageBox(owner, kExportFailed, kExportCaption, MB_OK | MB_ICONWARNING);
        return;
    }

    std::string package;
    if (!sys::ChooseOpenFile(kPackageFilter, program::ProgramPath(program::names::kThemeDir), package, owner, true))
        return;
    const ImportResult result = ImportPackage(package, settings, lists, index);
    // Handled ahead of the general refusal because Refusal has no text for this status and would
    // leave only the closing sentence.
    if (result.status == ImportStatus::kNotSaved) {
        program::ReportSaveFailure(owner);
        return;
    }
    if (result.status != ImportStatus::kDone) {
        fw::ShowMessageBox(owner, Refusal(result) + kNothingChanged, program::kCaption, MB_OK | MB_ICONERROR);
        return;
    }

    // The import changed the record behind the pages, which show the old values until this call.
    host.ReloadPages();
    // Missing pictures do not make the import a failure; they only change the icon from
    // information to exclamation.
    fw::ShowMessageBox(owner, ImportClosingMessage(result), program::kCaption,
                       MB_OK | (result.missingPictures.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    if (Ask(owner, kAskTestRun) == IDYES)
        runtime::StartSaidRun(owner, partition.name);
}

} // namespace themes
