#include "ProgramRun.h"

#include "tests/support/SampleConfiguration.h"
#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "system/FileDigest.h"
#include "system/FileUtils.h"
#include "resources/ResourceIds.h"
#include "storage/DeskIni.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

namespace bench {

using testing_support::TestProgramDir;
using testing_support::ToolPath;
using testing_support::WriteFileBytes;

namespace {

const char kMainCaption[] = "澜岳桌面 - 配置程序";
const char kConfigCaptionPrefix[] = "当前配置分区：";
const char kBoxCaption[] = "澜岳桌面";
const char kBareWindowCaption[] = "bare window";
const char kListWindowCaption[] = "list window";
constexpr DWORD kTimeoutMs = 20000;
// Between two looks at the other process's windows: short against what is measured.
constexpr DWORD kPollMs = 1;

std::string LaidOutProgramDir()
{
    return TestProgramDir() + "..\\..\\program";
}

std::string CaptionOf(HWND window)
{
    char caption[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return caption;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

struct ShownSearch {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM parameter)
{
    ShownSearch& search = *reinterpret_cast<ShownSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && IsWindowVisible(window))
        search.windows.push_back(window);
    return TRUE;
}

// The first shown top-level window of the process that `matches`.
template <typename Match>
HWND FindShown(DWORD processId, Match matches)
{
    ShownSearch search = {processId, {}};
    EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows)
        if (matches(window))
            return window;
    return nullptr;
}

template <typename Condition>
void WaitFor(const char* what, Condition done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > kTimeoutMs)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        Sleep(kPollMs);
    }
}

template <typename Match>
HWND WaitShown(const char* what, DWORD processId, Match matches)
{
    HWND found = nullptr;
    WaitFor(what, [&] { return (found = FindShown(processId, matches)) != nullptr; });
    return found;
}

BOOL CALLBACK FindChildToPaint(HWND child, LPARAM parameter)
{
    if (!IsWindowVisible(child) || !GetUpdateRect(child, nullptr, FALSE))
        return TRUE;
    *reinterpret_cast<bool*>(parameter) = true;
    return FALSE;
}

// Whether the window or one of its shown descendants still has something to paint.
bool PaintPending(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    bool pending = false;
    EnumChildWindows(window, FindChildToPaint, reinterpret_cast<LPARAM>(&pending));
    return pending;
}

// A shown window is drawn once its thread is back in its message loop (a sent message
// has been answered) and neither it nor any of its shown children waits for a paint.
void WaitPainted(HWND window)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &result))
        throw std::runtime_error("the window does not answer");
    WaitFor("the window to be painted", [&] { return !PaintPending(window); });
}

// Starts `program` in `dir` and waits for its top-level window with `caption` to be shown
// and painted.
StartTimes StartAndTime(const std::string& program, const std::string& dir, const std::string& caption,
                        PROCESS_INFORMATION& process, HWND& window)
{
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    const double start = Now();
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(),
                        &startup, &process))
        throw std::runtime_error("cannot start " + program);
    window = WaitShown("the window", process.dwProcessId,
                       [&caption](HWND shown) { return CaptionOf(shown) == caption; });
    const double shown = Now() - start;
    WaitPainted(window);
    return {shown, Now() - start};
}

void CloseAndWait(PROCESS_INFORMATION& process, HWND window)
{
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0)
        throw std::runtime_error("the program did not end");
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    process = {};
}

void WritePictures(const std::string& dir, int count)
{
    const std::string sample = dir + "背景.png";
    const std::string bytes = testing_support::ReadFileBytes(sample);
    // Only the benchmark's pictures, so the lists hold exactly `count` between them.
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + "*.*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((dir + entry.cFileName).c_str());
        } while (FindNextFileA(find, &entry));
        FindClose(find);
    }
    for (int i = 0; i < count; ++i)
        WriteFileBytes(dir + text::Format(i % 2 ? "背景%03d.png" : "标题%03d.png", i / 2), bytes);
}

