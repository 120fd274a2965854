#pragma once
// The template part of the weather and notice pages: a drop-down list of the template
// names, "新建" and "删除", and the multi-line edit with the lines of the chosen template.
// The list's items are the templates in list order. Choosing a template makes it the one
// the partition names (its guid) and shows its lines.
//
// Edits of a template's lines stay in the page until the configuration is saved: the
// edit of a template that the operator leaves for another one is kept and shown again
// when it is chosen again, and every edited template is stored on save. Creating and
// deleting change the template list at once, as the window's save then writes it.
#include "editor/pagekit/DlgCaption.h"
#include "editor/pagekit/Exchange.h"
#include "framework/Dialog.h"
#include "storage/Templates.h"

#include <optional>
#include <string>
#include <vector>

namespace editor {

struct TemplateControls {
    int list;
    int edit;
};

struct TemplateTexts {
    NameQuestion newName;
    const char* askDelete; // asked before a template is deleted; %s is its name
    const char* deleted;   // said after a template was deleted
};

// How a page stores the text of its template edit into one template's lines.
using StoreTemplateLines = void (*)(const std::string& editText, std::vector<storage::TemplateLine>& lines);

// The refusal of "删除" while one template or none is left.
extern const char* const kLastTemplateKept;
// The refusal of a new template's name that is empty or only blanks: desk.ini cannot keep
// such a template (a template without a name is not read back).
extern const char* const kTemplateNameMissing;

template <class Template>
class TemplateChooser : public ExchangedPart {
public:
    TemplateChooser(fw::CDialog& page, const TemplateControls& ids, const TemplateTexts& texts,
                    StoreTemplateLines store);

    void Bind(std::vector<Template>& templates, std::string& chosenGuid);
    bool IsBound() const { return m_templates && m_chosenGuid; }

    // Lists the names and shows the template whose guid the partition names. With none,
    // nothing is chosen and the edit keeps its text.
    void Load() override;
    // The chosen template's guid, every edited template's lines from its text, the chosen
    // one's from the edit. A save's store hands each text to the page's store function and
    // forgets the edits it kept; a copy's (`quietly`) takes the lines alone and keeps them
    // for the save.
    void Store(bool quietly) override;

    // The list's selection changed.
    void OnChosen();
    void OnNew();
    void OnDelete();

private:
    void Show(int index);
    // The edit's text, kept for the template it shows when it differs from that
    // template's lines.
    void KeepEdit();
    HWND Owner() const { return m_page.m_hWnd; }

    fw::CDialog& m_page;
    TemplateControls m_ids;
    TemplateTexts m_texts;
    StoreTemplateLines m_store;
    std::vector<Template>* m_templates = nullptr;
    std::string* m_chosenGuid = nullptr;
    int m_shown = -1;
    // Per template: the edit's text the operator left it with, if it was edited.
    std::vector<std::optional<std::string>> m_edited;
};

extern template class TemplateChooser<storage::WeatherTemplate>;
extern template class TemplateChooser<storage::NoticeTemplate>;

} // namespace editor
