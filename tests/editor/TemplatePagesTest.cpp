// The weather and notice pages on their own: what they load comes back unchanged, their
// templates byte for byte over many rounds; each control reaches exactly its field; the
// enable rules; the template commands with their guards and messages.
#include "tests/support/PageTestSupport.h"
#include "tests/support/RecordsEqual.h"

#include "editor/NoticeDlg.h"
#include "editor/WatherDlg.h"
#include "framework/Text.h"
#include "framework/Wnd.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

using editor_tests::Click;
using editor_tests::ClickOn;
using editor_tests::NameInputAnswer;
using editor_tests::Notify;
using editor_tests::PageTest;
using editor_tests::PumpMessages;
using editor_tests::SelectIndex;
using editor_tests::SelectItem;
using editor_tests::SelectText;
using editor_tests::TypeInto;
using storage::DesktopConfig;
using storage::NoticeTemplate;
using storage::SharedLists;
using storage::WeatherTemplate;

// What a weather or notice page edits: its part of the record and the shared lists.
struct Edited {
    DesktopConfig record;
    SharedLists lists;
};

// The lists are compared through DifferenceOf, which yields an empty text when they are equal.
// Tests that need to know what differs call it directly and print its result.
bool operator==(const Edited& a, const Edited& b)
{
    return a.record == b.record && storage_test::DifferenceOf(a.lists, b.lists).empty();
}

// Values away from the defaults that the test's picture folders hold; the partition names
// the second template of each list. Some lines end in a blank of their own.
Edited Sample()
{
    // The result is the same on each call, so tests use a second Sample() as the picture of what
    // should not have changed. A random or time-based value here would break those comparisons.
    Edited e;
    storage::WeatherSettings& w = e.record.weather;
    w.colour = "#10A0F0";
    w.shadow = true;
    w.size = 18;
    w.visible = false;
    // Offset takes a number as its text and centred takes "X", the pairs the page itself produces.
    // An unmatched pair would not survive loading and storing unchanged.
    w.position = {storage::kOffset, "-35", storage::kCentred, "X"};
    w.alignment = "右";
    w.iconStyle = "天气蓝色";
    w.weatherBackground = "天气背景2";
    w.calendarBackground = "日历2";

    storage::NoticeSettings& n = e.record.notice;
    // The notice and its title both start hidden, so clicks on either switch expect true. It also
    // means that the controls of the notice group are greyed when a test opens the page on an
    // unchanged sample.
    n.visible = false;
    n.position = {storage::kAutoFollow, "Z", storage::kOffset, "25"};
    n.colour = "#203040";
    n.size = 16;
    n.shadow = true;
    n.alignment = editor::kNoticeLeft;
    n.titleBackground = "标题2";
    n.bodyBackground = "背景2";
    n.titleStyle = {false, true, "#ABCDEF", false, 30, true};
    n.titleText = "〓本店公告〓";
    n.showNewTag = false;
    n.divider = "分割线2";

    // Three templates are the fewest that give the chosen one a neighbour on both sides, so
    // deleting it or choosing another can be told apart from an error at either end of the list.
    for (int t = 0; t < 3; ++t) {
        WeatherTemplate weather;
        weather.name = text::Format("天气模板%d", t);
        weather.guid = text::Format("A0000000000%d", t);
        weather.lines = storage::NewWeatherTemplate().lines;
        // The third line gets a trailing blank and a line holding only a blank is added at the
        // end. Both must survive storing, which removes just the blank that loading puts before a
        // line break. The index needs the default template to have at least three lines.
        weather.lines[2] += " ";
        weather.lines.push_back(" ");
        e.lists.weatherTemplates.push_back(weather);

        NoticeTemplate notice;
        notice.name = text::Format("公告模板%d", t);
        notice.guid = text::Format("B0000000000%d", t);
        // The second line ends in a blank of its own here too, so the notice page meets the same
        // trimming question as the weather page.
        notice.lines = {"<行间距>|15", text::Format("第%d条 |#FFFFFF|18 ", t), "<分割线>|30", "请爱护公物|15"};
        e.lists.noticeTemplates.push_back(notice);
    }
    // The guids are read back from the finished lists. The middle template is chosen on purpose: a
    // page that simply fell back to the first one would be noticed.
    w.templateGuid = e.lists.weatherTemplates[1].guid;
    n.templateGuid = e.lists.noticeTemplates[1].guid;
    return e;
}

// A page class with its binding.
struct PageKind {
    // The function members hide which list and which part of the record a page uses, so one test
    // body can run for both pages. The initialisers below are positional, and their order must
    // follow these fields.
    const char* name;
    std::function<std::unique_ptr<editor::CPage>()> make;
    // As the binder casts to the concrete page class without a check, it may only be given a page
    // made by `make` of the same kind.
    std::function<void(editor::CPage&, Edited&)> bind;
    int templates, lines, newButton, deleteButton;
    // The template list in `e`: its names, guids and lines, and the guid the partition names.
    std::function<std::vector<std::string>(const Edited&)> names;
    // The index is checked with at(), so asking for a template that was not added throws instead
    // of reading past the list.
    std::function<std::vector<std::string>(const Edited&, size_t)> linesOf;
    std::function<std::string(const Edited&)> chosenGuid;
    const char* newTitle;
    const char* newPrompt;
    // The text contains the name of the second sample template. Changing the names or the choice
    // in Sample() means changing this text as well.
    const char* askDelete; // for the template the sample chooses
    const char* deleted;
};

