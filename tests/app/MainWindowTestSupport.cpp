#include "MainWindowTestSupport.h"

#include "tests/support/ModalSteps.h"
#include "tests/support/ProgramDirProbe.h"
#include "program/ProgramFiles.h"
#include "app/ShellOpen.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>

#include <memory>
#include <utility>

namespace main_window_tests {

using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ToolPath;
using testing_support::WriteFileBytes;

std::string MainWindow::Text(int id) const
{
    return fw::WindowText(Item(id));
}

void MainWindow::SetText(int id, const std::string& text) const
{
    SetWindowTextA(Item(id), text.c_str());
}

std::vector<Row> MainWindow::Rows() const
{
    HWND list = Item(IDC_MAIN_PARTITIONS);
    std::vector<Row> rows;
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < count; ++r) {
        Row row;
        for (int c = 0; c < 5; ++c) {
            char text[1024] = "";
            LVITEMA item = {};
            item.iSubItem = c;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(list, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
            row.push_back(text);
        }
        rows.push_back(row);
    }
    return rows;
}

bool MainWindow::AutoPartitionChecked() const
{
    return SendMessageA(Item(IDC_MAIN_AUTO_PARTITION), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainWindow::Click(int id) const
{
    SendMessageA(Item(id), BM_CLICK, 0, 0);
}

void MainWindow::Command(int id) const
{
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void MainWindow::SelectRow(int row) const
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(Item(IDC_MAIN_PARTITIONS), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

POINT MainWindow::RowPoint(int row) const
{
    RECT bounds = {LVIR_BOUNDS, 0, 0, 0};
    SendMessageA(Item(IDC_MAIN_PARTITIONS), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

POINT MainWindow::BelowRows() const
{
    HWND list = Item(IDC_MAIN_PARTITIONS);
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    RECT last = {LVIR_BOUNDS, 0, 0, 0};
    SendMessageA(list, LVM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
    RECT client;
    GetClientRect(list, &client);
    POINT below = {60, last.bottom + (last.bottom - last.top) * 2};
    EXPECT_LT(below.y, client.bottom) << "the list has no room below its rows";
    return below;
}

void MainWindowTest::SetUp()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    program::SetProgramDirForTesting(dir_.path());
    ASSERT_FALSE(PathExists(testing_support::TestProgramDir() + "desk.dll"));
    ASSERT_TRUE(CopyFileA(ToolPath("desk.dll").c_str(), (dir_ / "desk.dll").c_str(), FALSE));
    ASSERT_TRUE(SetDllDirectoryA(dir_.path().c_str()));
    fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& request) {
        boxes_.push_back(request);
        if (!answers_.empty()) {
            int answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        return (request.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    });
    app::SetShellOpenScript([this](const std::string& address) { opened_.push_back(address); });
}

void MainWindowTest::TearDown()
{
    fw::SetDialogOpenedHook({});
    fw::SetMessageBoxScript({});
    app::SetShellOpenScript({});
    SetDllDirectoryA(nullptr);
    program::SetProgramDirForTesting("");
}

void MainWindowTest::RunMainWindow(const std::vector<Step>& steps)
{
    app::CTest2Dlg dialog(beforeShowing_);
    MainWindow window = {nullptr};
    size_t next = 0;
    // Runs one step; false once the window has been told to close.
    std::function<bool()> step = [&] {
        if (next < steps.size())
            steps[next++](window);
        if (next < steps.size())
            return true;
        EndDialog(window.hwnd, IDCANCEL);
        return false;
    };
    std::unique_ptr<testing_support::ModalSteps> running;
    fw::SetDialogOpenedHook([&](fw::CDialog& opened) {
        if (&opened == &dialog) {
            window.hwnd = mainWindow_ = opened.m_hWnd;
            running = std::make_unique<testing_support::ModalSteps>(step);
            return;
        }
        otherDialogs_.push_back(opened.TemplateId());
        if (onOtherDialog_)
            onOtherDialog_(opened);
    });
    const INT_PTR result = dialog.DoModal(nullptr);
    fw::SetDialogOpenedHook({});
    running.reset();
    PumpMessages();
    EXPECT_EQ(IDCANCEL, result) << "the main window did not open or ended on its own";
    EXPECT_EQ(steps.size(), next) << "not every step ran";
}

void MainWindowTest::WriteDeskIni(const std::string& bytes) const
{
    WriteFileBytes(DeskIniPath(), bytes);
}

std::string MainWindowTest::DeskIniBytes() const
{
    return testing_support::BytesOrEmpty(DeskIniPath());
}

std::string MainWindowTest::IniValue(const std::string& section, const std::string& key) const
{
    return testing_support::PlatformIniValue(DeskIniPath(), section, key);
}

std::vector<std::string> MainWindowTest::SectionNames() const
{
    return testing_support::PlatformSectionNames(DeskIniPath());
}

std::string MainWindowTest::RuntimeCalls() const
{
    return testing_support::RecordedRuntimeCalls(dir_.path());
}

void ExpectBox(const fw::MessageBoxRequest& box, HWND owner, const std::string& text, UINT type)
{
    EXPECT_EQ(text, box.text);
    EXPECT_EQ("澜岳桌面", box.caption);
    EXPECT_EQ(type, box.type);
    EXPECT_EQ(owner, box.owner);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace main_window_tests
