#include "editor/pagekit/DlgCaption.h"

#include "resources/ResourceIds.h"

namespace editor {

CDlgCaption::CDlgCaption(std::string title, std::string prompt, std::string& name)
    : CDialog(IDD_NAME_INPUT),
      m_title(std::move(title)),
      m_prompt(std::move(prompt)),
      m_name(name),
      m_icon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP)))
{
}

BOOL CDlgCaption::OnInitDialog()
{
    SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
    SetText(m_title);
    SetItemText(IDC_NAME_PROMPT, m_prompt);
    SetItemText(IDC_NAME_TEXT, m_name);
    HWND edit = GetDlgItem(IDC_NAME_TEXT);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    // FALSE: the focus is in the edit already.
    return FALSE;
}

void CDlgCaption::OnOK()
{
    m_name = GetItemText(IDC_NAME_TEXT);
    EndDialog(IDOK);
}

INT_PTR AskForName(HWND owner, const NameQuestion& question, std::string& name)
{
    CDlgCaption dialog(question.title, question.prompt, name);
    return dialog.DoModal(owner) == IDOK ? IDOK : IDCANCEL;
}

INT_PTR AskForName(HWND owner, const NameQuestion& question, std::string& name, const NameRefusal& refuse)
{
    std::string typed = name;
    for (;;) {
        if (AskForName(owner, question, typed) != IDOK)
            return IDCANCEL;
        if (!refuse(typed)) {
            name = typed;
            return IDOK;
        }
    }
}

} // namespace editor