// A template because the weather and notice lists hold different types; all it needs from an
// element is a `name`. The order of the list is kept, which the tests rely on when they compare it
// with the combo box.
template <class List>
std::vector<std::string> NamesOf(const List& list)
{
    std::vector<std::string> names;
    for (const auto& t : list)
        names.push_back(t.name);
    return names;
}

const PageKind kWeather = {
    "天气栏目",
    [] { return std::make_unique<editor::CWatherDlg>(); },
    [](editor::CPage& page, Edited& e) {
        // The page receives the template list itself along with its settings. New and delete
        // change this list at once, while edited lines wait for Store.
        static_cast<editor::CWatherDlg&>(page).Bind(e.record.weather, e.lists.weatherTemplates);
    },
    IDC_WEATHER_TEMPLATES,
    IDC_WEATHER_LINES,
    IDC_WEATHER_NEW,
    IDC_WEATHER_DELETE,
    [](const Edited& e) { return NamesOf(e.lists.weatherTemplates); },
    [](const Edited& e, size_t i) { return e.lists.weatherTemplates.at(i).lines; },
    [](const Edited& e) { return e.record.weather.templateGuid; },
    "新建天气模板",
    "请输入新的天气模板名称：",
    "确定要删除天气模版“天气模板1”吗？",
    "天气模版删除成功！",
};
const PageKind kNotice = {
    "公告栏目",
    [] { return std::make_unique<editor::CNoticeDlg>(); },
    [](editor::CPage& page, Edited& e) {
        static_cast<editor::CNoticeDlg&>(page).Bind(e.record.notice, e.lists.noticeTemplates);
    },
    IDC_NOTICE_TEMPLATES,
    IDC_NOTICE_LINES,
    IDC_NOTICE_NEW,
    IDC_NOTICE_DELETE,
    [](const Edited& e) { return NamesOf(e.lists.noticeTemplates); },
    [](const Edited& e, size_t i) { return e.lists.noticeTemplates.at(i).lines; },
    [](const Edited& e) { return e.record.notice.templateGuid; },
    "新建公告模板",
    "请输入新的公告模板名称：",
    "确定要删除公告模版“公告模板1”吗？",
    "公告模版删除成功！",
};
// The tests loop over this array for the behaviour the two pages share. What only one page has,
// such as the icon side or the title group, is tested on that page alone.
const PageKind* const kKinds[] = {&kWeather, &kNotice};

class TemplatePagesTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Each prefix has two files, one for the sample's value and one for a case to switch to.
        // 天气背景 also contains the word 背景, which shows whether the body list matches the beginning
        // of a name or any part of it.
        AddPictures("数据\\背景", {"天气背景.png", "天气背景2.png", "日历2.png", "日历.png", "标题2.png",
                                   "标题黄色.png", "背景2.png", "背景.png", "分割线2.png", "分割线蓝色.png"});
        // A plain file lies beside the style directories and must not turn up as an icon style.
        AddPictures("数据\\天气", {"说明.txt"});
        for (const char* style : {"天气黄色", "天气蓝色"})
            CreateDirectoryA((dir_ / (std::string("数据\\天气\\") + style)).c_str(), nullptr);
    }

    std::unique_ptr<editor::CPage> Open(const PageKind& kind, Edited& e)
    {
        // The page stays bound to `e`, and Store writes straight into it. The tests therefore look
        // at their own `Edited` object afterwards, and it has to stay alive while the page is in
        // use.
        return OpenPage(kind.make(), [&](editor::CPage& page) { kind.bind(page, e); });
    }

    static int Selection(HWND page, int id)
    {
        // CB_GETCURSEL gives the zero-based index, or CB_ERR when nothing is selected.
        return static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
    }
};

TEST_F(TemplatePagesTest, WhatAPageLoadsItStoresIntoAFreshRecord)
{
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        Edited sample = Sample();
        auto page = Open(*kind, sample);
        Edited fresh;
        // The lists are copied in before the page is bound again, because the template guid and
        // the edited lines only have a meaning together with the list they belong to. The record
        // stays at its defaults.
        fresh.lists = sample.lists;
        kind->bind(*page, fresh);
        page->Store();
        // Each page must fill its own part and leave the other page's part at the defaults, so the
        // expected side switches with the kind.
        EXPECT_TRUE(fresh.record.weather == (kind == &kWeather ? sample.record.weather : DesktopConfig().weather));
        EXPECT_TRUE(fresh.record.notice == (kind == &kNotice ? sample.record.notice : DesktopConfig().notice));
        EXPECT_EQ(storage_test::DifferenceOf(fresh.lists, sample.lists), "");
    }
}

