/*
 * Runs the built configuration program in a scratch directory and operates its windows from
 * outside. The constructor lays out the directory, publishes update information on a local server
 * and points the program's update check there. Start and StartUpdater launch a process, and
 * AttachTo takes over one already running; all of them keep it in process_, whose id is handed to
 * the driver. Window commands go through RunDriver, which runs ui_driver.exe once for each
 * command, and its tab-separated output becomes Lines or a Box. The destructor ends the held
 * process and then everything else still running from the directory.
 */
#include "ProgramUnderTest.h"

#include "tests/support/PipeOutput.h"
#include "tests/support/ProgramDirProbe.h"
#include "program/ProgramFiles.h"
#include "system/FileDigest.h"
#include "system/FileUtils.h"
#include "framework/Text.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {

using testing_support::LocalServer;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::TestProgramDir;
using testing_support::ToolPath;
using testing_support::WriteFileBytes;

const char* const kMainWindow = "澜岳桌面 - 配置程序";
const char* const kBoxCaption = "澜岳桌面";

namespace {

// How one argument is written so that the C runtime's parsing gives it back.
std::string Quoted(const std::string& argument)
{
    // Backslashes are held back until the next character is known, because they are special only
    // before a quote. For example, a\"b becomes "a\\\"b", while the backslash in C:\x stays
    // single.
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    return out + "\"";
}

std::string Unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // In code page 936 the second byte of a character can have the value of a backslash.
        // Copying both bytes together keeps it from being read as an escape, so this test has to
        // come first.
        if (IsDBCSLeadByteEx(936, static_cast<BYTE>(field[i])) && i + 1 < field.size()) {
            out.append(field, i, 2);
            ++i;
        } else if (field[i] == '\\' && i + 1 < field.size()) {
            char e = field[++i];
            out += e == 't' ? '\t' : e == 'r' ? '\r' : e == 'n' ? '\n' : e;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Splits the output into lines and these into fields, so "row\t3\r\n" becomes {"row", "3"}. An
// empty line gives one empty field, and a line end at the very end adds no further line.
std::vector<Line> ParseLines(const std::string& out)
{
    std::vector<Line> lines;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        std::string line = out.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Line fields;
        size_t from = 0;
        for (;;) {
            size_t tab = line.find('\t', from);
            // Each field is unescaped only after the split, so a tab or line end inside a text
            // does not break it into two fields.
            fields.push_back(Unescape(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from)));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        lines.push_back(fields);
        start = end + 1;
    }
    return lines;
}

// The built program, found beside the test programs' folder.
std::string BuiltProgram()
{
    return TestProgramDir() + "..\\配置程序.exe";
}

// The program directory the build lays out, for the shipped pictures.
std::string LaidOutProgramDir()
{
    return TestProgramDir() + "..\\..\\program";
}

// Where the server publishes the update information.
constexpr char kUpdateInfoPath[] = "update/update.ini";

std::string ImagePath(HANDLE process)
{
    char image[MAX_PATH];
    DWORD size = sizeof image;
    // The call sets size to the length without the terminating null. An empty string means that
    // the path could not be read.
    return QueryFullProcessImageNameA(process, 0, image, &size) ? std::string(image, size) : std::string();
}

// The processes whose program lies in `dir` or below it.
std::vector<DWORD> ProcessesRunningFrom(const std::string& dir)
{
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless the structure's size is set.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        // Processes that this one may not open are passed over, so the result covers only those
        // that can be queried.
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        const std::string image = ImagePath(process);
        // A plain prefix comparison, so dir has to end in a backslash; without it, a neighbouring
        // folder whose name merely starts the same would match too.
        if (image.size() > dir.size() && text::EqualsIgnoreCase(image.substr(0, dir.size()), dir))
            ids.push_back(entry.th32ProcessID);
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return ids;
}

} // namespace

std::string FileUrl(const std::string& name)
{
    return "http://files.lanyue-desk.example/files/" + name;
}

