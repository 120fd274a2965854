#pragma once
// The page "天气栏目": where the weather and calendar panel stands and how it looks, and the
// weather templates, whose chosen one gives the panel its lines.
#include "editor/TemplateChooser.h"
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CWatherDlg : public CPage {
public:
    CWatherDlg();

    void Bind(storage::WeatherSettings& settings, storage::WeatherTemplateList& templates);
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(Exchange& x) override;
    const fw::MessageMap& Messages() const override;

private:
    void OnTemplateChosen() { m_templates.OnChosen(); }
    void OnNewTemplate() { m_templates.OnNew(); }
    void OnDeleteTemplate() { m_templates.OnDelete(); }

    storage::WeatherSettings* m_settings = nullptr;
    TemplateChooser<storage::WeatherTemplate> m_templates;
};

} // namespace editor
