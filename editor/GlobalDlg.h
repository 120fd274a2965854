#pragma once
// The page "全局设置": the text shadow every desktop text shares, where the wallpaper comes
// from, and the theme package buttons.
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CGlobalDlg : public CPage {
public:
    CGlobalDlg();

    // The theme package actions work on the configuration window and the partition index.
    void Bind(storage::SkinSettings& skin, storage::WallpaperSettings& wallpaper, HWND configWindow, int index);
    bool IsBound() const override { return m_skin && m_wallpaper; }

protected:
    void DoExchange(Exchange& x) override;
    const fw::MessageMap& Messages() const override;

private:
    void OnChooseWallpaper();

    storage::SkinSettings* m_skin = nullptr;
    storage::WallpaperSettings* m_wallpaper = nullptr;
    HWND m_configWindow = nullptr;
    int m_index = -1;
};

} // namespace editor
