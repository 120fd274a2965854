#pragma once
// The real 配置程序.exe in a program directory of its own (the built program, a desk.dll and
// the shipped pictures, in a scratch directory), started as its own process and driven
// from outside by tools\ui_driver.exe. Its start-up update check asks a local HTTP server
// of its own.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/LocalServer.h"
#include "tests/support/Scratch.h"

namespace e2e {

using Line = std::vector<std::string>; // the tab-separated fields of one output line

// A message box of the program as the driver reports it.
struct Box {
    std::string handle, owner, icon, buttons, text;
};

// How the update information lists one product file.
struct PublishedFile {
    std::string name;
    std::string md5;
    std::string url;
};

// The address the update information gives for a product file.
std::string FileUrl(const std::string& name);

// Which desk.dll the program directory holds.
enum class Runtime {
    kRecording, // the stand-in that records each call (RuntimeCalls)
    kOurs,      // the desktop runtime the program ships
};

// Copies the program directory the build laid out into `dir`, as a café's machine holds it:
// the program, desk.dll, the updater and the shipped pictures.
void LayOutProgramDir(const std::string& dir, Runtime runtime);

class ProgramUnderTest {
public:
    enum class Contents {
        kBuilt,   // the program directory the build laid out
        kNothing, // no program directory yet: a test installs one there
    };
    // The program directory is `subDir` (ending with a backslash) of a scratch directory.
    // With kBuilt the update server publishes the real digests of the product files found
    // there, and deskupdate.ini points at it, so that the check finds nothing to renew.
    explicit ProgramUnderTest(const std::string& subDir = "", Runtime runtime = Runtime::kRecording,
                              Contents contents = Contents::kBuilt);
    // A program still running is ended, and so is any other started from its directory.
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Starts the program in its directory with `arguments` after its own path. A program
    // started before must have ended.
    void Start(const std::string& arguments = "");
    // Starts the program directory's updater as the program does: its copy in update\,
    // with the addresses joined by "|" after the copy's path.
    void StartUpdater(const std::vector<std::string>& addresses);
    // Makes the program `name` (relative to the directory) that runs from there the process
    // under test: the program the updater started, or the updater the program started.
    // The process under test until then is let go, not ended: it may still be inside the
    // call that starts `name`. False when none runs within `timeoutMs`.
    bool AttachTo(const std::string& name, DWORD timeoutMs);
    // True with the exit code when the process ended within `ms`.
    bool WaitForExit(DWORD ms, DWORD& exitCode);
    // Ends the process under test at once, as the task manager or a power cut would.
    void Kill() { EndProcess(); }

    // Runs one ui_driver command restricted to this program's windows. A failed command
    // fails the test (with the driver's message) and gives no lines.
    std::vector<Line> Drive(const std::vector<std::string>& arguments, DWORD timeoutMs = 10000);
    // The same for a command that is expected to fail: its exit code.
    int DriveExpectingFailure(const std::vector<std::string>& arguments, DWORD timeoutMs = 1000);
    // Waits for the program's box with this caption and reports it; AnswerBox then presses
    // `answer` ("ok", "yes", ...). A box that does not come fails the test and gives {}.
    Box WaitBox(const std::string& caption, DWORD timeoutMs = 10000);
    Box AnswerBox(const std::string& caption, const std::string& answer, DWORD timeoutMs = 10000);

    // The update information the server publishes from now on.
    void PublishUpdate(const std::vector<PublishedFile>& files);
    // The product files in the program directory, in product order, with their real
    // digests; missing files are left out.
    std::vector<PublishedFile> ProductFilesAsTheyAre() const;
    // Points the update check at another address, e.g. one where nothing answers.
    void PointUpdateCheckAt(const std::string& address);
    // The update server's address of `path`, which may name one of its bad answers
    // (support/LocalServer.h), and another file for it to serve.
    std::string UpdateServerUrl(const std::string& path) const { return updateServer_.Url(path); }
    void ServeFile(const std::string& name, const std::string& bytes);

    const std::string& Dir() const { return programDir_; }
    std::string DeskIniPath() const { return programDir_ + "desk.ini"; }
    std::string DeskIniBytes() const;
    // A value as the platform reads it from desk.ini; "<missing>" when absent.
    std::string IniValue(const std::string& section, const std::string& key) const;
    std::vector<std::string> SectionNames() const;
    // Everything the recording desk.dll was called with.
    std::string RuntimeCalls() const;

private:
    int RunDriver(const std::vector<std::string>& arguments, DWORD timeoutMs, std::string& out, std::string& err);
    // The program's visible windows and a message box's text, for failure messages.
    std::string ShownWindows();
    void EndProcess();
    void ReleaseProcess();

    testing_support::ScratchDir scratch_;
    std::string programDir_;
    testing_support::ScratchDir www_;
    testing_support::LocalServer updateServer_;
    PROCESS_INFORMATION process_ = {};
};

// The main window's caption, and the program's message boxes'.
extern const char* const kMainWindow;
extern const char* const kBoxCaption;

bool AnySectionEndsWith(const std::vector<std::string>& names, const std::string& suffix);

// Checks everything a message box showed: its text, owner handle, icon and buttons.
void ExpectBox(const Box& box, const std::string& text, const std::string& owner, const std::string& icon,
               const std::string& buttons);

} // namespace e2e
