#include "runtime/deskexe/ClientRun.h"

#include <windows.h>

#include "framework/Text.h"
#include "program/DeskExeEnd.h"
#include "program/ProgramFiles.h"
#include "runtime/deskexe/PartitionChoice.h"
#include "runtime/deskexe/Steps.h"
#include "storage/DeskIni.h"
#include "system/SystemFacts.h"

namespace client {

namespace {

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = text::FindLast(path, '\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FullPath(const std::string& path)
{
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH ? std::string(full, n) : path;
}

std::string DeskIniPath(const ClientOptions& options, const std::string& deskExePath)
{
    return options.configPath.empty() ? DirectoryOf(deskExePath) + program::names::kDeskIni
                                      : FullPath(options.configPath);
}

// What tells one version of desk.ini from the next: its time of last change and size.
struct FileStamp {
    FILETIME written = {};
    DWORD size = 0;
    bool present = false;
    bool operator==(const FileStamp& o) const
    {
        return present == o.present && size == o.size && CompareFileTime(&written, &o.written) == 0;
    }
};

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        stamp.present = true;
        stamp.written = data.ftLastWriteTime;
        stamp.size = data.nFileSizeLow;
    }
    return stamp;
}

} // namespace

RunResult ApplyOnce(const ClientOptions& options, const std::string& deskExePath, const ClientSeams& seams,
                    RunLog& log)
{
    const std::string iniPath = DeskIniPath(options, deskExePath);
    log.Line("desk.exe " + std::string(options.dryRun ? "试运行（不做任何改动）" : "运行") + "，配置文件 " + iniPath);
    if (GetFileAttributesA(iniPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
        log.Line("配置文件不存在，什么也没做");
        return kNothingApplied;
    }
    // Read once, and never written: no write-back, no normal form.
    storage::DeskIni ini(iniPath);
    ini.SetSystemFacts(sys::QuerySystemFacts());
    storage::DeskSettings settings;
    storage::SharedLists lists;
    if (!ini.LoadEverything(settings, lists)) {
        log.Line("配置文件读不出，什么也没做");
        return kNothingApplied;
    }
    // Only the address choice needs this PC's addresses.
    const std::vector<std::string> addresses = !options.partitionGiven && settings.table.autoPartition
                                                   ? seams.localAddresses()
                                                   : std::vector<std::string>();
    const PartitionChoice choice =
        ChoosePartition(settings.table, addresses, options.partitionGiven ? &options.partition : nullptr);
    log.Line("分区：" + choice.reason);
    if (choice.index < 0) {
        log.Line("没有可用的分区，什么也没做");
        return kNothingApplied;
    }
    const StepContext context{settings.global, lists, *settings.table.partitions[choice.index], iniPath,
                              DirectoryOf(iniPath), deskExePath, StartArguments(options), options.dryRun,
                              seams, log};
    const int failed = ApplyPartition(context);
    log.Line(failed ? text::Format("完成，%d 个步骤失败", failed) : std::string("完成"));
    return failed ? kStepsFailed : kApplied;
}

RunResult RunClient(const ClientOptions& options, const std::string& deskExePath, const ClientSeams& seams,
                    RunLog& log)
{
    const std::string iniPath = DeskIniPath(options, deskExePath);
    // Made before the first run, so that an updater that asks or a save that comes
    // meanwhile is heard.
    HANDLE end = options.watch ? CreateEventA(nullptr, TRUE, FALSE, program::kDeskExeEndEvent) : nullptr;
    HANDLE change = options.watch ? FindFirstChangeNotificationA(DirectoryOf(iniPath).c_str(), FALSE,
                                                                 FILE_NOTIFY_CHANGE_FILE_NAME |
                                                                     FILE_NOTIFY_CHANGE_LAST_WRITE |
                                                                     FILE_NOTIFY_CHANGE_SIZE)
                                  : INVALID_HANDLE_VALUE;
    FileStamp applied = StampOf(iniPath);
    RunResult result = ApplyOnce(options, deskExePath, seams, log);
    log.Trim();
    if (!options.watch)
        return result;
    if (!end || change == INVALID_HANDLE_VALUE) {
        log.Line("无法监视配置文件，不再等待它的改动");
        if (end)
            CloseHandle(end);
        if (change != INVALID_HANDLE_VALUE)
            FindCloseChangeNotification(change);
        return result;
    }
    log.Line("监视 " + iniPath + " 的改动");
    log.Flush();
    DWORD lastRun = GetTickCount();
    bool pending = false;
    for (;;) {
        DWORD wait = INFINITE;
        if (pending) {
            const DWORD since = GetTickCount() - lastRun;
            wait = since < kWatchIntervalMs ? kWatchIntervalMs - since : 0;
        }
        const HANDLE handles[] = {end, change};
        const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, wait);
        if (woke == WAIT_OBJECT_0) {
            log.Line("应更新程序的要求结束");
            break;
        }
        if (woke == WAIT_OBJECT_0 + 1) {
            FindNextChangeNotification(change);
            // Other files of the directory change too, the wallpaper among them.
            pending = pending || !(StampOf(iniPath) == applied);
        } else if (woke != WAIT_TIMEOUT) {
            log.Line("监视配置文件出错，结束");
            break;
        }
        if (pending && GetTickCount() - lastRun >= kWatchIntervalMs) {
            pending = false;
            applied = StampOf(iniPath);
            log.Line("配置文件已改动，重新应用");
            result = ApplyOnce(options, deskExePath, seams, log);
            log.Trim();
            lastRun = GetTickCount();
        }
    }
    FindCloseChangeNotification(change);
    CloseHandle(end);
    return result;
}

} // namespace client