// Copies the laid-out program, removes what earlier runs left and puts the freshly built
// executable in. The later copies overwrite files from the first one, so CopyTree has to come
// first. dir must end in a backslash, as names are appended to it directly.
void LayOutProgramDir(const std::string& dir, Runtime runtime)
{
    if (!sys::CopyTree(LaidOutProgramDir(), dir))
        throw std::runtime_error("cannot copy the program directory " + LaidOutProgramDir());
    // What the run command or an earlier run may have left there.
    for (const char* leftover : {"desk.ini", "desk_calls.log", "deskupdate.ini", "update.ini"})
        DeleteFileA((dir + leftover).c_str());
    if (!CopyFileA(BuiltProgram().c_str(), (dir + "配置程序.exe").c_str(), FALSE))
        throw std::runtime_error("cannot copy the program");
    // The laid-out directory ships our desk.dll.
    if (runtime == Runtime::kRecording && !CopyFileA(ToolPath("desk.dll").c_str(), (dir + "desk.dll").c_str(), FALSE))
        throw std::runtime_error("cannot copy the recording desk.dll");
}

// With Contents::kNothing the program directory stays empty and no update information is
// published; otherwise the object is ready for Start. Each failed step throws, so a test does not
// go on with half a directory.
ProgramUnderTest::ProgramUnderTest(const std::string& subDir, Runtime runtime, Contents contents)
    : programDir_(scratch_ / subDir), updateServer_(LocalServer::Kind::kFiles, www_.path())
{
    // The program inherits this environment; a proxy would take the requests for 127.0.0.1.
    testing_support::UnsetProxies();
    if (!CreateDirectoryA((www_ / "update").c_str(), nullptr))
        throw std::runtime_error("cannot create the update server's directory");
    if (contents == Contents::kNothing)
        return;
    LayOutProgramDir(programDir_, runtime);
    // The digests are taken from the files just laid out, so the published information matches the
    // program's own files. It therefore has to follow LayOutProgramDir.
    PublishUpdate(ProductFilesAsTheyAre());
    PointUpdateCheckAt(updateServer_.Url(kUpdateInfoPath));
}

ProgramUnderTest::~ProgramUnderTest()
{
    // The held process goes first, and the search below then finds what else is running from the
    // directory.
    EndProcess();
    // What the program or its updater started from the directory (a restarted program).
    for (DWORD id : ProcessesRunningFrom(programDir_)) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
        if (process) {
            TerminateProcess(process, 1);
            // TerminateProcess returns before the process is gone. The wait gives it time to let
            // go of its files before the members, scratch_ among them, are destroyed.
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
}

void ProgramUnderTest::EndProcess()
{
    // A wait of zero milliseconds only asks whether the process is still running; one that has
    // already ended just has its handles closed.
    if (process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    ReleaseProcess();
}

// Lets go of the process without ending it. Clearing the structure makes a second call harmless
// and marks that no process is held.
void ProgramUnderTest::ReleaseProcess()
{
    if (process_.hProcess)
        CloseHandle(process_.hProcess);
    if (process_.hThread)
        CloseHandle(process_.hThread);
    process_ = {};
}

void ProgramUnderTest::Start(const std::string& arguments)
{
    // Only one process is held at a time, so a second Start ends the first.
    EndProcess();
    const std::string program = programDir_ + "配置程序.exe";
    // The arguments are appended as given; a caller whose argument contains spaces must quote it.
    std::string commandLine = Quoted(program) + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // The command line is passed as a writable buffer, as the parameter requires. The program's
    // working directory is its own directory.
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, programDir_.c_str(),
                        &startup, &process_))
        throw std::runtime_error("cannot start " + program);
}

void ProgramUnderTest::StartUpdater(const std::vector<std::string>& addresses)
{
    EndProcess();
    const std::string updateDir = programDir_ + "update\\";
    const std::string copy = updateDir + "deskUpdate.exe";
    // The result is ignored because the directory may already exist; if it could not be made, the
    // copy below fails and throws.
    CreateDirectoryA(updateDir.c_str(), nullptr);
    if (!CopyFileA((programDir_ + "deskupdate.exe").c_str(), copy.c_str(), FALSE))
        throw std::runtime_error("cannot copy the updater to " + copy);
    // All addresses go in as a single argument, joined with |.
    std::string commandLine = copy + " " + text::JoinText(addresses, '|');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // The updater runs from the update folder, but its working directory is the program directory.
    if (!CreateProcessA(copy.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, programDir_.c_str(),
                        &startup, &process_))
        throw std::runtime_error("cannot start " + copy);
}

