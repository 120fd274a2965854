#pragma once
// The page "全局设置": the text shadow every desktop text shares, where the wallpaper comes
// from, and the theme package buttons.
#include "editor/pagekit/Page.h"
#include "storage/DeskSettings.h"
#include "storage/DisplaySettings.h"
#include "storage/SharedLists.h"
#include "themes/ThemeHost.h"

namespace editor {

class CGlobalDlg : public CPage {
public:
    CGlobalDlg();

    // The theme package actions work on the partition at `index`; their boxes are owned by
    // the configuration window.
    void Bind(storage::SkinSettings& skin, storage::WallpaperSettings& wallpaper, HWND configWindow, int index);
    // ... through `host`, on the configuration list and shared lists the window edits and
    // saves.
    void BindThemes(themes::ThemeHost& host, storage::DeskSettings& settings, storage::SharedLists& lists);
    bool IsBound() const override { return m_skin && m_wallpaper; }

protected:
    void DoExchange(Exchange& x) override;
    const fw::MessageMap& Messages() const override;

private:
    void OnChooseWallpaper();
    void OnThemeExport();
    void OnThemeImport();
    // The partition the theme actions work on, or nullptr while they are unbound.
    storage::DesktopConfig* ThemePartition() const;

    storage::SkinSettings* m_skin = nullptr;
    storage::WallpaperSettings* m_wallpaper = nullptr;
    HWND m_configWindow = nullptr;
    int m_index = -1;
    themes::ThemeHost* m_host = nullptr;
    storage::DeskSettings* m_settings = nullptr;
    storage::SharedLists* m_lists = nullptr;
};

} // namespace editor
