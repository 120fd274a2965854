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
#include "editor/preview/PreviewPane.h"
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"
#include "themes/ThemeHost.h"

#include <array>
#include <utility>
#include <vector>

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

    // What every page holds now, stored into `record` and `lists` (copies of the window's:
    // the window's own record and lists stay as they are).
    void StoreInto(storage::DesktopConfig& record, storage::SharedLists& lists);
    // Whether the pages hold what was not saved: their values stored into a scratch copy
    // of the record and the shared lists differ from what was last loaded or saved.
    bool HasUnsavedEdits();
    // The preview, and whether it is shown.
    PreviewPane& Preview() { return m_preview; }
    bool PreviewShown() const;
    // Renders the preview now from what the pages hold (an edit asks for it a moment later).
    void UpdatePreview();

    // What the global page hands the theme actions: a text that breaks its list is refused
    // with its message, and a failed write is the caller's to report.
    bool SaveSettingsTo(const std::string& path) override;
    void ReloadPages() override;

protected:
    BOOL OnInitDialog() override;
    // There is no OK button: Enter closes nothing.
    void OnOK() override {}
    // Escape and the close box: with unsaved edits the operator chooses to save, to
    // discard them or to stay.
    void OnCancel() override;
    const fw::MessageMap& Messages() const override;
    bool PreTranslateMessage(MSG& msg) override;

private:
    std::array<CPage*, kPageCount> TabOrder();
    storage::DesktopConfig& Config();
    void ShowPage(int tab);
    // The page `step` tabs on, round the end, chosen as a click on its tab would.
    void SwitchPage(int step);
    HWND ShownPage();
    // Tab between the buttons, the strip and the shown page; true when it moved the focus.
    bool TabThroughTheStrip(bool backwards);
    // What the window holds as saved: the record and the lists as desk.ini has them now.
    void RememberSaved();
    // The first page text that cannot be saved (one that would break its '|'-joined value,
    // a colour edit without a whole colour), said to the operator, its page shown and the
    // focus in it. False when there is none.
    bool RefuseText();
    bool StorePagesAndWrite(const std::string& path);

    void BindPages(storage::DesktopConfig& config, storage::SharedLists& lists);
    // Creates and loads `page` unless it exists.
    void CreatePage(CPage& page);
    LRESULT OnCreateNextPage(WPARAM, LPARAM);

    // The preview beside the pages (ConfigWindowPreview.cpp).
    void CreatePreview();
    void ShowPreview(bool shown);
    void SchedulePreview();
    void OnPreviewFrame(const PreviewFrame& frame);
    void OnPreviewElement(DeskPreviewElementKind element);
    void OnPreviewToggled();
    void OnPreviewScreenChosen();
    LRESULT OnTimer(WPARAM id, LPARAM);
    void PreviewScreen(int& width, int& height) const;

    void OnSaveClicked();
    LRESULT OnSaveConfig(WPARAM, LPARAM);
    LRESULT OnRunEnded(WPARAM called, LPARAM);
    void OnTabChanged(NMHDR&);

    storage::DeskSettings& m_settings;
    storage::SharedLists& m_lists;
    int m_index;
    HICON m_icon;
    HWND m_tabs = nullptr;
    storage::DesktopConfig m_savedConfig;
    storage::SharedLists m_savedLists;

    CGlobalDlg m_global;
    icons::CTuBiaoDlg m_icons;
    CTitleDlg m_title;
    CWatherDlg m_weather;
    CNoticeDlg m_notice;
    CBiaoYuDlg m_slogan;
    CTieTuDlg m_sticker;
    COtherDlg m_other;

    PreviewPane m_preview;
    SYSTEMTIME m_previewDay = {};        // the day previewed, and the seed of its random
    unsigned m_previewSeed = 0;          // choices: chosen once, so that pictures hold still
    int m_pagesWidth = 0;                // the window's width without the preview
    int m_previewWidth = 0;              // what the preview adds to it
    std::vector<std::pair<int, int>> m_previewSizes; // the screen sizes of the list, in its order
    bool m_storing = false;              // the pages store into a copy: their notifications are no edits
};

} // namespace editor
