#include "editor/TitleDlg.h"

#include "program/ProgramFiles.h"
#include "resources/ResourceIds.h"

namespace editor {

namespace {
const PositionControls kPosition = {IDC_TITLE_X, IDC_TITLE_X_MODE, IDC_TITLE_Y, IDC_TITLE_Y_MODE, false};
} // namespace

CTitleDlg::CTitleDlg() : CPage(IDD_TITLE_PAGE, KeyRule::Default) {}

void CTitleDlg::DoExchange(Exchange& x)
{
    storage::TextStyle& cafe = m_name->cafeNameStyle;
    storage::CaptionLine& number = m_name->machineNumber;
    storage::CaptionLine& price = m_name->priceList;

    x.Position(kPosition, m_name->position);
    x.CheckGroup(IDC_TITLE_SHOW_NAME, cafe.visible,
                 {IDC_TITLE_SHOW_BACKGROUND, IDC_TITLE_NAME_EFFECT, IDC_TITLE_NAME_BOLD, IDC_TITLE_NAME_COLOUR,
                  IDC_TITLE_NAME_BUTTON, IDC_TITLE_NAME_SIZE});
    x.Check(IDC_TITLE_SHOW_BACKGROUND, cafe.backgroundVisible);
    x.Check(IDC_TITLE_NAME_EFFECT, cafe.shadow);
    x.Colour(IDC_TITLE_NAME_COLOUR, IDC_TITLE_NAME_BUTTON, cafe.colour, "名称栏目的网吧名称字体颜色");
    x.Number(IDC_TITLE_NAME_SIZE, cafe.size);
    x.Check(IDC_TITLE_NAME_BOLD, cafe.bold);

    x.CheckGroup(IDC_TITLE_SHOW_NUMBER, number.visible,
                 {IDC_TITLE_NUMBER_EFFECT, IDC_TITLE_NUMBER_BOLD, IDC_TITLE_NUMBER_OFFSET, IDC_TITLE_NUMBER_COLOUR,
                  IDC_TITLE_NUMBER_BUTTON, IDC_TITLE_NUMBER_SIZE, IDC_TITLE_NUMBER_TEXT});
    x.Check(IDC_TITLE_NUMBER_EFFECT, number.shadow);
    x.Colour(IDC_TITLE_NUMBER_COLOUR, IDC_TITLE_NUMBER_BUTTON, number.colour, "名称栏目的机号字体颜色");
    x.Number(IDC_TITLE_NUMBER_OFFSET, m_name->numberOffset);
    x.Number(IDC_TITLE_NUMBER_SIZE, number.size);
    x.JoinedText(IDC_TITLE_NUMBER_TEXT, number.text, "名称栏目的机号显示内容");
    x.Check(IDC_TITLE_NUMBER_BOLD, number.bold);

    x.CheckGroup(IDC_TITLE_SHOW_PRICE, price.visible,
                 {IDC_TITLE_PRICE_EFFECT, IDC_TITLE_PRICE_BOLD, IDC_TITLE_PRICE_COLOUR, IDC_TITLE_PRICE_BUTTON,
                  IDC_TITLE_PRICE_SIZE, IDC_TITLE_PRICE_TEXT});
    x.Check(IDC_TITLE_PRICE_EFFECT, price.shadow);
    x.Colour(IDC_TITLE_PRICE_COLOUR, IDC_TITLE_PRICE_BUTTON, price.colour, "名称栏目的收费标准字体颜色");
    x.Number(IDC_TITLE_PRICE_SIZE, price.size);
    x.JoinedText(IDC_TITLE_PRICE_TEXT, price.text, "名称栏目的收费标准显示内容");
    x.Check(IDC_TITLE_PRICE_BOLD, price.bold);

    x.Picture(IDC_TITLE_TITLE_PICTURE, {program::names::kBackgroundDir, "标题"}, m_name->titleBackground);
    x.Picture(IDC_TITLE_BODY_PICTURE, {program::names::kBackgroundDir, "背景"}, m_name->bodyBackground);
}

} // namespace editor
