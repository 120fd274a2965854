#include "editor/BiaoYuDlg.h"

#include "program/ProgramFiles.h"
#include "resources/ResourceIds.h"

namespace editor {

namespace {
const PositionControls kPosition = {IDC_SLOGAN_X, IDC_SLOGAN_X_MODE, IDC_SLOGAN_Y, IDC_SLOGAN_Y_MODE, true};
} // namespace

CBiaoYuDlg::CBiaoYuDlg() : CPage(IDD_SLOGAN_PAGE, KeyRule::SwallowEnterAndEscape) {}

void CBiaoYuDlg::DoExchange(Exchange& x)
{
    x.CheckGroup(IDC_SLOGAN_SHOW, m_settings->visible,
                 {IDC_SLOGAN_COLOUR_BUTTON, IDC_SLOGAN_X, IDC_SLOGAN_Y, IDC_SLOGAN_X_MODE, IDC_SLOGAN_Y_MODE,
                  IDC_SLOGAN_EFFECT, IDC_SLOGAN_ITALIC, IDC_SLOGAN_COLOUR, IDC_SLOGAN_SIZE, IDC_SLOGAN_TEXT,
                  IDC_SLOGAN_BACKGROUND});
    x.Position(kPosition, m_settings->position);
    x.Check(IDC_SLOGAN_ITALIC, m_settings->italic);
    x.Check(IDC_SLOGAN_EFFECT, m_settings->shadow);
    x.Colour(IDC_SLOGAN_COLOUR, IDC_SLOGAN_COLOUR_BUTTON, m_settings->colour, "标语栏目的字体颜色");
    x.Number(IDC_SLOGAN_SIZE, m_settings->size);
    x.JoinedText(IDC_SLOGAN_TEXT, m_settings->text, "标语栏目的标语内容");
    x.Picture(IDC_SLOGAN_BACKGROUND, {program::names::kBackgroundDir, ""}, m_settings->background);
}

} // namespace editor
