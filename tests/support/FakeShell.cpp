/*
 * Starts the shell as a separate process and talks to it in two ways: window messages ask it to
 * act, and a report file in the scratch directory carries its state back. The constructor learns
 * the shell's window handle from the first report, and later calls send to that handle. Readers
 * request a fresh report before they open the file.
 */
#include "tests/support/FakeShell.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/Text.h"

namespace testing_support {

namespace {

constexpr UINT kMoveIcon = WM_APP + 1;
constexpr UINT kReport = WM_APP + 2;

// Has the shell write its report as its list view stands now.
void Refresh(HWND window)
{
    DWORD_PTR result = 0;
    // The send returns once the shell has handled the message, so the file can be read straight
    // after. Any answer but 1 counts as failure.
    if (!SendMessageTimeoutA(window, kReport, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) || result != 1)
        throw std::runtime_error("the test shell did not report its icons");
}

// Captions go on the command line as one quoted argument each; the tests use none with
// quotes or backslashes.
std::string CommandLine(const std::string& exe, const std::string& report, const std::vector<ShellIcon>& icons)
{
    std::string line = "\"" + exe + "\" \"" + report + "\"";
    for (const ShellIcon& icon : icons)
        line += text::Format(" %d %d \"%s\"", icon.x, icon.y, icon.caption.c_str());
    return line;
}

} // namespace

FakeShell::FakeShell(Bits bits, const std::vector<ShellIcon>& icons) : report_(work_ / "icons.txt")
{
    std::string exe = ToolPath(bits == Bits::k64 ? "fake_shell64.exe" : "fake_shell32.exe");
    std::string line = CommandLine(exe, report_, icons);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
        throw std::runtime_error("cannot start " + exe);
    for (int i = 0; i < 1000 && !PathExists(report_); ++i) {
        // Waiting on the process doubles as the 10 ms pause: 1000 rounds give about 10 seconds,
        // and a shell that exits early ends the wait at once.
        if (WaitForSingleObject(process_.hProcess, 10) == WAIT_OBJECT_0)
            break;
    }
    if (!PathExists(report_))
        throw std::runtime_error("the test shell did not place its icons");
    // The report starts with the window handle in decimal; strtoull stops at the first character
    // that is not a digit.
    window_ = reinterpret_cast<HWND>(
        static_cast<UINT_PTR>(std::strtoull(ReadFileBytes(report_).c_str(), nullptr, 10)));
}

FakeShell::~FakeShell()
{
    PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::vector<ShellIconReport> FakeShell::Icons() const
{
    Refresh(window_);
    std::vector<ShellIconReport> icons;
    std::vector<std::string> lines = text::SplitText(ReadFileBytes(report_), '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        // The last character is dropped without a look at it, so a line needs one more character
        // after its fifth field, or that number loses a digit.
        std::vector<std::string> fields = text::SplitText(lines[i].substr(0, lines[i].size() - 1), '\t');
        if (fields.size() != 5)
            throw std::runtime_error("bad line in the test shell's report: " + lines[i]);
        icons.push_back({fields[0], atoi(fields[1].c_str()), atoi(fields[2].c_str()), atoi(fields[3].c_str()),
                         atoi(fields[4].c_str())});
    }
    return icons;
}

COLORREF FakeShell::LabelBackground() const
{
    Refresh(window_);
    std::vector<std::string> lines = text::SplitText(ReadFileBytes(report_), '\n');
    std::vector<std::string> header = text::SplitText(lines.at(0), '\t');
    if (header.size() != 2)
        throw std::runtime_error("bad first line in the test shell's report: " + lines[0]);
    return static_cast<COLORREF>(std::strtoul(header[1].c_str(), nullptr, 10));
}

void FakeShell::Move(int item, int x, int y)
{
    DWORD_PTR result = 0;
    // The coordinates travel as the two 16-bit halves of the LPARAM, so each must fit in 16 bits.
    if (!SendMessageTimeoutA(window_, kMoveIcon, item, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 5000, &result) ||
        result != 1)
        throw std::runtime_error("the test shell did not move its icon");
}

} // namespace testing_support