// Loading puts a blank before each line break; storing takes exactly that blank away.
TEST_F(TemplatePagesTest, TenRoundsOfLoadAndStoreLeaveEveryTemplateByteForByte)
{
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        const Edited sample = Sample();
        Edited edited = sample;
        auto page = Open(*kind, edited);
        // This confirms that the sample really exercises the rule: one line has to end in its own
        // blank plus the joining one. Without such a line, a store that trimmed every trailing
        // blank would pass the rounds below.
        EXPECT_EQ(Text(page->m_hWnd, kind->lines).find("  \r\n") != std::string::npos, true)
            << "a line's own blank, then the joining one";
        // One round could hide a small drift. Over ten, a blank gained or lost each time adds up,
        // and the last Store writes the result into the record and lists for the comparison.
        for (int round = 0; round < 10; ++round) {
            page->Store();
            page->Load();
        }
        page->Store();
        EXPECT_TRUE(edited == sample) << storage_test::DifferenceOf(edited.lists, sample.lists);
    }
}

TEST_F(TemplatePagesTest, EachControlChangesExactlyItsField)
{
    struct Case {
        const PageKind* kind;
        const char* what;
        std::function<void(HWND)> act;
        std::function<void(Edited&)> expect;
    };
    // Most cases touch one field. Template lines are typed in joined form: in "甲=$city \r\n乙" the
    // blank before the break is removed on storing. In the notice case the middle line is nothing
    // but that blank, so it becomes empty and is dropped, leaving two lines. Choosing a template
    // changes only the guid in the record.
    const Case cases[] = {
        {&kWeather, "show", ClickOn(IDC_WEATHER_SHOW), [](Edited& e) { e.record.weather.visible = true; }},
        {&kWeather, "icon left", ClickOn(IDC_WEATHER_ICON_LEFT), [](Edited& e) { e.record.weather.alignment = "-右"; }},
        {&kWeather, "x text", TypeInto(IDC_WEATHER_X, "12"), [](Edited& e) { e.record.weather.position.xText = "12"; }},
        {&kWeather, "x follows", SelectIndex(IDC_WEATHER_X_MODE, 2),
         [](Edited& e) { e.record.weather.position.xMode = 3;
             // The third item, index 2, is stored as mode 3 and puts "Z" in place of the sample's
             // "-35".
             e.record.weather.position.xText = "Z"; }},
        {&kWeather, "y by number", SelectIndex(IDC_WEATHER_Y_MODE, 0),
         [](Edited& e) { e.record.weather.position.yMode = 1; }},
        {&kWeather, "colour as typed", TypeInto(IDC_WEATHER_COLOUR, "#fff"), [](Edited& e) { e.record.weather.colour = "#fff"; }},
        {&kWeather, "effect", ClickOn(IDC_WEATHER_EFFECT), [](Edited& e) { e.record.weather.shadow = false; }},
        {&kWeather, "size 20px", TypeInto(IDC_WEATHER_SIZE, "20px"), [](Edited& e) { e.record.weather.size = 20; }},
        {&kWeather, "icon style", SelectText(IDC_WEATHER_ICON_STYLE, "天气黄色"),
         [](Edited& e) { e.record.weather.iconStyle = "天气黄色"; }},
        {&kWeather, "weather background", SelectText(IDC_WEATHER_BACKGROUND, "天气背景"),
         [](Edited& e) { e.record.weather.weatherBackground = "天气背景"; }},
        {&kWeather, "calendar background", SelectText(IDC_WEATHER_CALENDAR, "日历"),
         [](Edited& e) { e.record.weather.calendarBackground = "日历"; }},
        {&kWeather, "template chosen", SelectIndex(IDC_WEATHER_TEMPLATES, 2),
         [](Edited& e) { e.record.weather.templateGuid = e.lists.weatherTemplates[2].guid; }},
        {&kWeather, "template lines", TypeInto(IDC_WEATHER_LINES, "甲=$city \r\n乙=$DD|#FFFFFF|28"),
         [](Edited& e) { e.lists.weatherTemplates[1].lines = {"甲=$city", "乙=$DD|#FFFFFF|28"}; }},

        {&kNotice, "show", ClickOn(IDC_NOTICE_SHOW), [](Edited& e) { e.record.notice.visible = true; }},
        {&kNotice, "x text", TypeInto(IDC_NOTICE_X, "-7"),
         [](Edited& e) { e.record.notice.position.xText = "-7"; }},
        {&kNotice, "x centred", SelectIndex(IDC_NOTICE_X_MODE, 1),
         [](Edited& e) { e.record.notice.position.xMode = 2;
             // Index 1 is stored as mode 2, and the text follows from "Z" to "X".
             e.record.notice.position.xText = "X"; }},
        {&kNotice, "y follows", SelectIndex(IDC_NOTICE_Y_MODE, 2),
         [](Edited& e) { e.record.notice.position.yMode = 3;
             e.record.notice.position.yText = "Z"; }},
        {&kNotice, "title picture", SelectText(IDC_NOTICE_TITLE_PICTURE, "标题黄色"),
         [](Edited& e) { e.record.notice.titleBackground = "标题黄色"; }},
        {&kNotice, "body picture", SelectText(IDC_NOTICE_BODY_PICTURE, "背景"),
         [](Edited& e) { e.record.notice.bodyBackground = "背景"; }},
        {&kNotice, "show title", ClickOn(IDC_NOTICE_SHOW_TITLE),
         [](Edited& e) { e.record.notice.titleStyle.visible = true; }},
        {&kNotice, "title effect", ClickOn(IDC_NOTICE_TITLE_EFFECT),
         [](Edited& e) { e.record.notice.titleStyle.shadow = true; }},
        {&kNotice, "title bold", ClickOn(IDC_NOTICE_TITLE_BOLD), [](Edited& e) { e.record.notice.titleStyle.bold = false; }},
        {&kNotice, "new tag", ClickOn(IDC_NOTICE_NEW_TAG), [](Edited& e) { e.record.notice.showNewTag = true; }},
        {&kNotice, "title colour", TypeInto(IDC_NOTICE_TITLE_COLOUR, "#010203"),
         [](Edited& e) { e.record.notice.titleStyle.colour = "#010203"; }},
        {&kNotice, "title size", TypeInto(IDC_NOTICE_TITLE_SIZE, "22"), [](Edited& e) { e.record.notice.titleStyle.size = 22; }},
        {&kNotice, "title text", TypeInto(IDC_NOTICE_TITLE_TEXT, " 今日公告 "),
         [](Edited& e) { e.record.notice.titleText = " 今日公告 "; }},
        {&kNotice, "template chosen", SelectIndex(IDC_NOTICE_TEMPLATES, 0),
         [](Edited& e) { e.record.notice.templateGuid = e.lists.noticeTemplates[0].guid; }},
        {&kNotice, "divider", SelectText(IDC_NOTICE_DIVIDER, "分割线蓝色"),
         [](Edited& e) { e.record.notice.divider = "分割线蓝色"; }},
        {&kNotice, "body colour", TypeInto(IDC_NOTICE_COLOUR, "#0A0B0C"), [](Edited& e) { e.record.notice.colour = "#0A0B0C"; }},
        {&kNotice, "body size 20px", TypeInto(IDC_NOTICE_SIZE, "20px"), [](Edited& e) { e.record.notice.size = 20; }},
        // The radios are greyed while the notice is hidden, and a greyed radio button does
        // not clear its partner.
        {&kNotice, "centred",
         [](HWND page) {
             // The notice has to be switched on first, which is why this case expects two changed
             // fields rather than one.
             Click(page, IDC_NOTICE_SHOW);
             Click(page, IDC_NOTICE_ALIGN_CENTRE);
         },
         [](Edited& e) {
             e.record.notice.visible = true;
             e.record.notice.alignment = editor::kNoticeCentred;
         }},
        {&kNotice, "body effect", ClickOn(IDC_NOTICE_EFFECT), [](Edited& e) { e.record.notice.shadow = false; }},
        {&kNotice, "template lines", TypeInto(IDC_NOTICE_LINES, "一|15 \r\n \r\n二|#FF0000|18"),
         [](Edited& e) { e.lists.noticeTemplates[1].lines = {"一|15", "二|#FF0000|18"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind->name << ": " << c.what);
        Edited edited = Sample();
        auto page = Open(*c.kind, edited);
        c.act(page->m_hWnd);
        // The page writes straight into `edited`, so the record and the lists are checked
        // separately below and a failure tells which of them is wrong.
        page->Store();
        Edited expected = Sample();
        c.expect(expected);
        EXPECT_TRUE(edited.record == expected.record) << "the record";
        EXPECT_EQ(storage_test::DifferenceOf(edited.lists, expected.lists), "");
    }
}

TEST_F(TemplatePagesTest, MainCheckBoxesEnableTheirGroupsAndTheTemplatesStayEditable)
{
    // These controls must stay usable whatever the switches say, because the templates belong to
    // the shared lists and not to the one partition being shown or hidden.
    const std::vector<int> templateControls[] = {
        {IDC_WEATHER_TEMPLATES, IDC_WEATHER_NEW, IDC_WEATHER_DELETE, IDC_WEATHER_LINES},
        {IDC_NOTICE_TEMPLATES, IDC_NOTICE_NEW, IDC_NOTICE_DELETE, IDC_NOTICE_LINES},
    };
    const std::vector<int> titleGroup = {IDC_NOTICE_TITLE_EFFECT, IDC_NOTICE_TITLE_BOLD, IDC_NOTICE_TITLE_COLOUR,
                                         IDC_NOTICE_TITLE_BUTTON, IDC_NOTICE_TITLE_SIZE, IDC_NOTICE_TITLE_TEXT};
    struct Case {
        const PageKind* kind;
        int switchId;
        std::vector<int> governed;
        // This is a reference to one of the vectors above, not a copy, so those vectors must be
        // declared before the cases and outlive them.
        const std::vector<int>& alwaysEnabled;
    };
    // The notice switch also governs the title group, since hiding the notice greys the title
    // controls with the rest. The title's own switch has a separate case with that group alone.
    const Case cases[] = {
        {&kWeather, IDC_WEATHER_SHOW,
         {IDC_WEATHER_ICON_LEFT, IDC_WEATHER_ICON_RIGHT, IDC_WEATHER_X, IDC_WEATHER_X_MODE, IDC_WEATHER_Y,
          IDC_WEATHER_Y_MODE, IDC_WEATHER_ICON_STYLE, IDC_WEATHER_BACKGROUND, IDC_WEATHER_CALENDAR,
          IDC_WEATHER_EFFECT, IDC_WEATHER_COLOUR, IDC_WEATHER_COLOUR_BUTTON, IDC_WEATHER_SIZE},
         templateControls[0]},
        {&kNotice, IDC_NOTICE_SHOW,
         {IDC_NOTICE_X, IDC_NOTICE_X_MODE, IDC_NOTICE_Y, IDC_NOTICE_Y_MODE, IDC_NOTICE_TITLE_PICTURE,
          IDC_NOTICE_BODY_PICTURE, IDC_NOTICE_SHOW_TITLE, IDC_NOTICE_NEW_TAG, IDC_NOTICE_DIVIDER, IDC_NOTICE_COLOUR,
          IDC_NOTICE_COLOUR_BUTTON, IDC_NOTICE_SIZE, IDC_NOTICE_ALIGN_CENTRE, IDC_NOTICE_ALIGN_LEFT,
          IDC_NOTICE_EFFECT, IDC_NOTICE_TITLE_EFFECT, IDC_NOTICE_TITLE_BOLD, IDC_NOTICE_TITLE_COLOUR,
          IDC_NOTICE_TITLE_BUTTON, IDC_NOTICE_TITLE_SIZE, IDC_NOTICE_TITLE_TEXT},
         templateControls[1]},
        {&kNotice, IDC_NOTICE_SHOW_TITLE, titleGroup, templateControls[1]},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.kind->name << " " << c.switchId << (on ? " on" : " off"));
            Edited edited = Sample();
            // The other switch of the notice page stays on, so that it does not grey the group.
            edited.record.weather.visible = on;
            edited.record.notice.visible = c.switchId == IDC_NOTICE_SHOW ? on : true;
            // With the title switch off, its group would stay grey even after the notice is turned
            // on, and the case for the notice switch would fail on those controls.
            edited.record.notice.titleStyle.visible = c.switchId == IDC_NOTICE_SHOW_TITLE ? on : true;
            auto page = Open(*c.kind, edited);
            auto expectEnabled = [&](bool enabled) {
                for (int id : c.governed)
                    EXPECT_EQ(IsWindowEnabled(page->GetDlgItem(id)) != FALSE, enabled) << id;
                for (int id : c.alwaysEnabled)
                    EXPECT_TRUE(IsWindowEnabled(page->GetDlgItem(id))) << id;
            };
            // The rule is checked once as loaded and once after a click, with the always-enabled
            // controls checked both times.
            expectEnabled(on);
            Click(page->m_hWnd, c.switchId);
            expectEnabled(!on);
        }
    }
}

