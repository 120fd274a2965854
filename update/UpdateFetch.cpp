#include "update/UpdateFetch.h"

#include "app/program/ProgramFiles.h"
#include "framework/MessageBox.h"
#include "framework/Trace.h"
#include "storage/IniFile.h"
#include "update/Download.h"
#include "update/UpdateSources.h"

namespace update {

namespace {

constexpr char kNetworkError[] = "网络链接错误！";
constexpr char kUpdateCaption[] = "澜岳桌面更新提示";
constexpr char kMd5Key[] = "MD5";
constexpr char kUrlKey[] = "URL";
// The whole fetch, every redirect and read included, ends within this; start-up waits for it.
constexpr DWORD kFetchDeadlineMs = 10000;

} // namespace

std::vector<PublishedFile> FetchUpdateInfo(const std::vector<std::string>& watchedFiles)
{
    const Deadline deadline(kFetchDeadlineMs);
    const std::string settingsPath = program::ProgramPath(program::names::kLocalUpdateIni);
    fw::Trace("inipath:%s\n", settingsPath.c_str());
    const std::string address = SelectUpdateAddress(storage::LoadIniFile(settingsPath));

    const std::string infoPath = program::ProgramPath(program::names::kUpdateIni);
    const DownloadResult download = DownloadToFile(address, infoPath, deadline);
    // Start-up has no main window yet, so the box has no owner.
    if (download == DownloadResult::kFailed)
        fw::ShowMessageBox(nullptr, kNetworkError, kUpdateCaption, MB_OK);
    if (download != DownloadResult::kSaved)
        return {};

    const storage::IniDocument info = storage::LoadIniFile(infoPath);
    std::vector<PublishedFile> published;
    for (const std::string& name : watchedFiles)
        published.push_back(PublishedFile{info.Get(name, kMd5Key), info.Get(name, kUrlKey)});
    return published;
}

} // namespace update
