#pragma once
// The main window: the café-wide settings, the partition table, and every partition
// command (add, modify and delete through the partition editor, the test run on this
// machine). It owns the program's DeskSettings.
#include "app/ClickStatic.h"
#include "framework/Dialog.h"
#include "storage/DeskIni.h"
#include "storage/DeskSettings.h"

#include <functional>
#include <future>
#include <optional>
#include <string>

namespace app {

// What start-up does once the window is made and filled, before it is shown: true shows
// it, false ends it unseen (DoModal then returns IDCANCEL).
using BeforeShowing = std::function<bool()>;

class CTest2Dlg : public fw::CDialog {
public:
    // desk.ini is read from here on, while the window is made, and written back in normal
    // form when `beforeShowing` has let the window show. Opened once.
    explicit CTest2Dlg(BeforeShowing beforeShowing = {});

protected:
    BOOL OnInitDialog() override;
    bool PreTranslateMessage(MSG& msg) override;
    const fw::MessageMap& Messages() const override;

private:
    struct Cell {
        int row;
        int column;
    };

    void AddAboutItemToSystemMenu();
    void CreateTooltip();
    // The list's cell under the mouse pointer, {-1, -1} for none.
    Cell CellUnderPointer() const;
    std::string TooltipText() const;
    std::optional<LRESULT> OnTooltipNotify(WPARAM, LPARAM lParam);
    // Loads desk.ini anew (writing it back in normal form) and refills the controls; false
    // when the file could not be written.
    bool Reload();
    void FillControls();
    void FillPartitionList();
    // The row the list shows selected, -1 when none is.
    int SelectedRow() const;
    bool CurrentIsPartition() const;
    storage::DesktopConfig& CurrentPartition();
    // A message box of this window with the program's caption.
    int Ask(const std::string& text, UINT type);

    void OnSave();
    void OnAutoPartitionClicked();
    void OnListRightClick(NMHDR& header);
    // Delete and the context-menu key on the list; true when the key was one of them.
    bool OnListKey(const MSG& msg);
    // The list takes the focus: its selected row, or the first, carries the focus mark.
    void OnListFocus(NMHDR& header);
    // The partition menu at `screen`; without a row under it there is nothing to delete.
    void ShowPartitionMenu(POINT screen, bool onRow);
    void OnListDoubleClick(NMHDR& header);
    // A double click or Enter on a row: the partition's configuration window.
    void ActivateRow(int row);
    void OnAddPartition();
    void OnModifyPartition();
    void OnDeletePartition();
    void OnConfigurePartition();
    // Hides this window while the configuration window runs on the partition at `index`.
    void Configure(int index);
    void OnApplyPartition();
    // A test run this window started has ended: what it applied, and where.
    LRESULT OnRunEnded(WPARAM called, LPARAM);
    void OnHomePage();
    void OnAbout();
    std::optional<LRESULT> OnSysCommand(WPARAM command, LPARAM);
    std::optional<LRESULT> OnPaint(WPARAM, LPARAM);
    LRESULT OnQueryDragIcon(WPARAM, LPARAM);
    // The whole configuration written anew, after a partition changed or went away, and
    // loaded back; a failure of either is said once.
    void RewriteAndReload();

    BeforeShowing m_beforeShowing;
    HICON m_hIcon;
    HWND m_autoPartition = nullptr;
    HWND m_partitionList = nullptr;
    storage::DeskSettings m_settings;
    HWND m_tooltip = nullptr;
    std::string m_tooltipText;
    Cell m_tooltipCell = {-1, -1};
    CClickStatic m_siteLink;
    CClickStatic m_tutorialLink;
    CClickStatic m_supportLink;
    // The first reading of desk.ini, on a thread of its own; nothing touches the records or
    // the shared lists until OnInitDialog has taken it. The last member, so that the
    // reading has ended before the records go.
    std::future<storage::PendingWriteBack> m_reading;
};

} // namespace app
