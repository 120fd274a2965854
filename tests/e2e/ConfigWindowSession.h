#pragma once
// The real program started on a desk.ini with two partitions (默认区域 and 游戏区, the
// switch on), for the tests that drive its configuration window: opening it on 游戏区
// with its pages, closing it, and desk.ini's values to compare before and after.
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// The configuration window's caption for 游戏区.
extern const char* const kGameConfigWindow;

// desk.ini as "[section]key" -> value.
std::map<std::string, std::string> IniValues(const std::string& bytes);

class ConfigWindowSession : public testing::Test {
protected:
    explicit ConfigWindowSession(Runtime runtime = Runtime::kRecording) : program_("", runtime) {}
    void SetUp() override;
    // Closes the main window and waits for the program to end.
    void TearDown() override;

    // Runs before the program starts, for what the test must prepare first.
    virtual void BeforeStart() {}

    // "配置分区" on 游戏区; the window's handle, and its pages in tab order in `pages`. Empty
    // when it did not open.
    std::string OpenConfigWindow(std::vector<std::string>& pages);
    // Closes the configuration window and waits for the main window.
    void CloseConfigWindow(const std::string& window);

    ProgramUnderTest program_;
    std::string main_;
};

} // namespace e2e
