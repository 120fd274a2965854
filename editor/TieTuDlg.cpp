#include "editor/TieTuDlg.h"

#include "program/ProgramFiles.h"
#include "editor/pagekit/PictureChoice.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>

namespace editor {

namespace {

const PositionControls kPosition = {IDC_STICKER_X, IDC_STICKER_X_MODE, IDC_STICKER_Y, IDC_STICKER_Y_MODE, false};
// The picture text that lets the runtime choose the holiday's sticker.
const char kAutomatic[] = "自动";
const char kPictureFilter[] = "PNG图片(*.png)|*.png|所有文件(*.*)|*.*";
// The pickers show a date as desk.ini stores it.
const char kDateFormat[] = "yyyy'年'M'月'd'日'";

// The application registers only the common control classes of its main window; the
// date pickers need theirs before the page's template is created.
void RegisterDatePickers()
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
}

} // namespace

CTieTuDlg::CTieTuDlg()
    : CPage(IDD_STICKER_PAGE, KeyRule::Default)
{
    RegisterDatePickers();
}

BOOL CTieTuDlg::OnInitDialog()
{
    for (int id : {IDC_STICKER_START_DATE, IDC_STICKER_END_DATE})
        SendDlgItemMessageA(m_hWnd, id, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(kDateFormat));
    return TRUE;
}

void CTieTuDlg::DoExchange(Exchange& x)
{
    x.CheckGroup(IDC_STICKER_SHOW, m_sticker->enabled,
                 {IDC_STICKER_PICTURE, IDC_STICKER_AUTO, IDC_STICKER_CHOOSE, IDC_STICKER_X, IDC_STICKER_X_MODE,
                  IDC_STICKER_Y, IDC_STICKER_Y_MODE, IDC_STICKER_START_DATE, IDC_STICKER_END_DATE});
    ExchangePicture(x);
    x.Position(kPosition, m_sticker->position);
    x.Date(IDC_STICKER_START_DATE, m_sticker->startDate);
    x.Date(IDC_STICKER_END_DATE, m_sticker->endDate);
    x.CheckGroup(IDC_STICKER_SHOW_ILLUSTRATIONS, m_illustration->enabled, {IDC_STICKER_ILLUSTRATIONS});
    x.Text(IDC_STICKER_ILLUSTRATIONS, m_illustration->content);
}

// The edit holds "自动" for an automatic picture, else the picture's name.
void CTieTuDlg::ExchangePicture(const Exchange& x)
{
    if (x.Loading()) {
        SetItemText(IDC_STICKER_PICTURE, m_sticker->autoPicture ? kAutomatic : m_sticker->picture);
        return;
    }
    m_sticker->picture = GetItemText(IDC_STICKER_PICTURE);
    m_sticker->autoPicture = m_sticker->picture == kAutomatic;
}

const fw::MessageMap& CTieTuDlg::Messages() const
{
    static const fw::MessageMap map(CPage::Messages(), {
        fw::OnCommand(IDC_STICKER_AUTO, BN_CLICKED, &CTieTuDlg::OnAutomaticPicture),
        fw::OnCommand(IDC_STICKER_CHOOSE, BN_CLICKED, &CTieTuDlg::OnChoosePicture),
    });
    return map;
}

void CTieTuDlg::OnAutomaticPicture()
{
    SetItemText(IDC_STICKER_PICTURE, kAutomatic);
}

// The runtime looks for the sticker by its name in 数据\贴图.
void CTieTuDlg::OnChoosePicture()
{
    std::string name;
    if (ChoosePictureInFolder(m_hWnd, kPictureFilter, program::names::kStickerDir, name))
        SetItemText(IDC_STICKER_PICTURE, name);
}

} // namespace editor
