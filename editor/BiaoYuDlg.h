#pragma once
// The page "标语栏目": one line of text on the desktop, its place, look and background.
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CBiaoYuDlg : public CPage {
public:
    CBiaoYuDlg();

    void Bind(storage::SloganSettings& settings) { m_settings = &settings; }
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(Exchange& x) override;

private:
    storage::SloganSettings* m_settings = nullptr;
};

} // namespace editor