// The title group sits inside the notice group: it is enabled only while both switches are on.
TEST_F(TemplatePagesTest, TheTitleGroupNeedsBothItsSwitchAndTheNoticeSwitch)
{
    // The clicks walk through the four combinations in turn: notice off with title on, both on,
    // title off, both off. Each step changes one switch, so a wrong state points to the switch
    // that was just clicked.
    Edited edited = Sample();
    edited.record.notice.visible = false;
    edited.record.notice.titleStyle.visible = true;
    auto page = Open(kNotice, edited);
    HWND title = page->GetDlgItem(IDC_NOTICE_TITLE_TEXT);
    EXPECT_FALSE(IsWindowEnabled(title)) << "notice off, title on";
    Click(page->m_hWnd, IDC_NOTICE_SHOW);
    EXPECT_TRUE(IsWindowEnabled(title)) << "both on";
    Click(page->m_hWnd, IDC_NOTICE_SHOW_TITLE);
    EXPECT_FALSE(IsWindowEnabled(title)) << "notice on, title off";
    // The title's own check box depends on the notice switch alone. If it greyed itself when
    // unticked, the operator could not turn the title on again.
    EXPECT_TRUE(IsWindowEnabled(page->GetDlgItem(IDC_NOTICE_SHOW_TITLE)));
    Click(page->m_hWnd, IDC_NOTICE_SHOW);
    EXPECT_FALSE(IsWindowEnabled(title)) << "both off";
    EXPECT_FALSE(IsWindowEnabled(page->GetDlgItem(IDC_NOTICE_SHOW_TITLE)));
}

