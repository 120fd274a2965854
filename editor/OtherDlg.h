#pragma once
// The page "其它功能" of the configuration window. Its controls are still to come: until then
// it is its template's empty child dialog, bound to its part of the record.
#include "editor/pagekit/Page.h"
#include "resources/ResourceIds.h"
#include "storage/DisplaySettings.h"

namespace editor {

class COtherDlg : public CPage {
public:
    COtherDlg() : CPage(IDD_OTHER_PAGE, KeyRule::SwallowEnterAndEscape) {}

    void Bind(storage::OtherSettings& settings) { m_settings = &settings; }
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(Exchange&) override {}

private:
    storage::OtherSettings* m_settings = nullptr;
};

} // namespace editor
