#include "update/UpdateFetch.h"

#include "program/Caption.h"
#include "program/ProgramFiles.h"
#include "framework/MessageBox.h"
#include "framework/Trace.h"
#include "ini/IniFile.h"
#include "update/Download.h"
#include "update/UpdateInfoKeys.h"
#include "update/UpdateSources.h"

namespace update {

namespace {

constexpr char kNetworkError[] = "网络链接错误！";
// The server answered, with something far larger than update information.
constexpr char kInfoTooLarge[] = "更新信息过大（超过1MB），服务器返回的不是更新信息！";

} // namespace

FetchedInfo FetchUpdateInfo(const std::vector<std::string>& watchedFiles)
{
    const Deadline deadline(kFetchDeadlineMs);
    const std::string settingsPath = program::ProgramPath(program::names::kLocalUpdateIni);
    fw::Trace("inipath:%s\n", settingsPath.c_str());
    const std::string address = SelectUpdateAddress(ini::LoadIniFile(settingsPath));

    const std::string infoPath = program::ProgramPath(program::names::kUpdateIni);
    const DownloadResult download = DownloadToFile(address, infoPath, deadline);
    FetchedInfo fetched;
    fetched.failed = download == DownloadResult::kFailed || download == DownloadResult::kTooLarge;
    fetched.tooLarge = download == DownloadResult::kTooLarge;
    if (download != DownloadResult::kSaved)
        return fetched;

    const ini::IniDocument info = ini::LoadIniFile(infoPath);
    for (const std::string& name : watchedFiles)
        fetched.files.push_back(PublishedFile{info.Get(name, keys::kMd5), info.Get(name, keys::kUrl)});
    return fetched;
}

void ReportFetchFailure(bool tooLarge)
{
    fw::ShowMessageBox(nullptr, tooLarge ? kInfoTooLarge : kNetworkError, program::kUpdateCaption, MB_OK);
}

} // namespace update
