#pragma once
// The page "图标功能" of the configuration window. Its controls are still to come: until
// then it is its template's empty child dialog, bound to its part of the record.
#include "editor/pagekit/Page.h"
#include "resources/ResourceIds.h"
#include "storage/DisplaySettings.h"

#include <string>

namespace icons {

class CTuBiaoDlg : public editor::CPage {
public:
    CTuBiaoDlg() : CPage(IDD_ICONS_PAGE, editor::KeyRule::Default) {}

    // The layout commands save the whole configuration through the configuration window.
    void Bind(storage::IconSettings& settings, HWND configWindow, const std::string& partitionName)
    {
        m_settings = &settings;
        m_configWindow = configWindow;
        m_partitionName = partitionName;
    }
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(editor::Exchange&) override {}

private:
    storage::IconSettings* m_settings = nullptr;
    HWND m_configWindow = nullptr;
    std::string m_partitionName;
};

} // namespace icons
