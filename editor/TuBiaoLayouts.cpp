// The coordinate index commands of the icons page: 新建, 重建 and 删除 beside the layout
// list. A new or rebuilt index holds the icons as they now stand on this PC's desktop.
#include "editor/TuBiaoDlg.h"

#include "editor/pagekit/DlgCaption.h"
#include "editor/pagekit/PageMessages.h"
#include "framework/ComboBox.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "program/Caption.h"
#include "icons/DesktopCapture.h"
#include "icons/ProposedName.h"
#include "system/SystemInfo.h"

namespace icons {

namespace {

const char kAskRebuild[] = "您的桌面图标位置都放好了吗?";
const char kCreated[] = "新建坐标索引操作成功！共记录了%d个图标的位置。";
const char kRebuilt[] = "重建坐标索引操作成功！共记录了%d个图标的位置。";
const char kNoIcons[] = "没有在桌面上找到图标，坐标索引中没有记录任何图标的位置！";
const char kAskDelete[] = "确定要删除坐标索引“%s”吗？";
const char kLastLayout[] = "亲，只剩下一个模版了，还是保留着吧！";
const char kDeleted[] = "删除坐标索引操作成功！";
const char kDeleteFailed[] = "删除坐标索引操作失败！";

// The icons of this PC's desktop, by the capture that fits its shell.
void Capture(storage::IconLayoutIndex& layout)
{
    CaptureDesktopIcons(layout.positions, sys::IsWow64());
}

int CountOf(const storage::IconLayoutIndex& layout)
{
    return static_cast<int>(layout.positions.size());
}

} // namespace

// How many icons the index holds; none is a warning, for a layout without icons places
// nothing on the clients.
void CTuBiaoDlg::SayRecorded(const char* done, int count) const
{
    if (count == 0)
        Say(kNoIcons, MB_ICONWARNING);
    else
        Say(text::Format(done, count).c_str(), MB_ICONINFORMATION);
}

namespace {

} // namespace

void CTuBiaoDlg::OnNewLayout()
{
    const fw::ComboBox list(m_hWnd, IDC_ICONS_LAYOUT);
    std::string name = ProposeName(m_partitionName, list.Items());
    const auto refuse = [this](const std::string& typed) { return RefuseTakenName(typed, IDC_ICONS_LAYOUT); };
    if (editor::AskForName(m_hWnd, editor::kNewIconLayoutName, name, refuse) != IDOK)
        return;
    storage::IconLayoutIndex layout = storage::NewIconLayoutIndex();
    layout.name = name;
    Capture(layout);
    const int count = CountOf(layout);
    // The page's edits reach the record first; the new index is the partition's from now on.
    Store();
    const std::string guid = layout.guid;
    m_layouts->emplace(guid, std::move(layout));
    m_settings->layoutGuid = guid;
    SayRecorded(kCreated, count);
    Load();
    SendMessageA(m_configWindow, editor::WM_SAVE_CONFIG, 0, 0);
    SwitchOn(IDC_ICONS_ARRANGE);
}

void CTuBiaoDlg::OnRebuildLayout()
{
    if (Ask(kAskRebuild) != IDYES)
        return;
    const auto layout = ChosenLayout();
    if (layout == m_layouts->end())
        return;
    layout->second.positions.clear();
    Capture(layout->second);
    SayRecorded(kRebuilt, CountOf(layout->second));
    SendMessageA(m_configWindow, editor::WM_SAVE_CONFIG, 0, 0);
}

void CTuBiaoDlg::OnDeleteLayout()
{
    if (fw::ComboBox(m_hWnd, IDC_ICONS_LAYOUT).Count() <= 1) {
        Say(kLastLayout, MB_ICONERROR);
        return;
    }
    // With nothing selected nothing is deleted, and that is not said to be done.
    const auto layout = ChosenLayout();
    if (layout == m_layouts->end()) {
        Say(kDeleteFailed, MB_ICONERROR);
        return;
    }
    if (fw::ShowMessageBox(m_hWnd, text::Format(kAskDelete, layout->second.name.c_str()), program::kCaption,
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // The page's edits reach the record first, the chosen layout with them; then no
    // partition names the layout any more: each that did names none until the operator
    // chooses one.
    Store();
    const std::string guid = layout->first;
    m_layouts->erase(layout);
    if (m_settings->layoutGuid == guid)
        m_settings->layoutGuid.clear();
    if (m_partitions) {
        for (const auto& partition : m_partitions->partitions) {
            if (partition->icons.layoutGuid == guid)
                partition->icons.layoutGuid.clear();
        }
    }
    Load();
    SendMessageA(m_configWindow, editor::WM_SAVE_CONFIG, 0, 0);
    Say(kDeleted, MB_ICONWARNING);
}

} // namespace icons