TEST_F(TemplatePagesTest, ThePartitionsTemplateIsChosenAndShownWithItsLinesJoined)
{
    // This rebuilds the text that loading should produce: "a" and "b" become "a \r\nb", with no
    // blank or break after the last line. A template without lines would make at(0) throw, so it
    // is used only for templates that have some.
    auto joined = [](const std::vector<std::string>& lines) {
        std::string text = lines.at(0);
        for (size_t i = 1; i < lines.size(); ++i)
            text += " \r\n" + lines[i];
        return text;
    };
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        Edited edited = Sample();
        auto page = Open(*kind, edited);
        EXPECT_EQ(Items(page->m_hWnd, kind->templates), kind->names(edited));
        EXPECT_EQ(Selection(page->m_hWnd, kind->templates), 1);
        EXPECT_EQ(Text(page->m_hWnd, kind->lines), joined(kind->linesOf(edited, 1)));

        // Another choice shows that template and names it at once.
        SelectItem(page->m_hWnd, kind->templates, 2);
        // No Store has run yet. The choice of a template reaches the record immediately, unlike
        // edits to its lines.
        EXPECT_EQ(kind->chosenGuid(edited), (kind == &kWeather ? "A00000000002" : "B00000000002"));
        EXPECT_EQ(Text(page->m_hWnd, kind->lines), joined(kind->linesOf(edited, 2)));
    }
}

