#include "editor/TuBiaoDlg.h"

#include "editor/pagekit/PictureChoice.h"
#include "program/Caption.h"
#include "program/ProgramFiles.h"
#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/MessageBox.h"

#include <iterator>

namespace icons {

namespace {

const char kRandomPicture[] = "随机";
const char kPictureFilter[] = "png文件(*.png)|*.png";
const char kNameTaken[] = "该名称已存在,换个试试吧~";

// The size presets of 1021; item 0 is the record's own size.
const char* const kSizePresets[] = {"当前配置", "XP默认大小", "XP放大图标", "WIN7较小图标", "WIN7中等图标", "WIN7较大图标"};
const char* const kPresetSizes[] = {nullptr, "76*76*-20*-6", "92*92*-20*-6", "76*86*0*-4", "78*95*0*-4", "108*150*0*-4"};
static_assert(std::size(kSizePresets) == std::size(kPresetSizes), "one size per preset");
constexpr int kMaxArrangeCount = 9;

} // namespace

CTuBiaoDlg::CTuBiaoDlg() : CPage(IDD_ICONS_PAGE, editor::KeyRule::Default) {}

void CTuBiaoDlg::Bind(storage::IconSettings& settings, storage::IconLayoutTable& layouts,
                      storage::SyncDirectoryList& syncDirectories, HWND configWindow,
                      const std::string& partitionName)
{
    m_settings = &settings;
    m_layouts = &layouts;
    m_syncDirectories = &syncDirectories;
    m_configWindow = configWindow;
    m_partitionName = partitionName;
}

const fw::MessageMap& CTuBiaoDlg::Messages() const
{
    static const fw::MessageMap map(CPage::Messages(), {
        fw::OnCommand(IDC_ICONS_SIZE_PRESET, CBN_SELCHANGE, &CTuBiaoDlg::OnSizePreset),
        fw::OnCommand(IDC_ICONS_RANDOM_PICTURE, BN_CLICKED, &CTuBiaoDlg::OnRandomPicture),
        fw::OnCommand(IDC_ICONS_CHOOSE_PICTURE, BN_CLICKED, &CTuBiaoDlg::OnChoosePicture),
        fw::OnCommand(IDC_ICONS_LAYOUT_NEW, BN_CLICKED, &CTuBiaoDlg::OnNewLayout),
        fw::OnCommand(IDC_ICONS_LAYOUT_REBUILD, BN_CLICKED, &CTuBiaoDlg::OnRebuildLayout),
        fw::OnCommand(IDC_ICONS_LAYOUT_DELETE, BN_CLICKED, &CTuBiaoDlg::OnDeleteLayout),
        fw::OnCommand(IDC_ICONS_SYNC_NEW, BN_CLICKED, &CTuBiaoDlg::OnNewSyncDirectory),
        fw::OnCommand(IDC_ICONS_SYNC_REBUILD, BN_CLICKED, &CTuBiaoDlg::OnRebuildSyncDirectory),
        fw::OnCommand(IDC_ICONS_SYNC_DELETE, BN_CLICKED, &CTuBiaoDlg::OnDeleteSyncDirectory),
    });
    return map;
}

// The layouts in table order, shown by name; the sync directories by their names.
void CTuBiaoDlg::DoExchange(editor::Exchange& x)
{
    storage::IconSettings& icons = *m_settings;
    std::vector<editor::KeyedItem> layouts;
    for (const auto& [guid, layout] : *m_layouts)
        layouts.push_back({guid, layout.name});
    std::vector<editor::KeyedItem> directories;
    for (const std::string& name : *m_syncDirectories)
        directories.push_back({name, name});

    x.CheckGroup(IDC_ICONS_SIDEBAR, icons.sidebarEffect, {IDC_ICONS_SIDEBAR_WIDTH});
    x.Number(IDC_ICONS_SIDEBAR_WIDTH, icons.sidebarWidth);
    x.CheckGroup(IDC_ICONS_EFFECT, icons.baseImageEffect,
                 {IDC_ICONS_RANDOM_PICTURE, IDC_ICONS_CHOOSE_PICTURE, IDC_ICONS_SIZE, IDC_ICONS_SIZE_PRESET});
    x.Text(IDC_ICONS_PICTURE, icons.baseImage);
    x.Text(IDC_ICONS_SIZE, icons.baseImageSize);
    x.CheckGroup(IDC_ICONS_ARRANGE, icons.arrangeEnabled,
                 {IDC_ICONS_LAYOUT_NEW, IDC_ICONS_LAYOUT_REBUILD, IDC_ICONS_LAYOUT_DELETE, IDC_ICONS_LAYOUT,
                  IDC_ICONS_ARRANGE_COUNT});
    x.KeyedList(IDC_ICONS_LAYOUT, layouts, icons.layoutGuid);
    x.Count(IDC_ICONS_ARRANGE_COUNT, kMaxArrangeCount, icons.arrangeCount);
    x.CheckGroup(IDC_ICONS_SYNC, icons.syncEnabled,
                 {IDC_ICONS_CLEAN_SURPLUS, IDC_ICONS_SYNC_DIRECTORY, IDC_ICONS_SYNC_NEW, IDC_ICONS_SYNC_REBUILD,
                  IDC_ICONS_SYNC_DELETE});
    x.Check(IDC_ICONS_CLEAN_SURPLUS, icons.cleanSurplus);
    x.KeyedList(IDC_ICONS_SYNC_DIRECTORY, directories, icons.syncDirectory);
}

// The size presets are no field: they only fill the size edit.
void CTuBiaoDlg::AfterLoad()
{
    const fw::ComboBox presets(m_hWnd, IDC_ICONS_SIZE_PRESET);
    presets.Clear();
    for (const char* preset : kSizePresets)
        presets.Add(preset);
    presets.Select(0);
}

storage::IconLayoutTable::iterator CTuBiaoDlg::ChosenLayout()
{
    const int selection = fw::ComboBox(m_hWnd, IDC_ICONS_LAYOUT).Selection();
    if (selection < 0 || selection >= static_cast<int>(m_layouts->size()))
        return m_layouts->end();
    return std::next(m_layouts->begin(), selection);
}

std::string CTuBiaoDlg::SelectedSyncDirectory() const
{
    return fw::ComboBox(m_hWnd, IDC_ICONS_SYNC_DIRECTORY).SelectionText();
}

int CTuBiaoDlg::Ask(const char* text) const
{
    return fw::ShowMessageBox(m_hWnd, text, program::kCaption, MB_YESNO | MB_ICONQUESTION);
}

void CTuBiaoDlg::Say(const char* text, UINT icon) const
{
    fw::ShowMessageBox(m_hWnd, text, program::kCaption, MB_OK | icon);
}

bool CTuBiaoDlg::RefuseTakenName(const std::string& name, int listId) const
{
    for (const std::string& item : fw::ComboBox(m_hWnd, listId).Items()) {
        if (item == name) {
            fw::ShowMessageBox(m_configWindow, kNameTaken, program::kCaption, MB_OK | MB_ICONWARNING);
            return true;
        }
    }
    return false;
}

void CTuBiaoDlg::SwitchOn(int checkId)
{
    fw::CheckBox(m_hWnd, checkId).SetChecked(true);
}

void CTuBiaoDlg::ApplyPageRule()
{
    const bool effect = fw::CheckBox(m_hWnd, IDC_ICONS_EFFECT).Checked();
    EnableWindow(GetDlgItem(IDC_ICONS_PICTURE), effect && GetItemText(IDC_ICONS_PICTURE) != kRandomPicture);
}

void CTuBiaoDlg::OnSizePreset()
{
    const int preset = fw::ComboBox(m_hWnd, IDC_ICONS_SIZE_PRESET).Selection();
    if (preset == 0 && m_settings)
        SetItemText(IDC_ICONS_SIZE, m_settings->baseImageSize);
    else if (preset > 0)
        SetItemText(IDC_ICONS_SIZE, kPresetSizes[preset]);
}

void CTuBiaoDlg::OnRandomPicture()
{
    SetItemText(IDC_ICONS_PICTURE, kRandomPicture);
}

void CTuBiaoDlg::OnChoosePicture()
{
    std::string name;
    if (!editor::ChoosePictureInFolder(m_hWnd, kPictureFilter, program::names::kIconEffectDir, name))
        return;
    SetItemText(IDC_ICONS_PICTURE, name);
}

} // namespace icons
