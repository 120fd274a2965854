#pragma once
// A C++ object bound to a window. Dialogs bind themselves when they are created; a control
// of a dialog is bound by subclassing it, so that its messages reach the object first.
#include <windows.h>

#include <string>

namespace fw {

// The whole text of a window (GBK), however long.
std::string WindowText(HWND hwnd);

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // A subclassed control gets its own window procedure back; the window stays.
    virtual ~CWnd();

    // The object bound to `hwnd`, or nullptr.
    static CWnd* FromHandle(HWND hwnd);

    // Binds this object to control `id` of `parent`. Fails when the control does not exist
    // or when it or this object is already bound.
    bool SubclassDlgItem(int id, HWND parent);
    bool SubclassWindow(HWND hwnd);
    // Gives the window its own procedure back and returns it; the object is then unbound.
    HWND UnsubclassWindow();

    std::string GetText() const;
    void SetText(const std::string& text);
    void Show(bool visible);
    void Enable(bool enabled);
    int GetDlgCtrlID() const;

    // A message the parent dialog received from or about this control (WM_COMMAND from it,
    // WM_CTLCOLOR* and WM_DRAWITEM for it). Returning true with `result` set handles it
    // here and the parent's handlers do not see it. Public because the parent calls it.
    virtual bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Offered a queued message for this window or a window inside it before the modal
    // loop translates and dispatches it; returning true consumes it.
    virtual bool PreTranslateMessage(MSG& msg);

    HWND m_hWnd = nullptr;

protected:
    // A subclassed control's messages; the default passes them to the control's own
    // procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Binding without subclassing, for windows whose procedure is already ours (dialogs).
    void Attach(HWND hwnd);
    void Detach();

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_originalProc = nullptr;
};

} // namespace fw