// A guid that names no template chooses nothing: the edit keeps its text and no template
// is touched.
TEST_F(TemplatePagesTest, AGuidThatNamesNoTemplateChoosesNothing)
{
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        Edited edited = Sample();
        // The value has the length of a real guid but matches none in the sample lists.
        edited.record.weather.templateGuid = edited.record.notice.templateGuid = "FFFFFFFFFFFF";
        const Edited before = edited;
        // The page is created by hand rather than through Open, because the edit must already hold
        // a text before the first Load to show that loading leaves it alone.
        std::unique_ptr<editor::CPage> page = kind->make();
        ASSERT_TRUE(page->Create(Host()));
        SetText(page->m_hWnd, kind->lines, "还在这里");
        kind->bind(*page, edited);
        page->Load();
        EXPECT_EQ(Selection(page->m_hWnd, kind->templates), CB_ERR);
        EXPECT_EQ(Text(page->m_hWnd, kind->lines), "还在这里");
        // With no template selected, the text in the edit has no place to go. Store must neither
        // write it into a template nor replace the unknown guid, so the whole state is compared.
        page->Store();
        EXPECT_TRUE(edited == before);
    }
}

TEST_F(TemplatePagesTest, NewAsksForANameAndAddsAnEmptyTemplateChosenAtTheEnd)
{
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        Edited edited = Sample();
        auto page = Open(*kind, edited);
        // The object supplies the reply to the name dialog and records what the page asked for. It
        // has to be in place before the button is pressed, or the dialog would not find its
        // answer.
        NameInputAnswer answer(std::string(" 夏季 "));
        Notify(page->m_hWnd, kind->newButton, BN_CLICKED);
        EXPECT_EQ(answer.asked, 1);
        EXPECT_EQ(answer.title, kind->newTitle);
        EXPECT_EQ(answer.prompt, kind->newPrompt);
        EXPECT_EQ(answer.initial, "");

        std::vector<std::string> names = kind->names(Sample());
        // The blanks around the name are kept. Only a name with nothing else in it is refused, as
        // the next test shows.
        names.push_back(" 夏季 ");
        EXPECT_EQ(kind->names(edited), names);
        EXPECT_EQ(Items(page->m_hWnd, kind->templates), names);
        // The sample's templates take the indices 0 to 2, so the new one at the end has index 3.
        EXPECT_EQ(Selection(page->m_hWnd, kind->templates), 3);
        // Sample() shows that default weather lines exist, but the command must not use them: the
        // list entry is empty and so is the edit.
        EXPECT_TRUE(kind->linesOf(edited, 3).empty()) << "not the default lines";
        EXPECT_EQ(Text(page->m_hWnd, kind->lines), "");
        // The keyboard focus moves to the lines, so the operator can type the content straight
        // after naming the template.
        EXPECT_EQ(GetFocus(), page->GetDlgItem(kind->lines));
        // The guid is newly made, so only its form can be checked: twelve characters, each a digit
        // or a capital letter from A to F. The partition names the new template at once.
        const std::string guid = kind->chosenGuid(edited);
        EXPECT_EQ(guid.size(), 12u);
        EXPECT_EQ(guid.find_first_not_of("0123456789ABCDEF"), std::string::npos) << guid;
        EXPECT_TRUE(boxes_.empty());

        SetText(page->m_hWnd, kind->lines, "第一行=$city|#FFFFFF|20");
        // An empty template can be filled like any other, and its lines reach the list only
        // through this Store.
        page->Store();
        EXPECT_EQ(kind->linesOf(edited, 3), std::vector<std::string>{"第一行=$city|#FFFFFF|20"});
    }
}

TEST_F(TemplatePagesTest, NewIsCancelledOrRefusedWithoutAName)
{
    struct Case {
        // No value means the dialog was cancelled, which ends the command silently. An empty
        // string means OK was pressed without a name, which is an error.
        std::optional<std::string> answer;
        bool refused;
    };
    // Blanks and tabs alone count as no name.
    const Case cases[] = {{std::nullopt, false}, {std::string(""), true}, {std::string("  \t "), true}};
    for (const PageKind* kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind->name << " [" << c.answer.value_or("cancel") << "]");
            // The fixture collects message boxes across the whole test, so the record of the
            // previous case has to be emptied before the boxes are counted.
            boxes_.clear();
            Edited edited = Sample();
            auto page = Open(*kind, edited);
            NameInputAnswer answer(c.answer);
            Notify(page->m_hWnd, kind->newButton, BN_CLICKED);
            // A refused name is asked for again with the text typed, all of it selected;
            // this test cancels then.
            ASSERT_EQ(answer.asked, c.refused ? 2 : 1);
            if (c.refused) {
                // The second question must start with what was typed, even if that is only blanks,
                // and with the text selected so that typing replaces it.
                EXPECT_EQ(answer.initials[1], *c.answer);
                EXPECT_TRUE(answer.initialSelected[1]);
            }
            // Neither a cancel nor a refusal may leave a trace: no half-made template in the list
            // and no changed guid.
            EXPECT_TRUE(edited == Sample());
            EXPECT_EQ(Items(page->m_hWnd, kind->templates).size(), 3u);
            EXPECT_EQ(Selection(page->m_hWnd, kind->templates), 1);
            // The count is asserted because the first box is read next. There is one box for a
            // refusal and none for a cancel.
            ASSERT_EQ(boxes_.size(), c.refused ? 1u : 0u);
            if (c.refused) {
                EXPECT_EQ(boxes_[0].text, "模版名称不能为空，请输入模版名称！");
                EXPECT_EQ(boxes_[0].caption, "澜岳桌面");
                EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
                EXPECT_EQ(boxes_[0].owner, page->m_hWnd);
            }
        }
    }
}

