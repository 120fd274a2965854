#include "editor/GlobalDlg.h"

#include "editor/pagekit/PictureChoice.h"
#include "program/ProgramFiles.h"
#include "resources/ResourceIds.h"
#include "themes/ThemeExport.h"
#include "themes/ThemeImport.h"

namespace editor {

namespace {
const std::vector<std::string> kStyles = {"默认风格", "淡淡深黄", "淡淡米黄", "清爽风格", "高光风格"};
// Every file is listed, whatever the label says.
const char kWallpaperFilter[] = "jpg文件(*.jpg)|*.*";
} // namespace

CGlobalDlg::CGlobalDlg() : CPage(IDD_GLOBAL_PAGE, KeyRule::SwallowEnterAndEscape) {}

void CGlobalDlg::Bind(storage::SkinSettings& skin, storage::WallpaperSettings& wallpaper, HWND configWindow,
                      int index)
{
    m_skin = &skin;
    m_wallpaper = &wallpaper;
    m_configWindow = configWindow;
    m_index = index;
}

void CGlobalDlg::BindThemes(themes::ThemeHost& host, storage::DeskSettings& settings, storage::SharedLists& lists)
{
    m_host = &host;
    m_settings = &settings;
    m_lists = &lists;
}

void CGlobalDlg::DoExchange(Exchange& x)
{
    x.Choice(IDC_GLOBAL_STYLE, kStyles, m_skin->skinName);
    x.Number(IDC_GLOBAL_STYLE_WIDTH, m_skin->styleWidth);
    x.Colour(IDC_GLOBAL_SHADOW_COLOUR, IDC_GLOBAL_SHADOW_BUTTON, m_skin->shadowColour, "全局设置的阴影颜色");
    x.Number(IDC_GLOBAL_SHADOW_ALPHA, m_skin->shadowTransparency);
    x.Radio(IDC_GLOBAL_EFFECT_SHADOW, IDC_GLOBAL_EFFECT_OUTLINE, m_skin->textEffect, storage::kShadowEffect,
            storage::kOutlineEffect);
    x.CheckGroup(IDC_GLOBAL_RANDOM_WALLPAPER, m_wallpaper->randomWallpaper,
                 {IDC_GLOBAL_FIXED_WALLPAPER, IDC_GLOBAL_CHOOSE_WALLPAPER}, true);
    x.Text(IDC_GLOBAL_WALLPAPER_DIR, m_wallpaper->wallpaperDirectory);
    x.Text(IDC_GLOBAL_FIXED_WALLPAPER, m_wallpaper->fixedWallpaper);
}

const fw::MessageMap& CGlobalDlg::Messages() const
{
    static const fw::MessageMap map(CPage::Messages(), {
        fw::OnCommand(IDC_GLOBAL_CHOOSE_WALLPAPER, BN_CLICKED, &CGlobalDlg::OnChooseWallpaper),
        fw::OnCommand(IDC_GLOBAL_THEME_EXPORT, BN_CLICKED, &CGlobalDlg::OnThemeExport),
        fw::OnCommand(IDC_GLOBAL_THEME_IMPORT, BN_CLICKED, &CGlobalDlg::OnThemeImport),
    });
    return map;
}

void CGlobalDlg::OnChooseWallpaper()
{
    std::string name;
    if (ChoosePictureInFolder(m_hWnd, kWallpaperFilter, program::names::kWallpaperDir, name))
        SetItemText(IDC_GLOBAL_FIXED_WALLPAPER, name);
}

storage::DesktopConfig* CGlobalDlg::ThemePartition() const
{
    if (!m_host || !m_settings || !m_lists || m_index < 0 || static_cast<size_t>(m_index) >= m_settings->table.partitions.size())
        return nullptr;
    return m_settings->table.partitions[m_index].get();
}

void CGlobalDlg::OnThemeExport()
{
    if (storage::DesktopConfig* partition = ThemePartition())
        themes::ExportTheme(m_configWindow, *m_host, *partition);
}

void CGlobalDlg::OnThemeImport()
{
    if (ThemePartition())
        themes::ImportTheme(m_configWindow, *m_host, *m_settings, *m_lists, m_index);
}

} // namespace editor
