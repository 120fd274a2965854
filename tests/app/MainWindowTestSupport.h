#pragma once
// The real main window, opened modally in-process on a desk.ini in a scratch program
// directory. Its message boxes and shell opens are answered by the test, desk.dll is the
// recording stand-in, and a test's steps run inside the window's own modal loop.
#include "app/Test2Dlg.h"
#include "framework/MessageBox.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Scratch.h"

namespace main_window_tests {

using Row = std::vector<std::string>; // the five columns of a list row

// Handles on the open main window, for a test's steps.
struct MainWindow {
    HWND hwnd;

    HWND Item(int id) const { return GetDlgItem(hwnd, id); }
    std::string Text(int id) const;
    void SetText(int id, const std::string& text) const;
    std::vector<Row> Rows() const;
    bool AutoPartitionChecked() const;
    // A click of a button, handled before this returns.
    void Click(int id) const;
    // A menu command, as the menus send it.
    void Command(int id) const;
    // Selects a row as a click on it does; the list tells the window.
    void SelectRow(int row) const;
    // The middle of a row, or a point below the last row, in the list's client coordinates.
    POINT RowPoint(int row) const;
    POINT BelowRows() const;
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the main window and runs the steps in its modal loop once it shows, one per
    // turn of the loop, so that what a step posts is handled before the next one; the
    // window closes after the last.
    using Step = std::function<void(MainWindow&)>;
    void RunMainWindow(const std::vector<Step>& steps);
    void RunMainWindow(const Step& step) { RunMainWindow(std::vector<Step>{step}); }

    std::string DeskIniPath() const { return dir_ / "desk.ini"; }
    void WriteDeskIni(const std::string& bytes) const;
    std::string DeskIniBytes() const;
    // A value of desk.ini as the platform reads it; "<missing>" when absent.
    std::string IniValue(const std::string& section, const std::string& key) const;
    std::vector<std::string> SectionNames() const;
    // Everything the recording desk.dll was called with.
    std::string RuntimeCalls() const;

    // The answers of the coming message boxes, in order; a box without one gets IDNO when
    // it asks a question and IDOK otherwise.
    std::deque<int> answers_;
    std::vector<fw::MessageBoxRequest> boxes_;
    std::vector<std::string> opened_; // addresses given to the shell
    // What start-up does before the window shows (the update check's answer); none unless
    // a test sets it.
    app::BeforeShowing beforeShowing_;
    // Runs for every dialog other than the main window that opens (the partition editor).
    std::function<void(fw::CDialog&)> onOtherDialog_;
    std::vector<UINT> otherDialogs_; // template ids of those dialogs
    HWND mainWindow_ = nullptr;

    testing_support::ScratchDir dir_;
};

// Checks one message box of the main window.
void ExpectBox(const fw::MessageBoxRequest& box, HWND owner, const std::string& text, UINT type);

// Dispatches what is waiting in this thread's queue.
void PumpMessages();

} // namespace main_window_tests
