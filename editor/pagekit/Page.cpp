#include "editor/pagekit/Page.h"

#include "framework/ComboBox.h"
#include "framework/Text.h"

#include <commctrl.h>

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
    m_groups.clear();
    m_colourEdits.clear();
    m_modeLists.clear();
    m_joinedTexts.clear();
    Run(Exchange::Direction::Load);
    AfterLoad();
    ApplyEnableRules();
}

void CPage::Store()
{
    if (IsBound())
        Run(Exchange::Direction::Store);
}

void CPage::StoreCopy()
{
    if (IsBound())
        Run(Exchange::Direction::Copy);
}

void CPage::Run(Exchange::Direction direction)
{
    Exchange x(*this, direction);
    DoExchange(x);
}

std::optional<BrokenText> CPage::TextThatBreaksItsList() const
{
    for (const JoinedTextLink& link : m_joinedTexts) {
        if (text::Find(GetItemText(link.editId), '|') != std::string::npos)
            return BrokenText{link.editId, link.fieldName};
    }
    return std::nullopt;
}

// A control that several groups govern (a group inside a group) is enabled only while
// every one of them allows it.
void CPage::ApplyEnableRules()
{
    std::map<int, bool> enabled;
    for (const Group& group : m_groups) {
        const bool allows = (IsDlgButtonChecked(m_hWnd, group.checkId) == BST_CHECKED) != group.enabledWhenClear;
        for (int id : group.governed) {
            const auto [entry, first] = enabled.emplace(id, allows);
            if (!first)
                entry->second = entry->second && allows;
        }
    }
    for (const auto& [id, on] : enabled)
        EnableWindow(GetDlgItem(id), on);
}

CColorPicker& CPage::Picker(int buttonId)
{
    std::unique_ptr<CColorPicker>& picker = m_pickers[buttonId];
    if (!picker) {
        picker = std::make_unique<CColorPicker>();
        picker->SubclassDlgItem(buttonId, m_hWnd);
    }
    return *picker;
}

const fw::MessageMap& CPage::Messages() const
{
    static const fw::MessageMap map(CDialog::Messages(), {
        fw::OnMessage(WM_COMMAND, &CPage::OnLinkedCommand),
    });
    return map;
}

// The notifications of linked controls; everything else goes its usual way.
std::optional<LRESULT> CPage::OnLinkedCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        for (const Group& group : m_groups) {
            if (group.checkId == id) {
                ApplyEnableRules();
                return 0;
            }
        }
        if (auto colour = m_colourEdits.find(id); colour != m_colourEdits.end()) {
            SetItemText(colour->second, Picker(id).GetColourText());
            return 0;
        }
    }
    if (code == CBN_SELCHANGE) {
        for (const ModeList& modes : m_modeLists) {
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
