#include "editor/OtherDlg.h"

#include "system/DisplayModes.h"
#include "resources/ResourceIds.h"

namespace editor {

COtherDlg::COtherDlg() : CPage(IDD_OTHER_PAGE, KeyRule::SwallowEnterAndEscape) {}

void COtherDlg::DoExchange(Exchange& x)
{
    x.CheckGroup(IDC_OTHER_SET_RESOLUTION, m_settings->setResolution, {IDC_OTHER_RESOLUTION});
    // The list offers this machine's display modes; the stored text is shown in its edit
    // field whether it is one of them or not, and stored as the field shows it.
    x.FilledList(IDC_OTHER_RESOLUTION, sys::DisplayModeTexts, m_settings->resolution);
    x.Check(IDC_OTHER_RIGHT_CLICK_MENU, m_settings->rightClickMenu);
    x.Check(IDC_OTHER_START_AT_BOOT, m_settings->startAtBoot);
    x.Check(IDC_OTHER_TRANSPARENT_LABELS, m_settings->transparentLabels);
    x.CheckGroup(IDC_OTHER_SHORTCUT, m_settings->desktopShortcut, {IDC_OTHER_SHORTCUT_NAME});
    x.JoinedText(IDC_OTHER_SHORTCUT_NAME, m_settings->shortcutName, "其它功能的快捷方式名称");
    x.Text(IDC_OTHER_OUTPUT_PATH, m_settings->outputPath);
}

} // namespace editor