TEST_F(TemplatePagesTest, DeleteRemovesTheChosenTemplateAndChoosesTheFirst)
{
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        boxes_.clear();
        Edited edited = Sample();
        auto page = Open(*kind, edited);
        // The chosen template gets an unsaved edit before it is deleted. The end of the test
        // checks that this text does not turn up in a template that is left.
        SetText(page->m_hWnd, kind->lines, "删掉的编辑");
        // 否, the default, keeps the template.
        answers_ = {IDNO};
        Notify(page->m_hWnd, kind->deleteButton, BN_CLICKED);
        EXPECT_TRUE(edited == Sample());
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, kind->askDelete);
        // MB_DEFBUTTON2 makes No the default, so pressing Enter by reflex does not delete a
        // template.
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        EXPECT_EQ(boxes_[0].owner, page->m_hWnd);
        boxes_.clear();
        answers_ = {IDYES};
        Notify(page->m_hWnd, kind->deleteButton, BN_CLICKED);

        const std::vector<std::string> all = kind->names(Sample());
        // The second of three templates goes, so the first and the third remain in their old
        // order.
        EXPECT_EQ(kind->names(edited), (std::vector<std::string>{all[0], all[2]}));
        EXPECT_EQ(Items(page->m_hWnd, kind->templates), kind->names(edited));
        EXPECT_EQ(Selection(page->m_hWnd, kind->templates), 0);
        // The partition must not go on naming a deleted template, so its guid moves to the first
        // one together with the selection.
        EXPECT_EQ(kind->chosenGuid(edited), (kind == &kWeather ? "A00000000000" : "B00000000000"));
        EXPECT_EQ(Text(page->m_hWnd, kind->lines).find(kind->linesOf(edited, 0)[0]), 0u);
        // The question comes first and the success message second; the refused attempt was cleared
        // from the list above.
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[1].text, kind->deleted);
        EXPECT_EQ(boxes_[1].caption, "澜岳桌面");
        EXPECT_EQ(boxes_[1].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        EXPECT_EQ(boxes_[1].owner, page->m_hWnd);

        // Down to one template, which is kept without a question.
        answers_ = {IDYES};
        Notify(page->m_hWnd, kind->deleteButton, BN_CLICKED);
        // The first press deletes template 0, which was chosen after the last deletion, and adds a
        // question and a message. The second meets the last template and adds only the refusal, so
        // the two earlier boxes grow to five, and the single Yes is enough.
        Notify(page->m_hWnd, kind->deleteButton, BN_CLICKED);
        EXPECT_EQ(kind->names(edited), std::vector<std::string>{all[2]});
        EXPECT_EQ(Items(page->m_hWnd, kind->templates), std::vector<std::string>{all[2]});
        ASSERT_EQ(boxes_.size(), 5u);
        EXPECT_EQ(boxes_[4].text, "亲，只剩下一个模版了，还是保留着吧！");
        EXPECT_EQ(boxes_[4].caption, "澜岳桌面");
        EXPECT_EQ(boxes_[4].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
        page->Store();
        // The remaining template now sits at index 0 but must keep its own lines. Edits kept by
        // position instead of by template could be written into the wrong one here.
        EXPECT_EQ(kind->linesOf(edited, 0), kind->linesOf(Sample(), 2)) << "the deleted edit went with its template";
    }
}

// Edits of one template survive choosing another; nothing reaches the templates before a
// store, which then stores every edited one.
TEST_F(TemplatePagesTest, EditsOfATemplateLeftForAnotherAreKeptUntilTheStore)
{
    for (const PageKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        Edited edited = Sample();
        auto page = Open(*kind, edited);
        // Template 1 is edited, then template 0, then a new one. Choosing another template or
        // adding one must put the current text aside without splitting it into lines yet.
        SetText(page->m_hWnd, kind->lines, "第一 \r\n第二");
        SelectItem(page->m_hWnd, kind->templates, 0);
        SetText(page->m_hWnd, kind->lines, "零");
        NameInputAnswer answer(std::string("新的"));
        Notify(page->m_hWnd, kind->newButton, BN_CLICKED);
        SetText(page->m_hWnd, kind->lines, "新的一行");
        EXPECT_EQ(kind->linesOf(edited, 1), kind->linesOf(Sample(), 1)) << "not stored yet";

        SelectItem(page->m_hWnd, kind->templates, 1);
        // The edit comes back exactly as typed, including the blank before the break, since it has
        // not been through a store.
        EXPECT_EQ(Text(page->m_hWnd, kind->lines), "第一 \r\n第二");
        page->Store();
        // One Store writes the edits of three templates, though only one is shown. Template 2 was
        // never opened and must keep the sample's lines.
        EXPECT_EQ(kind->linesOf(edited, 0), std::vector<std::string>{"零"});
        EXPECT_EQ(kind->linesOf(edited, 1), (std::vector<std::string>{"第一", "第二"}));
        EXPECT_EQ(kind->linesOf(edited, 2), kind->linesOf(Sample(), 2));
        EXPECT_EQ(kind->linesOf(edited, 3), std::vector<std::string>{"新的一行"});

        // A reload shows the stored lines, not the edits of before.
        page->Load();
        SelectItem(page->m_hWnd, kind->templates, 0);
        EXPECT_EQ(Text(page->m_hWnd, kind->lines), "零");
    }
}