void WriteDeskIni(const std::string& path, int partitions, int templates)
{
    storage::DeskSettings settings;
    storage::SharedLists lists;
    storage_test::SampleSize size;
    size.partitions = partitions;
    size.weatherTemplates = templates;
    size.noticeTemplates = templates;
    storage_test::FillSample(settings, lists, size);
    for (storage::WeatherTemplate& t : lists.weatherTemplates)
        t.lines.resize(ProgramRun::kTemplateLines);
    for (storage::NoticeTemplate& t : lists.noticeTemplates)
        t.lines.resize(ProgramRun::kTemplateLines);
    if (!storage::DeskIni(path).saveAll(settings, lists, "", -1))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

ProgramRun::ProgramRun(int partitions, int pictures, int templates) : dir_(scratch_ / "program\\")
{
    if (!sys::CopyTree(LaidOutProgramDir(), dir_))
        throw std::runtime_error("cannot copy the program directory " + LaidOutProgramDir());
    for (const char* leftover : {"desk.ini", "desk_calls.log", "deskupdate.ini", "update.ini"})
        DeleteFileA((dir_ + leftover).c_str());
    if (!CopyFileA((TestProgramDir() + "..\\配置程序.exe").c_str(), (dir_ + "配置程序.exe").c_str(), FALSE) ||
        !CopyFileA(ToolPath("desk.dll").c_str(), (dir_ + "desk.dll").c_str(), FALSE))
        throw std::runtime_error("cannot copy the program or the recording desk.dll");
    WritePictures(dir_ + program::names::kBackgroundDir + "\\", pictures);
    WriteDeskIni(DeskIniPath(), partitions, templates);

    testing_support::UnsetProxies();
    CreateDirectoryA((www_ / "update").c_str(), nullptr);
    std::string info;
    for (const std::string& name : program::ProductFiles()) {
        std::string md5;
        if (sys::FileMd5(dir_ + name, md5))
            info += "[" + name + "]\r\nMD5=" + md5 + "\r\nURL=http://files.example/" + name + "\r\n";
    }
    WriteFileBytes(www_ / "update\\update.ini", info);
    server_ = std::make_unique<testing_support::LocalServer>(testing_support::LocalServer::Kind::kFiles, www_.path());
    WriteFileBytes(dir_ + program::names::kLocalUpdateIni,
                   "[Config]\r\nUpdateModel=0\r\nUpdateUrl=" + server_->Url("update/update.ini") + "\r\n");
}

ProgramRun::~ProgramRun()
{
    if (!process_.hProcess)
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
}

namespace {

// A program of the benchmarks' own, which are built into one directory.
StartTimes TimeBenchProgramStart(const char* program, const char* caption)
{
    const std::string dir = TestProgramDir();
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
    const StartTimes times = StartAndTime(dir + program, dir, caption, process, window);
    CloseAndWait(process, window);
    return times;
}

} // namespace

StartTimes TimeBareWindowStart()
{
    return TimeBenchProgramStart("bare_window.exe", kBareWindowCaption);
}

StartTimes TimeTemplateWindowStart()
{
    return TimeBenchProgramStart("template_window.exe", kMainCaption);
}

StartTimes TimeListWindowStart()
{
    return TimeBenchProgramStart("list_window.exe", kListWindowCaption);
}

StartTimes ProgramRun::Start()
{
    return StartAndTime(dir_ + "配置程序.exe", dir_, kMainCaption, process_, main_);
}

void ProgramRun::Quit()
{
    CloseAndWait(process_, main_);
    main_ = nullptr;
}

// The list view takes its item from this process's memory only, so it goes there first.
void ProgramRun::SelectRow(int row)
{
    LVITEMA item = {};
    item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
    void* remote = VirtualAllocEx(process_.hProcess, nullptr, sizeof item, MEM_COMMIT, PAGE_READWRITE);
    if (!remote || !WriteProcessMemory(process_.hProcess, remote, &item, sizeof item, nullptr))
        throw std::runtime_error("cannot hand the list row to the program");
    SendMessageA(GetDlgItem(main_, IDC_MAIN_PARTITIONS), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
}

double ProgramRun::DeletePartition()
{
    PostMessageA(main_, WM_COMMAND, IDM_PARTITION_DELETE, 0);
    HWND owner = main_;
    const HWND box = WaitShown("the question", process_.dwProcessId, [owner](HWND window) {
        return GetWindow(window, GW_OWNER) == owner && CaptionOf(window) == kBoxCaption;
    });
    WaitPainted(box);
    const double start = Now();
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    WaitFor("the question to close", [box] { return !IsWindow(box); });
    WaitPainted(main_);
    return Now() - start;
}

double ProgramRun::OpenConfigWindow()
{
    const double start = Now();
    PostMessageA(main_, WM_COMMAND, IDM_PARTITION_CONFIGURE, 0);
    config_ = WaitShown("the configuration window", process_.dwProcessId,
                        [](HWND window) { return StartsWith(CaptionOf(window), kConfigCaptionPrefix); });
    WaitPainted(config_);
    return Now() - start;
}

double ProgramRun::Save()
{
    const double start = Now();
    PostMessageA(GetDlgItem(config_, IDC_CONFIG_SAVE), BM_CLICK, 0, 0);
    HWND owner = config_;
    const HWND box = WaitShown("the test question", process_.dwProcessId, [owner](HWND window) {
        return GetWindow(window, GW_OWNER) == owner && CaptionOf(window) == kBoxCaption;
    });
    WaitPainted(box);
    const double took = Now() - start;
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    WaitFor("the question to close", [box] { return !IsWindow(box); });
    return took;
}

void ProgramRun::CloseConfigWindow()
{
    PostMessageA(config_, WM_CLOSE, 0, 0);
    const HWND window = config_;
    WaitFor("the configuration window to close", [window] { return !IsWindow(window); });
    config_ = nullptr;
    WaitFor("the main window", [this] { return IsWindowVisible(main_) != FALSE; });
    WaitPainted(main_);
}

} // namespace bench
