#pragma once
// The page "天气栏目" of the configuration window. Its controls are still to come: until then
// it is its template's empty child dialog, bound to its part of the record.
#include "editor/pagekit/Page.h"
#include "resources/ResourceIds.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CWatherDlg : public CPage {
public:
    CWatherDlg() : CPage(IDD_WEATHER_PAGE, KeyRule::SwallowButTemplateEnter) {}

    void Bind(storage::WeatherSettings& settings) { m_settings = &settings; }
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(Exchange&) override {}

private:
    storage::WeatherSettings* m_settings = nullptr;
};

} // namespace editor
