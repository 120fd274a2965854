#include "editor/TemplateChooser.h"

#include "program/Caption.h"
#include "editor/TemplateLines.h"
#include "framework/ComboBox.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "storage/GuidText.h"

namespace editor {

const char* const kLastTemplateKept = "亲，只剩下一个模版了，还是保留着吧！";
const char* const kTemplateNameMissing = "模版名称不能为空，请输入模版名称！";

namespace {
bool OnlyBlanks(const std::string& name)
{
    return name.find_first_not_of(" \t") == std::string::npos;
}
} // namespace

template <class Template>
TemplateChooser<Template>::TemplateChooser(fw::CDialog& page, const TemplateControls& ids,
                                           const TemplateTexts& texts, StoreTemplateLines store)
    : m_page(page), m_ids(ids), m_texts(texts), m_store(store)
{
}

template <class Template>
void TemplateChooser<Template>::Bind(std::vector<Template>& templates, std::string& chosenGuid)
{
    m_templates = &templates;
    m_chosenGuid = &chosenGuid;
}

template <class Template>
void TemplateChooser<Template>::Load()
{
    const fw::ComboBox list(Owner(), m_ids.list);
    list.Clear();
    for (const Template& t : *m_templates)
        list.Add(t.name);
    m_edited.assign(m_templates->size(), std::nullopt);
    m_shown = -1;
    for (size_t i = 0; i < m_templates->size(); ++i) {
        if ((*m_templates)[i].guid == *m_chosenGuid) {
            list.Select(static_cast<int>(i));
            Show(static_cast<int>(i));
            return;
        }
    }
}

template <class Template>
void TemplateChooser<Template>::Store(bool quietly)
{
    KeepEdit();
    if (m_shown >= 0)
        *m_chosenGuid = (*m_templates)[m_shown].guid;
    const auto store = [&](const std::string& text, std::vector<storage::TemplateLine>& lines) {
        if (quietly)
            lines = TemplateLinesOf(text);
        else
            m_store(text, lines);
    };
    for (size_t i = 0; i < m_templates->size(); ++i) {
        if (m_edited[i]) {
            store(*m_edited[i], (*m_templates)[i].lines);
        } else if (static_cast<int>(i) == m_shown) {
            // The chosen template is stored from the edit even when it looks unchanged.
            store(m_page.GetItemText(m_ids.edit), (*m_templates)[i].lines);
        }
    }
    if (!quietly)
        m_edited.assign(m_templates->size(), std::nullopt);
}

template <class Template>
void TemplateChooser<Template>::Show(int index)
{
    const Template& t = (*m_templates)[index];
    m_shown = index;
    *m_chosenGuid = t.guid;
    m_page.SetItemText(m_ids.edit, m_edited[index] ? *m_edited[index] : JoinTemplateLines(t.lines));
}

template <class Template>
void TemplateChooser<Template>::KeepEdit()
{
    if (m_shown < 0)
        return;
    std::string text = m_page.GetItemText(m_ids.edit);
    if (text == JoinTemplateLines((*m_templates)[m_shown].lines))
        m_edited[m_shown].reset();
    else
        m_edited[m_shown] = std::move(text);
}

template <class Template>
void TemplateChooser<Template>::OnChosen()
{
    const int chosen = fw::ComboBox(Owner(), m_ids.list).Selection();
    if (chosen == m_shown || chosen < 0 || chosen >= static_cast<int>(m_templates->size()))
        return;
    KeepEdit();
    Show(chosen);
}

template <class Template>
void TemplateChooser<Template>::OnNew()
{
    std::string name;
    const auto refuse = [this](const std::string& typed) {
        if (!OnlyBlanks(typed))
            return false;
        fw::ShowMessageBox(Owner(), kTemplateNameMissing, program::kCaption, MB_OK | MB_ICONERROR);
        return true;
    };
    if (AskForName(Owner(), m_texts.newName, name, refuse) != IDOK)
        return;
    KeepEdit();
    // A new template starts without lines.
    Template created;
    created.name = name;
    created.guid = storage::NewGuidText();
    m_templates->push_back(std::move(created));
    m_edited.emplace_back();

    m_page.SetItemText(m_ids.edit, "");
    SetFocus(m_page.GetDlgItem(m_ids.edit));
    const fw::ComboBox list(Owner(), m_ids.list);
    const int last = list.Add(name);
    list.Select(last);
    Show(last);
}

template <class Template>
void TemplateChooser<Template>::OnDelete()
{
    if (m_templates->size() <= 1) {
        fw::ShowMessageBox(Owner(), kLastTemplateKept, program::kCaption, MB_OK | MB_ICONERROR);
        return;
    }
    const fw::ComboBox list(Owner(), m_ids.list);
    const int chosen = list.Selection();
    if (chosen < 0 || chosen >= static_cast<int>(m_templates->size()))
        return;
    if (fw::ShowMessageBox(Owner(), text::Format(m_texts.askDelete, (*m_templates)[chosen].name.c_str()),
                           program::kCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_templates->erase(m_templates->begin() + chosen);
    m_edited.erase(m_edited.begin() + chosen);
    list.Remove(chosen);
    m_shown = -1;
    list.Select(0);
    Show(0);
    fw::ShowMessageBox(Owner(), m_texts.deleted, program::kCaption, MB_OK | MB_ICONINFORMATION);
}

template class TemplateChooser<storage::WeatherTemplate>;
template class TemplateChooser<storage::NoticeTemplate>;

} // namespace editor
