#include "editor/pagekit/Page.h"

#include "framework/ComboBox.h"
#include "framework/Text.h"

#include <commctrl.h>

#include <map>

namespace editor {

namespace {
bool IsMultiLineEdit(HWND hwnd)
{
    char windowClass[16] = "";
    GetClassNameA(hwnd, windowClass, sizeof windowClass);
    return lstrcmpiA(windowClass, "Edit") == 0 && (GetWindowLongPtrA(hwnd, GWL_STYLE) & ES_MULTILINE) != 0;
}
} // namespace

CPage::CPage(UINT templateId, KeyRule keys) : CDialog(templateId), m_keys(keys) {}

void CPage::Load()
{
    if (!IsBound())
        return;
    Exchange x(m_hWnd, m_colourButtons);
    DoExchange(x);
    m_links = x.Links();
    AfterLoad();
    ApplyEnableRules();
}

void CPage::Store()
{
    StoreFields(false);
}

void CPage::StoreCopy()
{
    StoreFields(true);
}

void CPage::StoreFields(bool copying)
{
    if (!IsBound())
        return;
    Exchange x(m_hWnd, m_colourButtons, m_links, copying);
    DoExchange(x);
}

std::optional<RefusedText> CPage::TextToRefuse() const
{
    for (const CheckedEdit& edit : m_links.joinedTexts) {
        if (text::Find(GetItemText(edit.editId), '|') != std::string::npos)
            return RefusedText{edit.editId, edit.fieldName, RefusedText::Reason::BreaksItsList};
    }
    for (const CheckedEdit& edit : m_links.colourTexts) {
        if (!IsWholeColour(GetItemText(edit.editId)))
            return RefusedText{edit.editId, edit.fieldName, RefusedText::Reason::NotAColour};
    }
    return std::nullopt;
}

// A control that several groups govern (a group inside a group) is enabled only while
// every one of them allows it.
void CPage::ApplyEnableRules()
{
    std::map<int, bool> enabled;
    for (const EnableGroup& group : m_links.groups) {
        const bool allows = (IsDlgButtonChecked(m_hWnd, group.checkId) == BST_CHECKED) != group.enabledWhenClear;
        for (int id : group.governed) {
            const auto [entry, first] = enabled.emplace(id, allows);
            if (!first)
                entry->second = entry->second && allows;
        }
    }
    for (const auto& [id, on] : enabled)
        EnableWindow(GetDlgItem(id), on);
    ApplyPageRule();
}

void CPage::AfterHandler()
{
    ApplyEnableRules();
}

const fw::MessageMap& CPage::Messages() const
{
    static const fw::MessageMap map(CDialog::Messages(), {
        fw::OnMessage(WM_COMMAND, &CPage::OnLinkedCommand),
    });
    return map;
}

// The notifications of linked controls; everything else goes its usual way. The enable
// rules are applied after any of them (AfterHandler).
std::optional<LRESULT> CPage::OnLinkedCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        for (const EnableGroup& group : m_links.groups) {
            if (group.checkId == id)
                return 0;
        }
        if (auto colour = m_links.colourEdits.find(id); colour != m_links.colourEdits.end()) {
            SetItemText(colour->second, m_colourButtons.At(m_hWnd, id).GetColourText());
            return 0;
        }
    }
    // The swatch follows the edit as soon as it holds a whole colour; the edit's text is
    // left as typed.
    if (code == EN_CHANGE) {
        for (const auto& [buttonId, editId] : m_links.colourEdits) {
            if (editId != id)
                continue;
            const std::string typed = GetItemText(editId);
            if (IsWholeColour(typed))
                m_colourButtons.At(m_hWnd, buttonId).ShowColour(PageColour(typed));
            return 0;
        }
    }
    if (code == CBN_SELCHANGE) {
        for (const ModeListLink& modes : m_links.modeLists) {
            if (modes.listId != id)
                continue;
            // "特殊选项" leaves the number for the operator to type.
            static const char* const kModeTexts[] = {nullptr, "X", "Z"};
            const int selection = fw::ComboBox(m_hWnd, id).Selection();
            if (selection > 0 && selection < 3)
                SetItemText(modes.editId, kModeTexts[selection]);
            return 0;
        }
    }
    return std::nullopt;
}

void CPage::Observe(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_editObserver)
        return;
    bool edited = false;
    if (message == WM_COMMAND && lParam) {
        const UINT code = HIWORD(wParam);
        edited = code == EN_CHANGE || code == CBN_SELCHANGE || code == CBN_EDITCHANGE || code == BN_CLICKED;
    } else if (message == WM_NOTIFY && lParam) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        edited = code == DTN_DATETIMECHANGE || code == LVN_ITEMCHANGED || code == LVN_ENDLABELEDITA;
    }
    if (edited)
        m_editObserver();
}

bool CPage::PreTranslateMessage(MSG& msg)
{
    if (m_keys == KeyRule::Default || msg.message != WM_KEYDOWN)
        return false;
    if (msg.wParam == VK_ESCAPE)
        return true;
    if (msg.wParam != VK_RETURN)
        return false;
    return !(m_keys == KeyRule::SwallowButTemplateEnter && IsMultiLineEdit(msg.hwnd));
}

} // namespace editor
