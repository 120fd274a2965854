// The main window's partition list and the commands of its context menu.
#include "app/Test2Dlg.h"

#include "app/ArearDlg.h"
#include "program/SaveFailure.h"
#include "editor/ArearCfgDlg.h"
#include "framework/Text.h"
#include "resources/ResourceIds.h"
#include "runtime/TestRunOutcome.h"
#include "storage/DeskIni.h"

#include <commctrl.h>

namespace app {

namespace {
const char kSwitchOff[] = "请先开启分区功能!";
const char kLastPartition[] = "亲，就剩下一个分区配置了，还是保留着吧~";
const char kAskDelete[] = "确定要将该分区删除吗？";
const char kAskApply[] = "立即应用[%s]的相关配置到本机上？\r\n亲，仅测试有效！";
} // namespace

void CTest2Dlg::OnListRightClick(NMHDR& header)
{
    POINT cursor;
    GetCursorPos(&cursor);
    ShowPartitionMenu(cursor, reinterpret_cast<NMITEMACTIVATE&>(header).iItem >= 0);
}

void CTest2Dlg::ShowPartitionMenu(POINT screen, bool onRow)
{
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_PARTITION_MENU));
    if (!menu)
        return;
    HMENU popup = GetSubMenu(menu, 0);
    if (!onRow)
        EnableMenuItem(popup, IDM_PARTITION_DELETE, MF_BYCOMMAND | MF_GRAYED);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
    DestroyMenu(menu);
}

void CTest2Dlg::OnListDoubleClick(NMHDR& header)
{
    ActivateRow(reinterpret_cast<NMITEMACTIVATE&>(header).iItem);
}

void CTest2Dlg::ActivateRow(int row)
{
    if (!m_settings.table.autoPartition) {
        Ask(kSwitchOff, MB_OK | MB_ICONERROR);
        return;
    }
    // A click below the rows names no row.
    if (row >= 0 && row < static_cast<int>(m_settings.table.partitions.size()))
        Configure(row);
}

void CTest2Dlg::OnConfigurePartition()
{
    if (CurrentIsPartition())
        Configure(SelectedRow());
}

void CTest2Dlg::Configure(int index)
{
    ShowWindow(m_hWnd, SW_HIDE);
    editor::CArearCfgDlg::Open(&m_settings, storage::TheSharedLists(), index, m_hWnd);
    ShowWindow(m_hWnd, SW_SHOW);
}

void CTest2Dlg::OnAddPartition()
{
    if (!m_settings.table.autoPartition) {
        Ask(kSwitchOff, MB_OK | MB_ICONERROR);
        return;
    }
    // The editor has saved the partition and said so; only the reload's write is left.
    CArearDlg editor(m_settings, CArearDlg::kAdd, -1);
    if (editor.DoModal(m_hWnd) == IDOK && !Reload())
        program::ReportSaveFailure(m_hWnd);
}

void CTest2Dlg::OnModifyPartition()
{
    if (!m_settings.table.autoPartition) {
        Ask(kSwitchOff, MB_OK | MB_ICONERROR);
        return;
    }
    if (!CurrentIsPartition())
        return;
    CArearDlg editor(m_settings, CArearDlg::kModify, SelectedRow());
    if (editor.DoModal(m_hWnd) != IDOK)
        return;
    // The editor wrote the sections under the new name; the old name's go with the rewrite.
    RewriteAndReload();
}

void CTest2Dlg::OnDeletePartition()
{
    auto& partitions = m_settings.table.partitions;
    if (partitions.size() <= 1) {
        Ask(kLastPartition, MB_OK | MB_ICONERROR);
        return;
    }
    if (!CurrentIsPartition())
        return;
    const int row = SelectedRow();
    if (Ask(kAskDelete, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
        return;
    partitions.erase(partitions.begin() + row);
    RewriteAndReload();
}

void CTest2Dlg::OnApplyPartition()
{
    if (!CurrentIsPartition())
        return;
    const std::string name = CurrentPartition().name;
    if (Ask(text::Format(kAskApply, name.c_str()), MB_YESNO | MB_ICONQUESTION) == IDYES)
        runtime::StartSaidRun(m_hWnd, name);
}

void CTest2Dlg::RewriteAndReload()
{
    const bool rewritten = storage::TheDeskIni().saveAll(m_settings, storage::TheSharedLists(), "", -1);
    // A partition whose deletion was not saved comes back with the file.
    const bool reloaded = Reload();
    if (!rewritten || !reloaded)
        program::ReportSaveFailure(m_hWnd);
}

} // namespace app
