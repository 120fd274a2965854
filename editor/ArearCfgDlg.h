#pragma once
// The configuration window: one partition's display configuration on eight pages, saved
// as a whole. The window only creates, shows, hides and loops over its pages; each page
// loads and stores its own part of the partition's record.
#include "editor/BiaoYuDlg.h"
#include "editor/GlobalDlg.h"
#include "editor/NoticeDlg.h"
#include "editor/OtherDlg.h"
#include "editor/TieTuDlg.h"
#include "editor/TitleDlg.h"
#include "editor/WatherDlg.h"
#include "editor/TuBiaoDlg.h"
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"
#include "themes/ThemeHost.h"

#include <array>

namespace editor {

class CArearCfgDlg : public fw::CDialog, public themes::ThemeHost {
public:
    CArearCfgDlg(storage::DeskSettings& settings, storage::SharedLists& lists, int index);
    ~CArearCfgDlg() override;

    // Runs the window modally on the partition at `index` and returns its modal result; 0
    // at once without a configuration list.
    static INT_PTR Open(storage::DeskSettings* settings, storage::SharedLists& lists, int index, HWND owner);
    // The window while it is open, else nullptr.
    static CArearCfgDlg* Current();

    // Every page bound anew to its part of `config` and loaded, as on opening.
    void ReloadAllPages(storage::DesktopConfig& config);

    // The page of each tab, in tab order.
    static constexpr int kPageCount = 8;
    CPage& PageAt(int tab) { return *TabOrder()[tab]; }

    // What the global page hands the theme actions: a text that breaks its list is refused
    // with its message, and a failed write is the caller's to report.
    bool SaveSettingsTo(const std::string& path) override;
    void ReloadPages() override;

protected:
    BOOL OnInitDialog() override;
    // There is no OK button: Enter closes nothing.
    void OnOK() override {}
    const fw::MessageMap& Messages() const override;

private:
    std::array<CPage*, kPageCount> TabOrder();
    storage::DesktopConfig& Config();
    void ShowPage(int tab);
    // The first page text that would break its '|'-joined value, said to the operator,
    // its page shown and the focus in it. False when there is none.
    bool RefuseBrokenText();
    bool StorePagesAndWrite(const std::string& path);

    void OnSaveClicked();
    LRESULT OnSaveConfig(WPARAM, LPARAM);
    void OnTabChanged(NMHDR&);

    storage::DeskSettings& m_settings;
    storage::SharedLists& m_lists;
    int m_index;
    HICON m_icon;
    HWND m_tabs = nullptr;

    CGlobalDlg m_global;
    icons::CTuBiaoDlg m_icons;
    CTitleDlg m_title;
    CWatherDlg m_weather;
    CNoticeDlg m_notice;
    CBiaoYuDlg m_slogan;
    CTieTuDlg m_sticker;
    COtherDlg m_other;
};

} // namespace editor
