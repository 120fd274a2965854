#pragma once
// A page of the configuration window: a modeless child dialog bound to its part of the
// partition's DesktopConfig. A page class lists its controls against its fields in one
// exchange function (Exchange.h); this base loads and stores through it, serves the
// links the exchange records (enable groups, colour buttons, position mode lists), and
// keeps Enter and Escape from closing anything as the page's key rule says. A page's own
// handler table is searched before this base's, so it can take over any notification;
// whatever a handler did, the enable rules hold after it.
#include "editor/pagekit/Exchange.h"
#include "framework/Dialog.h"

#include <functional>
#include <optional>
#include <string>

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

// A text that the page refuses to save: one that would break the '|'-joined value it is
// stored in, or a colour edit that holds no whole colour.
struct RefusedText {
    enum class Reason { BreaksItsList, NotAColour };
    int controlId;
    std::string fieldName;
    Reason reason;
};

class CPage : public fw::CDialog {
public:
    CPage(UINT templateId, KeyRule keys);

    // Fills the controls from the bound record, then the page's own steps and the enable
    // rules. Nothing while unbound.
    void Load();
    // Reads the controls back into the bound record. Nothing while unbound. An untouched
    // page stores exactly what it loaded.
    void Store();
    // The same into a record that is a copy (bound for the moment): nothing a save does
    // besides (no traces, no waits), and what the page keeps for the save stays kept.
    void StoreCopy();
    virtual bool IsBound() const = 0;

    // The first text of the page that cannot be saved as it stands.
    std::optional<RefusedText> TextToRefuse() const;

    // Called whenever a control of the page may have changed what it holds (a text typed, a
    // list choice, a click, a date), before the page reacts to it.
    void SetEditObserver(std::function<void()> observer) { m_editObserver = std::move(observer); }

protected:
    // Lists every control with its field, in field order (Exchange.h).
    virtual void DoExchange(Exchange& x) = 0;
    // Steps of the page's own after its fields are loaded.
    virtual void AfterLoad() {}
    // A page's own enable rule, applied after the groups' rules: after loading and after
    // every handler.
    virtual void ApplyPageRule() {}

    const fw::MessageMap& Messages() const override;
    void Observe(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterHandler() override;
    bool PreTranslateMessage(MSG& msg) override;
    // A page never closes itself.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void StoreFields(bool copying);
    // The enable rule of every group, as the check boxes stand now, then the page's own.
    void ApplyEnableRules();
    std::optional<LRESULT> OnLinkedCommand(WPARAM wParam, LPARAM lParam);

    KeyRule m_keys;
    ColourButtons m_colourButtons;
    ExchangeLinks m_links;
    std::function<void()> m_editObserver;
};

} // namespace editor
