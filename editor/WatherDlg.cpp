#include "editor/WatherDlg.h"

#include "program/ProgramFiles.h"
#include "editor/TemplateLines.h"
#include "resources/ResourceIds.h"
#include "framework/TraceBatch.h"

namespace editor {

namespace {

const PositionControls kPosition = {IDC_WEATHER_X, IDC_WEATHER_X_MODE, IDC_WEATHER_Y, IDC_WEATHER_Y_MODE, true};
// The main weather icon's side: "-右" is the left.
const char kIconLeft[] = "-右";
const char kIconRight[] = "右";
const TemplateTexts kTemplateTexts = {kNewWeatherTemplateName, "确定要删除天气模版“%s”吗？", "天气模版删除成功！"};

// Each stored line goes to the debugger too.
void StoreLines(const std::string& editText, std::vector<storage::TemplateLine>& lines)
{
    lines = TemplateLinesOf(editText);
    fw::TraceBatch trace;
    for (const storage::TemplateLine& line : lines)
        trace.Add(line + "\r\n");
}

} // namespace

CWatherDlg::CWatherDlg()
    : CPage(IDD_WEATHER_PAGE, KeyRule::SwallowButTemplateEnter),
      m_templates(*this, {IDC_WEATHER_TEMPLATES, IDC_WEATHER_LINES}, kTemplateTexts, StoreLines)
{
}

void CWatherDlg::Bind(storage::WeatherSettings& settings, storage::WeatherTemplateList& templates)
{
    m_settings = &settings;
    m_templates.Bind(templates, settings.templateGuid);
}

// "显示天气" greys how this partition shows the weather; the templates, which every
// partition shares, stay editable.
void CWatherDlg::DoExchange(Exchange& x)
{
    x.CheckGroup(IDC_WEATHER_SHOW, m_settings->visible,
                 {IDC_WEATHER_ICON_LEFT, IDC_WEATHER_ICON_RIGHT, IDC_WEATHER_X, IDC_WEATHER_X_MODE, IDC_WEATHER_Y,
                  IDC_WEATHER_Y_MODE, IDC_WEATHER_ICON_STYLE, IDC_WEATHER_BACKGROUND, IDC_WEATHER_CALENDAR,
                  IDC_WEATHER_EFFECT, IDC_WEATHER_COLOUR, IDC_WEATHER_COLOUR_BUTTON, IDC_WEATHER_SIZE});
    x.Radio(IDC_WEATHER_ICON_LEFT, IDC_WEATHER_ICON_RIGHT, m_settings->alignment, kIconLeft, kIconRight);
    x.Position(kPosition, m_settings->position);
    x.Colour(IDC_WEATHER_COLOUR, IDC_WEATHER_COLOUR_BUTTON, m_settings->colour, "天气栏目的字体颜色");
    x.Check(IDC_WEATHER_EFFECT, m_settings->shadow);
    x.Number(IDC_WEATHER_SIZE, m_settings->size);
    x.Templates(m_templates);
    x.Picture(IDC_WEATHER_ICON_STYLE, {program::names::kWeatherDir, "", true}, m_settings->iconStyle);
    x.Picture(IDC_WEATHER_BACKGROUND, {program::names::kBackgroundDir, "天气背景"}, m_settings->weatherBackground);
    x.Picture(IDC_WEATHER_CALENDAR, {program::names::kBackgroundDir, "日历"}, m_settings->calendarBackground);
}

const fw::MessageMap& CWatherDlg::Messages() const
{
    static const fw::MessageMap map(CPage::Messages(), {
        fw::OnCommand(IDC_WEATHER_TEMPLATES, CBN_SELCHANGE, &CWatherDlg::OnTemplateChosen),
        fw::OnCommand(IDC_WEATHER_NEW, BN_CLICKED, &CWatherDlg::OnNewTemplate),
        fw::OnCommand(IDC_WEATHER_DELETE, BN_CLICKED, &CWatherDlg::OnDeleteTemplate),
    });
    return map;
}

} // namespace editor
