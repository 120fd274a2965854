#pragma once
// A page of the configuration window: a modeless child dialog bound to its part of the
// partition's DesktopConfig. A page class lists its controls against its fields in one
// exchange function (Exchange.h); this base loads and stores through it, serves the
// links the exchange records (enable groups, colour buttons, position mode lists), and
// keeps Enter and Escape from closing anything as the page's key rule says. A page's own
// handler table is searched before this base's, so it can take over any notification.
#include "editor/pagekit/colour/ColorPicker.h"
#include "editor/pagekit/Exchange.h"
#include "framework/Dialog.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace editor {

enum class KeyRule {
    // Enter and Escape go to the configuration window, as in any dialog.
    Default,
    // Neither Enter nor Escape does anything on this page.
    SwallowEnterAndEscape,
    // As SwallowEnterAndEscape, except that Enter reaches a multi-line edit (the template
    // edit), where it starts a new line.
    SwallowButTemplateEnter,
};

// A text that would break the '|'-joined value it is stored in.
struct BrokenText {
    int controlId;
    std::string fieldName;
};

class CPage : public fw::CDialog {
public:
    CPage(UINT templateId, KeyRule keys);

    // Fills the controls from the bound record, then the page's own steps and the enable
    // rules. Nothing while unbound.
    void Load();
    // Reads the controls back into the bound record. Nothing while unbound.
    void Store();
    // The same into a record that is a copy (bound for the moment): nothing a save does
    // besides (no traces, no waits), and what the page keeps for the save stays kept.
    void StoreCopy();
    virtual bool IsBound() const = 0;

    // The first text of the page that holds a '|' where its value is '|'-joined.
    std::optional<BrokenText> TextThatBreaksItsList() const;

    // Called whenever a control of the page may have changed what it holds (a text typed, a
    // list choice, a click, a date), before the page reacts to it.
    void SetEditObserver(std::function<void()> observer) { m_editObserver = std::move(observer); }

protected:
    // Lists every control with its field, in field order (Exchange.h).
    virtual void DoExchange(Exchange& x) = 0;
    // Steps of the page's own after its fields are loaded (template lists and the like).
    virtual void AfterLoad() {}

    // The enable rule of every group, as the check boxes stand now.
    void ApplyEnableRules();

    const fw::MessageMap& Messages() const override;
    void Observe(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG& msg) override;
    // A page never closes itself.
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class Exchange;

    struct Group {
        int checkId;
        std::vector<int> governed;
        bool enabledWhenClear;
    };
    struct ModeList {
        int listId;
        int editId;
    };
    struct JoinedTextLink {
        int editId;
        std::string fieldName;
    };

    void Run(Exchange::Direction direction);
    CColorPicker& Picker(int buttonId);
    std::optional<LRESULT> OnLinkedCommand(WPARAM wParam, LPARAM lParam);

    KeyRule m_keys;
    std::vector<Group> m_groups;
    std::map<int, int> m_colourEdits; // colour button id -> its edit
    std::vector<ModeList> m_modeLists;
    std::vector<JoinedTextLink> m_joinedTexts;
    std::map<int, std::unique_ptr<CColorPicker>> m_pickers;
    std::function<void()> m_editObserver;
};

} // namespace editor
