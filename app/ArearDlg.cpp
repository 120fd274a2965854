#include "app/ArearDlg.h"

#include "app/PartitionName.h"
#include "program/Caption.h"
#include "framework/ComboBox.h"
#include "framework/IpAddress.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "resources/ResourceIds.h"
#include "storage/DeskIni.h"

#include <commctrl.h>

#include <memory>
#include <utility>

namespace app {

namespace {

const char* const kNameTaken = "该分区名已存在,请为该分区换个名吧~";
const char* const kNameUnstorable = "分区名称不能包含 | < > [ ] = 或换行,请为该分区换个名吧~";
const char* const kNameMissing = "分区名称不能为空,请为该分区起个名吧~";
const char* const kStartIncomplete = "起始IP没有填写完整,请把四段数字都填上吧~";
const char* const kEndIncomplete = "结束IP没有填写完整,请把四段数字都填上吧~";
const char* const kStartAboveEnd = "起始IP不能大于结束IP,请重新填写结束IP吧~";
const char* const kAdded = "添加新分区操作成功！";
const char kAskOverlap[] = "该地址段与分区“%s”的地址段重叠，客户机将取排在前面的分区。\r\n是否仍然保存？";
const char* const kModified = "修改分区操作成功！";
const char* const kAddFailed = "添加新分区操作失败！";
const char* const kModifyFailed = "修改分区操作失败！";

// The application registers only the common control classes of its main window; the
// address controls of this dialog need theirs before the template is created.
void RegisterAddressControls()
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
}

} // namespace

CArearDlg::CArearDlg(storage::DeskSettings& settings, int mode, int index)
    : CDialog(IDD_PARTITION_EDITOR), m_mode(mode), m_index(index), m_settings(settings)
{
    RegisterAddressControls();
}

BOOL CArearDlg::OnInitDialog()
{
    // Unsorted, so that a position in the box is the same position in the partition list.
    const fw::ComboBox reference(m_hWnd, IDC_EDITOR_REFERENCE);
    for (const auto& partition : m_settings.table.partitions)
        reference.Add(partition->name);

    if (Adding()) {
        reference.Select(0);
    } else {
        const storage::DesktopConfig& partition = *m_settings.table.partitions[m_index];
        SetItemText(IDC_EDITOR_NAME, partition.name);
        fw::IpAddress(m_hWnd, IDC_EDITOR_START_IP).SetDotted(partition.startIp);
        fw::IpAddress(m_hWnd, IDC_EDITOR_END_IP).SetDotted(partition.endIp);
        reference.Select(m_index);
    }
    return TRUE;
}

void CArearDlg::OnOK()
{
    // Each refusal changes nothing and leaves the focus on what is to be corrected.
    const std::string typed = GetItemText(IDC_EDITOR_NAME);
    const std::string name = StoredPartitionName(typed);
    if (!CanStorePartitionName(typed))
        return RefuseName(kNameUnstorable, MB_ICONERROR);
    if (name.empty())
        return RefuseName(kNameMissing, MB_ICONERROR);
    if (!NameIsFree(name))
        return RefuseName(kNameTaken, MB_ICONEXCLAMATION);
    // A blank field would read as 0, and an address range backwards matches no client.
    const fw::IpAddress start(m_hWnd, IDC_EDITOR_START_IP);
    const fw::IpAddress end(m_hWnd, IDC_EDITOR_END_IP);
    for (const auto& [address, fault] : {std::pair{start, kStartIncomplete}, std::pair{end, kEndIncomplete}}) {
        if (const int blank = address.FirstBlankField(); blank >= 0) {
            address.FocusField(blank);
            Tell(fault, MB_ICONERROR);
            return;
        }
    }
    if (start.Address() > end.Address()) {
        end.FocusField(0);
        Tell(kStartAboveEnd, MB_ICONERROR);
        return;
    }
    // A client in two ranges takes the first partition of the table: the operator may
    // mean it (a range carved out of another) or not.
    if (const storage::DesktopConfig* other = OverlappingPartition(start.Address(), end.Address())) {
        if (fw::ShowMessageBox(m_hWnd, text::Format(kAskOverlap, other->name.c_str()), program::kCaption,
                               MB_YESNO | MB_ICONWARNING) != IDYES) {
            start.FocusField(0);
            return;
        }
    }

    auto& partitions = m_settings.table.partitions;
    std::unique_ptr<storage::DesktopConfig> added;
    storage::DesktopConfig* record = nullptr;
    storage::PartitionRecord before;
    if (Adding()) {
        added = storage::NewDesktopConfig(storage::TheDeskIni().Facts());
        record = added.get();
    } else {
        record = partitions[m_index].get();
        before = *record;
    }
    record->name = name;
    record->startIp = start.Dotted();
    record->endIp = end.Dotted();
    if (Adding()) {
        const int chosen = fw::ComboBox(m_hWnd, IDC_EDITOR_REFERENCE).Selection();
        if (chosen >= 0 && static_cast<size_t>(chosen) < partitions.size())
            storage::copyDisplaySettings(*record, *partitions[chosen]);
        partitions.push_back(std::move(added));
    }

    if (Save(*record)) {
        Tell(Adding() ? kAdded : kModified, MB_ICONEXCLAMATION);
        EndDialog(IDOK);
        return;
    }
    // The list goes back to what the file holds: a retry must not meet the new partition
    // as a name that exists, and a cancel must not leave a partition the operator was told
    // was not saved, which the main window's next whole-file save would write.
    if (Adding())
        partitions.pop_back();
    else
        static_cast<storage::PartitionRecord&>(*record) = before;
    Tell(Adding() ? kAddFailed : kModifyFailed, MB_ICONERROR);
}

bool CArearDlg::NameIsFree(const std::string& name) const
{
    const auto& partitions = m_settings.table.partitions;
    for (size_t i = 0; i < partitions.size(); ++i) {
        if (!Adding() && static_cast<int>(i) == m_index)
            continue;
        if (text::EqualsIgnoreCase(partitions[i]->name, name))
            return false;
    }
    return true;
}

const storage::DesktopConfig* CArearDlg::OverlappingPartition(DWORD start, DWORD end) const
{
    const auto& partitions = m_settings.table.partitions;
    for (size_t i = 0; i < partitions.size(); ++i) {
        if (!Adding() && static_cast<int>(i) == m_index)
            continue;
        const std::optional<DWORD> otherStart = fw::ParseDottedAddress(partitions[i]->startIp);
        const std::optional<DWORD> otherEnd = fw::ParseDottedAddress(partitions[i]->endIp);
        // 0.0.0.0 is no client's address: a range of it alone (a fresh file's default
        // partition) matches nothing.
        if (otherStart && otherEnd && *otherEnd != 0 && end != 0 && *otherStart <= *otherEnd &&
            start <= *otherEnd && *otherStart <= end)
            return partitions[i].get();
    }
    return nullptr;
}

bool CArearDlg::Save(const storage::DesktopConfig& record)
{
    storage::DeskIni& ini = storage::TheDeskIni();
    return ini.writeRecordSections(record, false) && ini.SavePartitionTable(m_settings.table);
}

void CArearDlg::RefuseName(const char* text, UINT icon)
{
    // As a tab to it would: the text is selected, to be typed over.
    SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(IDC_EDITOR_NAME)), TRUE);
    Tell(text, icon);
}

void CArearDlg::Tell(const char* text, UINT icon)
{
    fw::ShowMessageBox(m_hWnd, text, program::kCaption, MB_OK | icon);
}

} // namespace app
