#include "editor/NoticeDlg.h"

#include "program/ProgramFiles.h"
#include "editor/TemplateLines.h"
#include "framework/Trace.h"
#include "resources/ResourceIds.h"

#include <cstdint>

namespace editor {

namespace {

const PositionControls kPosition = {IDC_NOTICE_X, IDC_NOTICE_X_MODE, IDC_NOTICE_Y, IDC_NOTICE_Y_MODE, true};
const TemplateTexts kTemplateTexts = {kNewNoticeTemplateName, "确定要删除公告模版“%s”吗？", "公告模版删除成功！"};
// The page waits this long after each line it stores: a 13-line template adds 130 ms to
// every save.
constexpr DWORD kWaitAfterLineMs = 10;

// Traces every line of the edit as it is read.
void StoreLines(const std::string& editText, std::vector<storage::TemplateLine>& lines)
{
    const std::vector<std::string> editLines = EditLines(editText);
    fw::Trace("【公告】编辑框里面的模版数据个数:%d.\r\n", static_cast<int>(editLines.size()));
    lines.clear();
    for (const std::string& line : editLines) {
        const int length = static_cast<int>(line.size());
        fw::Trace("lineLength is %d.", length);
        fw::Trace("alloc buffer address is %d.", static_cast<int>(reinterpret_cast<intptr_t>(line.data())));
        fw::Trace("linebytecount is %d.", length);
        if (line.empty())
            continue;
        lines.push_back(line);
        Sleep(kWaitAfterLineMs);
    }
}

} // namespace

CNoticeDlg::CNoticeDlg()
    : CPage(IDD_NOTICE_PAGE, KeyRule::SwallowButTemplateEnter),
      m_templates(*this, {IDC_NOTICE_TEMPLATES, IDC_NOTICE_LINES}, kTemplateTexts, StoreLines)
{
}

void CNoticeDlg::Bind(storage::NoticeSettings& settings, storage::NoticeTemplateList& templates)
{
    m_settings = &settings;
    m_templates.Bind(templates, settings.templateGuid);
}

// "显示公告" greys how this partition shows the board, the title group inside it; the
// templates, which every partition shares, stay editable.
void CNoticeDlg::DoExchange(Exchange& x)
{
    storage::TextStyle& title = m_settings->titleStyle;

    x.CheckGroup(IDC_NOTICE_SHOW, m_settings->visible,
                 {IDC_NOTICE_X, IDC_NOTICE_X_MODE, IDC_NOTICE_Y, IDC_NOTICE_Y_MODE, IDC_NOTICE_TITLE_PICTURE,
                  IDC_NOTICE_BODY_PICTURE, IDC_NOTICE_SHOW_TITLE, IDC_NOTICE_TITLE_EFFECT, IDC_NOTICE_TITLE_BOLD,
                  IDC_NOTICE_NEW_TAG, IDC_NOTICE_TITLE_COLOUR, IDC_NOTICE_TITLE_BUTTON, IDC_NOTICE_TITLE_SIZE,
                  IDC_NOTICE_TITLE_TEXT, IDC_NOTICE_DIVIDER, IDC_NOTICE_COLOUR, IDC_NOTICE_COLOUR_BUTTON,
                  IDC_NOTICE_SIZE, IDC_NOTICE_ALIGN_CENTRE, IDC_NOTICE_ALIGN_LEFT, IDC_NOTICE_EFFECT});
    x.Position(kPosition, m_settings->position);
    x.Picture(IDC_NOTICE_TITLE_PICTURE, {program::names::kBackgroundDir, "标题"}, m_settings->titleBackground);
    x.Picture(IDC_NOTICE_BODY_PICTURE, {program::names::kBackgroundDir, "背景"}, m_settings->bodyBackground);

    x.CheckGroup(IDC_NOTICE_SHOW_TITLE, title.visible,
                 {IDC_NOTICE_TITLE_EFFECT, IDC_NOTICE_TITLE_BOLD, IDC_NOTICE_TITLE_COLOUR, IDC_NOTICE_TITLE_BUTTON,
                  IDC_NOTICE_TITLE_SIZE, IDC_NOTICE_TITLE_TEXT});
    x.Check(IDC_NOTICE_TITLE_EFFECT, title.shadow);
    x.Check(IDC_NOTICE_TITLE_BOLD, title.bold);
    x.Check(IDC_NOTICE_NEW_TAG, m_settings->showNewTag);
    x.Colour(IDC_NOTICE_TITLE_COLOUR, IDC_NOTICE_TITLE_BUTTON, title.colour, "公告栏目的标题字体颜色");
    x.Number(IDC_NOTICE_TITLE_SIZE, title.size);
    x.JoinedText(IDC_NOTICE_TITLE_TEXT, m_settings->titleText, "公告栏目的标题内容");

    x.Templates(m_templates);
    x.Picture(IDC_NOTICE_DIVIDER, {program::names::kBackgroundDir, "分割线"}, m_settings->divider);
    x.Colour(IDC_NOTICE_COLOUR, IDC_NOTICE_COLOUR_BUTTON, m_settings->colour, "公告栏目的字体颜色");
    x.Number(IDC_NOTICE_SIZE, m_settings->size);
    // As the runtime draws it: 1 is the left, any other value centres.
    x.Radio(IDC_NOTICE_ALIGN_LEFT, IDC_NOTICE_ALIGN_CENTRE, m_settings->alignment, kNoticeLeft, kNoticeCentred);
    x.Check(IDC_NOTICE_EFFECT, m_settings->shadow);
}

const fw::MessageMap& CNoticeDlg::Messages() const
{
    static const fw::MessageMap map(CPage::Messages(), {
        fw::OnCommand(IDC_NOTICE_TEMPLATES, CBN_SELCHANGE, &CNoticeDlg::OnTemplateChosen),
        fw::OnCommand(IDC_NOTICE_NEW, BN_CLICKED, &CNoticeDlg::OnNewTemplate),
        fw::OnCommand(IDC_NOTICE_DELETE, BN_CLICKED, &CNoticeDlg::OnDeleteTemplate),
    });
    return map;
}

} // namespace editor
