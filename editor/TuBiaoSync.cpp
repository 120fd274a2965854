// The sync directory commands of the icons page: 新建, 重建 and 删除 beside the sync
// directory list.
#include "editor/TuBiaoDlg.h"

#include "editor/pagekit/DlgCaption.h"
#include "framework/ComboBox.h"
#include "icons/ProposedName.h"
#include "icons/SyncDirectories.h"
#include "system/FileNames.h"

namespace icons {

namespace {

const char kUnusableName[] =
    "同步目录名称不能包含 \\ / : * ? \" < > | 或换行,不能以空格或点结尾,也不能是 . 或 .. 或 CON、NUL、COM1 等"
    "系统保留的名称,换个试试吧~";
const char kCreated[] = "新建桌面同步目录成功！";
const char kCreateFailed[] = "新建桌面同步目录失败！";
const char kAskRebuild[] = "您的桌面图标都清理好了吗？\r\n特别说明：桌面不需要的图标请先清理掉！\r\n否则将有可能同步到其他客户机上去";
const char kRebuilt[] = "重置桌面同步目录操作成功！";
const char kRebuildFailed[] = "重置桌面同步目录操作失败！";
const char kAskDelete[] = "确定要删除该桌面同步目录吗？";
const char kDeleted[] = "删除桌面同步目录操作成功！";
const char kDeleteFailed[] = "删除桌面同步目录操作失败！";

} // namespace

bool CTuBiaoDlg::RefuseUnusableName(const std::string& name) const
{
    if (sys::IsPlainName(name))
        return false;
    Say(kUnusableName, MB_ICONERROR);
    return true;
}

void CTuBiaoDlg::OnNewSyncDirectory()
{
    std::string name = ProposeName(m_partitionName, fw::ComboBox(m_hWnd, IDC_ICONS_SYNC_DIRECTORY).Items());
    const auto refuse = [this](const std::string& typed) {
        return RefuseUnusableName(typed) || RefuseTakenName(typed, IDC_ICONS_SYNC_DIRECTORY);
    };
    if (editor::AskForName(m_hWnd, editor::kNewSyncDirectoryName, name, refuse) != IDOK)
        return;
    if (!AddSyncDirectory(name, *m_syncDirectories)) {
        Say(kCreateFailed, MB_ICONERROR);
        return;
    }
    Load();
    Say(kCreated, MB_ICONWARNING);
    SwitchOn(IDC_ICONS_SYNC);
}

void CTuBiaoDlg::OnRebuildSyncDirectory()
{
    if (fw::ComboBox(m_hWnd, IDC_ICONS_SYNC_DIRECTORY).Selection() < 0)
        return;
    const std::string name = SelectedSyncDirectory();
    if (RefuseUnusableName(name) || Ask(kAskRebuild) != IDYES)
        return;
    if (FillSyncDirectory(name))
        Say(kRebuilt, MB_ICONWARNING);
    else
        Say(kRebuildFailed, MB_ICONERROR);
}

void CTuBiaoDlg::OnDeleteSyncDirectory()
{
    if (Ask(kAskDelete) != IDYES || fw::ComboBox(m_hWnd, IDC_ICONS_SYNC_DIRECTORY).Selection() < 0)
        return;
    const std::string name = SelectedSyncDirectory();
    if (RefuseUnusableName(name))
        return;
    if (!RemoveSyncDirectory(name, *m_syncDirectories)) {
        Say(kDeleteFailed, MB_ICONERROR);
        return;
    }
    Load();
    Say(kDeleted, MB_ICONWARNING);
}

} // namespace icons
