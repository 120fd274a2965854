#pragma once
// The page "名称栏目": the panel with the café name, the machine number line and the price
// line, its position and its two background pictures.
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CTitleDlg : public CPage {
public:
    CTitleDlg();

    void Bind(storage::NameSettings& name) { m_name = &name; }
    bool IsBound() const override { return m_name != nullptr; }

protected:
    void DoExchange(Exchange& x) override;

private:
    storage::NameSettings* m_name = nullptr;
};

} // namespace editor
