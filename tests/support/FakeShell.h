#pragma once
// A test shell (tools/fake_shell) running as a process of its own: the list view of its
// desktop icons behind the window chain of a 32-bit ("Progman") or a 64-bit ("WorkerW")
// shell. The object starts it, waits until its icons stand where they were asked to, and
// ends it.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/Scratch.h"

namespace testing_support {

struct ShellIcon {
    std::string caption;
    int x, y;
};

// One icon as the shell itself reads it from its list view.
struct ShellIconReport {
    std::string caption;
    int x, y;             // the item's position
    int iconLeft, iconTop; // the icon rectangle's top left corner
};

class FakeShell {
public:
    enum class Bits { k32, k64 };
    FakeShell(Bits bits, const std::vector<ShellIcon>& icons);
    ~FakeShell();
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    // The icons, in item order, as the shell reports them now.
    std::vector<ShellIconReport> Icons() const;
    // The background colour of the icons' labels (CLR_NONE: transparent).
    COLORREF LabelBackground() const;
    // Moves one icon; the report is up to date when this returns.
    void Move(int item, int x, int y);

private:
    ScratchDir work_;
    std::string report_;
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

} // namespace testing_support