// Looks for a running process with exactly this program path and takes it over, trying at least
// once even with a timeout of zero. On success the process held before is let go but left running;
// on failure it stays held.
bool ProgramUnderTest::AttachTo(const std::string& name, DWORD timeoutMs)
{
    const std::string program = programDir_ + name;
    const DWORD start = GetTickCount();
    do {
        for (DWORD id : ProcessesRunningFrom(programDir_)) {
            HANDLE process =
                OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
            if (!process)
                continue;
            if (text::EqualsIgnoreCase(ImagePath(process), program)) {
                // A new process is listed as soon as it exists, but its first thread runs
                // only once CreateProcess has resumed it in the starting process: ending
                // that one now would leave this one suspended for ever, silent and alive.
                ReleaseProcess();
                // The handle now belongs to process_. hThread stays null because only the process
                // was opened, and ReleaseProcess allows for that.
                process_.hProcess = process;
                process_.dwProcessId = id;
                return true;
            }
            CloseHandle(process);
        }
        Sleep(50);
    } while (GetTickCount() - start < timeoutMs);
    return false;
}

// False means that the process is still running or its code could not be read, and exitCode is
// then unchanged. The handle stays open, so ShownWindows can still report the exit code
// afterwards.
bool ProgramUnderTest::WaitForExit(DWORD ms, DWORD& exitCode)
{
    if (WaitForSingleObject(process_.hProcess, ms) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(process_.hProcess, &exitCode) != FALSE;
}

// Runs one driver command against the held process and returns the driver's exit code, or -1 if it
// could not be started. It reports no test failure itself; that is left to the callers.
int ProgramUnderTest::RunDriver(const std::vector<std::string>& arguments, DWORD timeoutMs, std::string& out,
                                std::string& err)
{
    const std::string driver = ToolPath("ui_driver.exe");
    std::string commandLine = Quoted(driver) + " --pid=" + std::to_string(process_.dwProcessId) +
                              " --timeout=" + std::to_string(timeoutMs);
    for (const std::string& argument : arguments)
        commandLine += " " + Quoted(argument);

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    // The driver should inherit the write ends only, so the read ends are taken out of the
    // inheritance.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION driverProcess = {};
    const BOOL started = CreateProcessA(driver.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &driverProcess);
    // The driver has its own copies of the write ends by now, so these are closed whether or not
    // it started.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (!started) {
        CloseHandle(outRead);
        CloseHandle(errRead);
        err = "cannot start " + driver;
        return -1;
    }
    // The pipes are read until the driver ends, not until they close.
    out.clear();
    err.clear();
    // Reading while waiting keeps the pipes from filling up; a driver blocked on a full pipe would
    // never end.
    do {
        testing_support::ReadAvailable(outRead, out);
        testing_support::ReadAvailable(errRead, err);
    } while (WaitForSingleObject(driverProcess.hProcess, 10) == WAIT_TIMEOUT);
    // Picks up what was written between the last reading in the loop and the driver's end.
    testing_support::ReadAvailable(outRead, out);
    testing_support::ReadAvailable(errRead, err);
    DWORD code = 0;
    GetExitCodeProcess(driverProcess.hProcess, &code);
    CloseHandle(driverProcess.hProcess);
    CloseHandle(driverProcess.hThread);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return static_cast<int>(code);
}

// A failed command is recorded as a test failure with the driver's message and the windows shown,
// and gives no lines. Callers that go on with at(0) then throw instead of working with made-up
// values.
std::vector<Line> ProgramUnderTest::Drive(const std::vector<std::string>& arguments, DWORD timeoutMs)
{
    std::string out, err;
    const int code = RunDriver(arguments, timeoutMs, out, err);
    if (code != 0) {
        ADD_FAILURE() << "ui_driver " << arguments.at(0) << " failed (" << code << "): " << err
                      << "the program shows:\n" << ShownWindows();
        return {};
    }
    return ParseLines(out);
}

// Describes the program's state for failure messages. It calls RunDriver and not Drive, because
// Drive calls this function on failure and the two could go round without end.
std::string ProgramUnderTest::ShownWindows()
{
    DWORD exitCode = 0;
    if (process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process_.hProcess, &exitCode))
        return "nothing: it ended with exit code " + std::to_string(exitCode) + "\n";
    std::string windows, box, err;
    RunDriver({"windows"}, 1000, windows, err);
    // With a timeout of one millisecond this reports only a box that is already open.
    RunDriver({"wait-box", "*"}, 1, box, err);
    return windows + box;
}

// For commands that are meant to fail: the exit code is returned and no test failure is recorded.
int ProgramUnderTest::DriveExpectingFailure(const std::vector<std::string>& arguments, DWORD timeoutMs)
{
    std::string out, err;
    return RunDriver(arguments, timeoutMs, out, err);
}