TEST_F(TemplatePagesTest, TheMainIconSideIsLeftOnlyForMinusRight)
{
    // The last column is what a store writes back. Two radio buttons can express only two values,
    // so "-左" and the empty text load as the right side and are stored as "右"; the original text
    // is not kept.
    const struct {
        const char* stored;
        bool left;
        const char* storedBack;
    } cases[] = {{"-右", true, "-右"}, {"右", false, "右"}, {"-左", false, "右"}, {"", false, "右"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Edited edited = Sample();
        edited.record.weather.alignment = c.stored;
        auto page = Open(kWeather, edited);
        EXPECT_EQ(IsDlgButtonChecked(page->m_hWnd, IDC_WEATHER_ICON_LEFT) == BST_CHECKED, c.left);
        EXPECT_EQ(IsDlgButtonChecked(page->m_hWnd, IDC_WEATHER_ICON_RIGHT) == BST_CHECKED, !c.left);
        page->Store();
        EXPECT_EQ(edited.record.weather.alignment, c.storedBack);
    }
}

// The runtime puts the body on the left for 1 alone and centres it for any other value.
TEST_F(TemplatePagesTest, ANoticeAlignmentOtherThanLeftLoadsAsCentred)
{
    // Only 1 selects the left button. The values 0, 2 and -1 all select the centre and are stored
    // as 0, so 2 and -1 do not survive a store.
    for (int alignment : {0, 1, 2, -1}) {
        SCOPED_TRACE(alignment);
        Edited edited = Sample();
        edited.record.notice.alignment = alignment;
        auto page = Open(kNotice, edited);
        EXPECT_EQ(IsDlgButtonChecked(page->m_hWnd, IDC_NOTICE_ALIGN_LEFT) == BST_CHECKED, alignment == 1);
        EXPECT_EQ(IsDlgButtonChecked(page->m_hWnd, IDC_NOTICE_ALIGN_CENTRE) == BST_CHECKED, alignment != 1);
        page->Store();
        EXPECT_EQ(edited.record.notice.alignment, alignment == 1 ? 1 : 0);
    }
}

TEST_F(TemplatePagesTest, PictureListsHoldTheirPrefixedNamesAndTheStylesAreSubDirectories)
{
    Edited edited = Sample();
    auto weather = Open(kWeather, edited);
    // Only the contents of the lists are compared; sorting removes any dependence on the order in
    // which the folder was read.
    auto sorted = [this](HWND page, int id) {
        std::vector<std::string> items = Items(page, id);
        std::sort(items.begin(), items.end());
        return items;
    };
    // The two directories are listed, and the file 说明.txt beside them is not.
    EXPECT_EQ(sorted(weather->m_hWnd, IDC_WEATHER_ICON_STYLE), (std::vector<std::string>{"天气黄色", "天气蓝色"}));
    EXPECT_EQ(sorted(weather->m_hWnd, IDC_WEATHER_BACKGROUND), (std::vector<std::string>{"天气背景", "天气背景2"}));
    EXPECT_EQ(sorted(weather->m_hWnd, IDC_WEATHER_CALENDAR), (std::vector<std::string>{"日历", "日历2"}));
    auto notice = Open(kNotice, edited);
    EXPECT_EQ(sorted(notice->m_hWnd, IDC_NOTICE_TITLE_PICTURE), (std::vector<std::string>{"标题2", "标题黄色"}));
    // 天气背景 contains 背景 but does not begin with it, so it must be missing here. The prefix has to
    // match at the start of the name.
    EXPECT_EQ(sorted(notice->m_hWnd, IDC_NOTICE_BODY_PICTURE), (std::vector<std::string>{"背景", "背景2"}));
    EXPECT_EQ(sorted(notice->m_hWnd, IDC_NOTICE_DIVIDER), (std::vector<std::string>{"分割线2", "分割线蓝色"}));
}

TEST_F(TemplatePagesTest, ABarInTheNoticeTitleIsFoundWithItsFieldName)
{
    Edited edited = Sample();
    auto page = Open(kNotice, edited);
    EXPECT_FALSE(page->TextToRefuse());
    SetText(page->m_hWnd, IDC_NOTICE_TITLE_TEXT, "公告|通知");
    const auto broken = page->TextToRefuse();
    // An ASSERT is needed because `broken` is dereferenced in the next lines.
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->controlId, IDC_NOTICE_TITLE_TEXT);
    EXPECT_EQ(broken->fieldName, "公告栏目的标题内容");
    // Template lines are '|'-joined by design.
    SetText(page->m_hWnd, IDC_NOTICE_TITLE_TEXT, "公告");
    // The title is put right first, so that a refusal at this point could only come from the bar
    // in the template lines.
    SetText(page->m_hWnd, IDC_NOTICE_LINES, "一|15");
    EXPECT_FALSE(page->TextToRefuse());
}

} // namespace
