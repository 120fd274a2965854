#pragma once
// A dialog bound to a dialog template of the program's resources: a modal window
// (DoModal) or a modeless child form such as a tab page (Create). Messages reach the
// object through one dialog procedure and are dispatched by the class's handler table
// (MessageMap.h); messages without an entry get the default dialog handling.
#include "framework/MessageMap.h"
#include "framework/PaintedLabels.h"
#include "framework/Wnd.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId);
    // A modeless dialog still open is destroyed with its object.
    ~CDialog() override;

    // Runs the dialog modally and returns the value given to EndDialog, or -1 when it
    // could not be created. The owner is the top-level window of `parent` (a page may
    // pass its own handle); it is disabled while the dialog runs.
    INT_PTR DoModal(HWND parent = nullptr);
    // Creates the dialog modeless: a child of `parent` when its template has the WS_CHILD
    // style, as a page has. It is visible only if the template says so.
    bool Create(HWND parent);
    void EndDialog(INT_PTR result);

    HWND GetDlgItem(int id) const;
    std::string GetItemText(int id) const;
    void SetItemText(int id, const std::string& text);

    UINT TemplateId() const { return m_templateId; }

    // From the next opening on, the dialog draws its template's plain labels itself
    // instead of making a window of each (PaintedLabels.h).
    void DrawPlainLabels() { m_drawsLabels = true; }
    // The labels the open dialog draws; none unless it was asked to.
    const std::vector<PaintedLabel>& PlainLabels() const;

protected:
    // WM_INITDIALOG, once the controls exist. Returns TRUE to let the system set the focus.
    virtual BOOL OnInitDialog();
    // IDOK and IDCANCEL (Enter, Escape, the close box): end the dialog with that result.
    virtual void OnOK();
    virtual void OnCancel();

    // The class's handler table. Each class that has handlers overrides this and builds its
    // table on CDialog::Messages() or its own base class's table.
    virtual const MessageMap& Messages() const;
    // Sees every message the bound dialog gets, before its handler runs (which may destroy
    // the dialog); it must not consume or change it.
    virtual void Observe(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after an entry of the handler table handled a message, for rules that must
    // hold whatever the handler did.
    virtual void AfterHandler() {}

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Open(HWND parent, bool modal);
    // `byTable` tells whether an entry of the handler table handled the message.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result, bool& byTable);
    // Draws the plain labels for WM_PAINT and WM_PRINTCLIENT; whether it did.
    bool DrawLabels(UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    bool m_drawsLabels = false;
    std::unique_ptr<PaintedLabels> m_labels;
};

// Called for every dialog right after its OnInitDialog, before a modal dialog is shown.
// Tests use it to drive a modal dialog that the code under test opens; an empty
// function removes it.
using DialogOpenedHook = std::function<void(CDialog&)>;
void SetDialogOpenedHook(DialogOpenedHook hook);

} // namespace fw