Box ProgramUnderTest::WaitBox(const std::string& caption, DWORD timeoutMs)
{
    // A box that opens after its thread was busy for a while (a download waiting for its
    // timeout) counts as a hung window's, whose texts cannot be read, until its message
    // loop has run: the driver then fails at once, and is asked again.
    const DWORD start = GetTickCount();
    std::string out, err;
    int code = RunDriver({"wait-box", caption}, timeoutMs, out, err);
    // Each retry gets only the time that is left: with a timeout of 10000 and a failure after 300
    // ms, the next attempt is given 9700. The loop runs only while elapsed is below the timeout,
    // so the subtraction cannot wrap.
    for (DWORD elapsed; code != 0 && (elapsed = GetTickCount() - start) < timeoutMs;) {
        Sleep(100);
        code = RunDriver({"wait-box", caption}, timeoutMs - elapsed, out, err);
    }
    if (code != 0) {
        ADD_FAILURE() << "ui_driver wait-box failed (" << code << "): " << err << "the program shows:\n"
                      << ShownWindows();
        return {};
    }
    const std::vector<Line> lines = ParseLines(out);
    // A box is one line of six fields; the first is not used, and the other five fill the Box by
    // position, so they depend on the order of its members.
    if (lines.size() != 1 || lines[0].size() != 6) {
        ADD_FAILURE() << "the box \"" << caption << "\" was reported in an unknown form";
        return {};
    }
    return {lines[0][1], lines[0][2], lines[0][3], lines[0][4], lines[0][5]};
}

// Returns the box as it was before the answer, so its text and owner can be checked after it has
// closed. If no box came, the handle is empty and nothing is answered.
Box ProgramUnderTest::AnswerBox(const std::string& caption, const std::string& answer, DWORD timeoutMs)
{
    const Box box = WaitBox(caption, timeoutMs);
    if (!box.handle.empty())
        Drive({"answer-box", box.handle, answer});
    return box;
}

void ProgramUnderTest::PublishUpdate(const std::vector<PublishedFile>& files)
{
    std::string info;
    // One section for each file, named after it, with its digest and address. The file is written
    // anew each time, so a later call replaces what was published before.
    for (const PublishedFile& file : files)
        info += "[" + file.name + "]\r\nMD5=" + file.md5 + "\r\nURL=" + file.url + "\r\n";
    WriteFileBytes(www_ / kUpdateInfoPath, info);
}

void ProgramUnderTest::ServeFile(const std::string& name, const std::string& bytes)
{
    WriteFileBytes(www_ / name, bytes);
}

std::vector<PublishedFile> ProgramUnderTest::ProductFilesAsTheyAre() const
{
    std::vector<PublishedFile> files;
    for (const std::string& name : program::ProductFiles()) {
        std::string md5;
        // A product file whose digest cannot be computed is left out of the list without an error.
        if (sys::FileMd5(programDir_ + name, md5))
            files.push_back({name, md5, FileUrl(name)});
    }
    return files;
}

void ProgramUnderTest::PointUpdateCheckAt(const std::string& address)
{
    // Replaces the whole of deskupdate.ini, so settings written there earlier are lost.
    WriteFileBytes(programDir_ + "deskupdate.ini", "[Config]\r\nUpdateModel=0\r\nUpdateUrl=" + address + "\r\n");
}

std::string ProgramUnderTest::DeskIniBytes() const
{
    return testing_support::BytesOrEmpty(DeskIniPath());
}

std::string ProgramUnderTest::IniValue(const std::string& section, const std::string& key) const
{
    return testing_support::PlatformIniValue(DeskIniPath(), section, key);
}

std::vector<std::string> ProgramUnderTest::SectionNames() const
{
    return testing_support::PlatformSectionNames(DeskIniPath());
}

std::string ProgramUnderTest::RuntimeCalls() const
{
    return testing_support::RecordedRuntimeCalls(programDir_);
}

bool AnySectionEndsWith(const std::vector<std::string>& names, const std::string& suffix)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        // The name must be longer than the suffix, which also keeps the start position from going
        // below zero: for "x_ABC" and "_ABC" the comparison starts at 5 - 4 = 1. Letter case
        // counts.
        return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

// Uses expectations rather than assertions, so one run reports every part of the box that differs.
void ExpectBox(const Box& box, const std::string& text, const std::string& owner, const std::string& icon,
               const std::string& buttons)
{
    EXPECT_EQ(text, box.text);
    EXPECT_EQ(owner, box.owner);
    EXPECT_EQ(icon, box.icon);
    EXPECT_EQ(buttons, box.buttons);
}

} // namespace e2e
