#pragma once
// A check box of a dialog: a handle and the two things a page asks of it.
#include <windows.h>

namespace fw {

class CheckBox {
public:
    explicit CheckBox(HWND control) : m_control(control) {}
    CheckBox(HWND dialog, int id) : m_control(::GetDlgItem(dialog, id)) {}

    bool Checked() const { return SendMessageA(m_control, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetChecked(bool checked) const
    {
        SendMessageA(m_control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    HWND Handle() const { return m_control; }

private:
    HWND m_control;
};

} // namespace fw
