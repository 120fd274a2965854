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
    fetched.failed = download == DownloadResult::kFailed;
    if (download != DownloadResult::kSaved)
        return fetched;

    const ini::IniDocument info = ini::LoadIniFile(infoPath);
    for (const std::string& name : watchedFiles)
        fetched.files.push_back(PublishedFile{info.Get(name, keys::kMd5), info.Get(name, keys::kUrl)});
    return fetched;
}

void ReportFetchFailure()
{
    fw::ShowMessageBox(nullptr, kNetworkError, program::kUpdateCaption, MB_OK);
}

} // namespace update
