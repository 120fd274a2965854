#pragma once
// One partition's records and the seams of desk.exe's steps, for the steps' tests: the
// fakes answer what the test sets, the log goes to a scratch file.
#include <string>
#include <vector>

#include "runtime/deskexe/Steps.h"
#include "tests/support/Scratch.h"

namespace client_test {

class StepFixture {
public:
    StepFixture();

    storage::GlobalSettings global;
    storage::SharedLists lists;
    storage::DesktopConfig partition; // every switch off
    client::ClientSeams seams;        // no addresses, the display modes below, a 32-bit shell
    std::vector<std::string> modes = {"1024-768-32-60", "800-600-32-60"};
    std::string currentMode = "1024-768-32-60";
    std::vector<std::string> switched; // the modes the seam was asked to switch to
    std::string deskExePath = "C:\\网吧\\澜岳桌面\\desk.exe";
    std::string startArguments = "/config \"\\\\服务器\\桌面\\desk.ini\"";

    testing_support::ScratchDir dir;  // the program directory: desk.ini's
    std::string logFile;
    client::RunLog log;

    client::StepContext Context(bool dryRun);
    // The log's lines so far, without their times.
    std::vector<std::string> LogLines();
};

} // namespace client_test
