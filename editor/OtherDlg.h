#pragma once
// The page "其它功能": the resolution the runtime sets on the client, and the auxiliary
// switches.
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

class COtherDlg : public CPage {
public:
    COtherDlg();

    void Bind(storage::OtherSettings& settings) { m_settings = &settings; }
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(Exchange& x) override;

private:
    storage::OtherSettings* m_settings = nullptr;
};

} // namespace editor
