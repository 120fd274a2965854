#pragma once
// The real 配置程序.exe in a program directory of its own (the built program, the
// recording desk.dll and the shipped pictures, in a scratch directory), started as its own
// process and driven from outside by tools\ui_driver.exe.
#include <windows.h>

#include <string>
#include <vector>

#include "support/Scratch.h"

namespace e2e {

using Line = std::vector<std::string>; // the tab-separated fields of one output line

class ProgramUnderTest {
public:
    ProgramUnderTest();
    // A program still running is ended.
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Starts the program in its directory with `arguments` after its own path.
    void Start(const std::string& arguments = "");
    // True with the exit code when the process ended within `ms`.
    bool WaitForExit(DWORD ms, DWORD& exitCode);

    // Runs one ui_driver command restricted to this program's windows. A failed command
    // fails the test (with the driver's message) and gives no lines.
    std::vector<Line> Drive(const std::vector<std::string>& arguments, DWORD timeoutMs = 10000);
    // The same for a command that is expected to fail: its exit code.
    int DriveExpectingFailure(const std::vector<std::string>& arguments, DWORD timeoutMs = 1000);

    const std::string& Dir() const { return dir_.path(); }
    std::string DeskIniPath() const { return dir_ / "desk.ini"; }
    std::string DeskIniBytes() const;
    // A value as the platform reads it from desk.ini; "<missing>" when absent.
    std::string IniValue(const std::string& section, const std::string& key) const;
    std::vector<std::string> SectionNames() const;
    // Everything the recording desk.dll was called with.
    std::string RuntimeCalls() const;

private:
    int RunDriver(const std::vector<std::string>& arguments, DWORD timeoutMs, std::string& out, std::string& err);

    testing_support::ScratchDir dir_;
    PROCESS_INFORMATION process_ = {};
};

// The main window's caption, and the program's message boxes'.
extern const char* const kMainWindow;
extern const char* const kBoxCaption;

bool AnySectionEndsWith(const std::vector<std::string>& names, const std::string& suffix);

} // namespace e2e
