// The slogan, sticker and other pages on their own: what they load comes back unchanged,
// each control reaches exactly its field, the enable rules, the sticker's picture buttons
// and dates, and the resolution list.
#include "tests/support/PageTestSupport.h"
#include "tests/support/RecordsEqual.h"

#include "editor/BiaoYuDlg.h"
#include "editor/OtherDlg.h"
#include "editor/TieTuDlg.h"
#include "framework/Text.h"
#include "system/FileDialogs.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace {

using editor_tests::Click;
using editor_tests::ClickOn;
using editor_tests::Notify;
using editor_tests::PageKind;
using editor_tests::PageTest;
using editor_tests::PumpMessages;
using editor_tests::SelectIndex;
using editor_tests::SelectItem;
using editor_tests::TypeInto;
using storage::DesktopConfig;

// The three kinds below pair a page factory with its binder. The binder casts the page down with
// an unchecked static_cast, so a page given to `bind` must come from the `make` function of the
// same kind.
const PageKind kSlogan = {
    "标语栏目", [] { return std::make_unique<editor::CBiaoYuDlg>(); },
    [](editor::CPage& page, DesktopConfig& r) { static_cast<editor::CBiaoYuDlg&>(page).Bind(r.slogan); },
    {}};
const PageKind kSticker = {
    "贴图插图", [] { return std::make_unique<editor::CTieTuDlg>(); },
    [](editor::CPage& page, DesktopConfig& r) {
        // This page edits two parts of the record, so a test that builds the expected record for
        // kSticker has to fill both `sticker` and `illustration`.
        static_cast<editor::CTieTuDlg&>(page).Bind(r.sticker, r.illustration);
    },
    {}};
const PageKind kOther = {
    "其它功能", [] { return std::make_unique<editor::COtherDlg>(); },
    [](editor::CPage& page, DesktopConfig& r) { static_cast<editor::COtherDlg&>(page).Bind(r.other); },
    {}};

// Values away from the defaults that the test's picture folder holds.
std::unique_ptr<DesktopConfig> Sample()
{
    // A new record is built on each call. A test can therefore load one copy into a page and call
    // Sample() again for an untouched copy to derive its expected record from.
    auto r = std::make_unique<DesktopConfig>();
    // Mode and text are kept in matching pairs, "X" with centred and "Z" with follow, because the
    // page itself writes these letters when such a mode is chosen. The background is named without
    // its extension, although the file in the folder is 标语条.jpg.
    r->slogan = {false, {storage::kCentred, "X", storage::kAutoFollow, "Z"}, "#00FF00", 18, false, true,
                 "欢迎光临 億嘰网吧", "标语条"};
    // Both switches start off, so that a click on the main box or the 自动 button makes a visible
    // change. The dates use the unpadded form that the page writes, which lets them be compared as
    // plain text after a store.
    r->sticker = {false, false, "春节.png", {storage::kOffset, "120", storage::kCentred, "X"}, "2012年1月2日",
                  "2029年11月30日"};
    // One string holds the whole list: entries are separated by '|', and underscores part the
    // picture from its two position values, as in 随机_5_5.
    r->illustration = {false, "提示牌1.png_X_-20|随机_5_5"};
    // The switches here start on, the reverse of the other two pages, so the click cases for this
    // page expect false.
    r->other = {true, "800-600-16-60", true, true, true, true, "我的桌面", "D:\\桌面\\desk.bmp"};
    return r;
}

// The fields not set here stay zero. The tests compare year, month and day only, so the weekday
// and the time never take part in a check.
SYSTEMTIME Day(int year, int month, int day)
{
    SYSTEMTIME date = {};
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    return date;
}

SYSTEMTIME PickerDay(HWND page, int id)
{
    // The expectation does not stop the test: if the picker holds no valid date the failure is
    // recorded and the caller's comparisons still run on whatever `date` contains.
    SYSTEMTIME date = {};
    EXPECT_EQ(DateTime_GetSystemtime(GetDlgItem(page, id), &date), GDT_VALID);
    return date;
}

// The operator sets a picker: its day changes, and the page hears of it as it would.
void SetPickerDay(HWND page, int id, const SYSTEMTIME& date)
{
    // An ASSERT leaves only this helper, not the calling test. On a failure here the notification
    // below is not sent, and the test goes on with the page unaware of any change.
    ASSERT_TRUE(DateTime_SetSystemtime(GetDlgItem(page, id), GDT_VALID, &date));
    // The notification is built by hand and carries the same date the picker was just given. The
    // picker is set first, so a handler finds the new day whether it reads the message or asks the
    // control.
    NMDATETIMECHANGE change = {};
    change.nmhdr = {GetDlgItem(page, id), static_cast<UINT_PTR>(id), static_cast<UINT>(DTN_DATETIMECHANGE)};
    change.st = date;
    SendMessageA(page, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
}

class SloganStickerOtherPagesTest : public PageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the background folder is filled before a test
        // opens a page, because the slogan page takes its background list from that folder. The
        // entry 说明 has no picture extension and must stay out of the list, while both .png and
        // .jpg files belong in it.
        PageTest::SetUp();
        AddPictures("数据\\背景", {"标语框.png", "标语条.jpg", "a.png", "b.jpg", "说明"});
    }

};

TEST_F(SloganStickerOtherPagesTest, WhatAPageLoadsItStoresIntoAFreshRecord)
{
    // Each page is loaded from the sample and then stored into a default record. The expected
    // record is a default one with only that page's part copied in, so a field that gets lost and
    // a write into another page's part both fail the test.
    for (const PageKind* kind : {&kSlogan, &kSticker, &kOther}) {
        SCOPED_TRACE(kind->name);
        auto sample = Sample();
        auto page = Open(*kind, *sample);
        DesktopConfig fresh;
        // The page is bound to the new record without a Load, so its controls still show the
        // sample. Store must then write those values into `fresh`; a Load here would replace them
        // with the defaults and the test would prove nothing.
        kind->bind(*page, fresh);
        page->Store();
        DesktopConfig expected;
        if (kind == &kSlogan)
            expected.slogan = sample->slogan;
        if (kind == &kSticker) {
            expected.sticker = sample->sticker;
            expected.illustration = sample->illustration;
        }
        if (kind == &kOther)
            expected.other = sample->other;
        EXPECT_TRUE(fresh == expected);
    }
}

TEST_F(SloganStickerOtherPagesTest, EachControlChangesExactlyItsField)
{
    // `act` works the page through its window as an operator would, and `expect` applies the one
    // intended change to a fresh sample. The two must describe the same step.
    struct Case {
        const PageKind* kind;
        const char* what;
        std::function<void(HWND)> act;
        std::function<void(DesktopConfig&)> expect;
    };
    // List choices are stored as index plus one: index 0 gives mode 1 and index 1 gives mode 2.
    // Returning to mode 1 leaves the text alone, so "x by number" changes the mode and the
    // sample's "X" stays. Sizes are read from the leading digits: "20px" gives 20, and "abc", with
    // none, gives 0.
    const Case cases[] = {
        {&kSlogan, "show", ClickOn(IDC_SLOGAN_SHOW), [](auto& r) { r.slogan.visible = true; }},
        {&kSlogan, "x by number", SelectIndex(IDC_SLOGAN_X_MODE, 0), [](auto& r) { r.slogan.position.xMode = 1; }},
        {&kSlogan, "x text", TypeInto(IDC_SLOGAN_X, "-300"), [](auto& r) { r.slogan.position.xText = "-300"; }},
        {&kSlogan, "y centred", SelectIndex(IDC_SLOGAN_Y_MODE, 1),
         [](auto& r) { r.slogan.position.yMode = 2;
             // Choosing centred also replaces the coordinate, so two fields change: the sample's
             // follow mode with "Z" becomes mode 2 with "X".
             r.slogan.position.yText = "X"; }},
        {&kSlogan, "italic", ClickOn(IDC_SLOGAN_ITALIC), [](auto& r) { r.slogan.italic = true; }},
        {&kSlogan, "effect", ClickOn(IDC_SLOGAN_EFFECT), [](auto& r) { r.slogan.shadow = false; }},
        {&kSlogan, "colour", TypeInto(IDC_SLOGAN_COLOUR, "#F6F735"), [](auto& r) { r.slogan.colour = "#F6F735"; }},
        {&kSlogan, "size 20px", TypeInto(IDC_SLOGAN_SIZE, "20px"), [](auto& r) { r.slogan.size = 20; }},
        {&kSlogan, "size abc", TypeInto(IDC_SLOGAN_SIZE, "abc"), [](auto& r) { r.slogan.size = 0; }},
        {&kSlogan, "text", TypeInto(IDC_SLOGAN_TEXT, " 文明上网 "), [](auto& r) { r.slogan.text = " 文明上网 "; }},
        {&kSlogan, "background",
         [](HWND page) {
             // The item is looked up by its text, since its index depends on the order in which
             // the folder was listed. The start value -1 searches the list from its beginning, and
             // the exact search does not accept a mere prefix.
             SelectItem(page, IDC_SLOGAN_BACKGROUND,
                        static_cast<int>(SendDlgItemMessageA(page, IDC_SLOGAN_BACKGROUND, CB_FINDSTRINGEXACT,
                                                             static_cast<WPARAM>(-1),
                                                             reinterpret_cast<LPARAM>("标语框"))));
         },
         [](auto& r) { r.slogan.background = "标语框"; }},

        {&kSticker, "show", ClickOn(IDC_STICKER_SHOW), [](auto& r) { r.sticker.enabled = true; }},
        {&kSticker, "picture typed", TypeInto(IDC_STICKER_PICTURE, "中秋节.png"),
         [](auto& r) { r.sticker.picture = "中秋节.png"; }},
        {&kSticker, "自动", [](HWND page) { Notify(page, IDC_STICKER_AUTO, BN_CLICKED); },
         [](auto& r) { r.sticker.autoPicture = true;
             // The button changes both the flag and the text: 自动 is stored as the picture name in
             // place of 春节.png.
             r.sticker.picture = "自动"; }},
        {&kSticker, "x centred", SelectIndex(IDC_STICKER_X_MODE, 1),
         [](auto& r) { r.sticker.position.xMode = 2;
             r.sticker.position.xText = "X"; }},
        {&kSticker, "y text", TypeInto(IDC_STICKER_Y, "-80"), [](auto& r) { r.sticker.position.yText = "-80"; }},
        {&kSticker, "start date", [](HWND page) { SetPickerDay(page, IDC_STICKER_START_DATE, Day(2013, 10, 1)); },
         [](auto& r) { r.sticker.startDate = "2013年10月1日"; }},
        {&kSticker, "end date", [](HWND page) { SetPickerDay(page, IDC_STICKER_END_DATE, Day(2030, 2, 9)); },
         [](auto& r) { r.sticker.endDate = "2030年2月9日"; }},
        {&kSticker, "show illustrations", ClickOn(IDC_STICKER_SHOW_ILLUSTRATIONS),
         [](auto& r) { r.illustration.enabled = true; }},
        {&kSticker, "illustrations", TypeInto(IDC_STICKER_ILLUSTRATIONS, "提示牌2.png_-350_-130"),
         [](auto& r) { r.illustration.content = "提示牌2.png_-350_-130"; }},

        {&kOther, "set resolution", ClickOn(IDC_OTHER_SET_RESOLUTION), [](auto& r) { r.other.setResolution = false; }},
        {&kOther, "resolution typed", TypeInto(IDC_OTHER_RESOLUTION, "1366-768-32-60"),
         [](auto& r) { r.other.resolution = "1366-768-32-60"; }},
        {&kOther, "context menu", ClickOn(IDC_OTHER_RIGHT_CLICK_MENU), [](auto& r) { r.other.rightClickMenu = false; }},
        {&kOther, "start at boot", ClickOn(IDC_OTHER_START_AT_BOOT), [](auto& r) { r.other.startAtBoot = false; }},
        {&kOther, "transparent labels", ClickOn(IDC_OTHER_TRANSPARENT_LABELS),
         [](auto& r) { r.other.transparentLabels = false; }},
        {&kOther, "shortcut", ClickOn(IDC_OTHER_SHORTCUT), [](auto& r) { r.other.desktopShortcut = false; }},
        {&kOther, "shortcut name", TypeInto(IDC_OTHER_SHORTCUT_NAME, "网吧桌面"),
         [](auto& r) { r.other.shortcutName = "网吧桌面"; }},
        {&kOther, "output path", TypeInto(IDC_OTHER_OUTPUT_PATH, "C:\\desk.bmp"),
         [](auto& r) { r.other.outputPath = "C:\\desk.bmp"; }},
    };
    // A new record and a new page are made for each case, so no case sees the changes of an
    // earlier one and the order of the table does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind->name << ": " << c.what);
        auto loaded = Sample();
        auto page = Open(*c.kind, *loaded);
        c.act(page->m_hWnd);
        const DesktopConfig stored = StoredOver(*c.kind, *page, *loaded);
        // The whole record is compared, not just the field under test. A control that also reaches
        // a second field fails here, as does one that reaches none.
        DesktopConfig expected = *Sample();
        c.expect(expected);
        EXPECT_TRUE(stored == expected);
    }
}

TEST_F(SloganStickerOtherPagesTest, MainCheckBoxesEnableTheirGroups)
{
    // `governed` lists the controls that must follow the check box `switchId`. A control newly
    // tied to a switch has to be added here to be covered.
    struct Case {
        const PageKind* kind;
        int switchId;
        std::vector<int> governed;
    };
    const Case cases[] = {
        {&kSlogan, IDC_SLOGAN_SHOW,
         {IDC_SLOGAN_COLOUR_BUTTON, IDC_SLOGAN_X, IDC_SLOGAN_Y, IDC_SLOGAN_X_MODE, IDC_SLOGAN_Y_MODE,
          IDC_SLOGAN_EFFECT, IDC_SLOGAN_ITALIC, IDC_SLOGAN_COLOUR, IDC_SLOGAN_SIZE, IDC_SLOGAN_TEXT,
          IDC_SLOGAN_BACKGROUND}},
        {&kSticker, IDC_STICKER_SHOW,
         {IDC_STICKER_PICTURE, IDC_STICKER_AUTO, IDC_STICKER_CHOOSE, IDC_STICKER_X, IDC_STICKER_X_MODE,
          IDC_STICKER_Y, IDC_STICKER_Y_MODE, IDC_STICKER_START_DATE, IDC_STICKER_END_DATE}},
        {&kSticker, IDC_STICKER_SHOW_ILLUSTRATIONS, {IDC_STICKER_ILLUSTRATIONS}},
        {&kOther, IDC_OTHER_SET_RESOLUTION, {IDC_OTHER_RESOLUTION}},
        {&kOther, IDC_OTHER_SHORTCUT, {IDC_OTHER_SHORTCUT_NAME}},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.kind->name << " " << c.switchId << (on ? " on" : " off"));
            DesktopConfig record;
            // The switches of the three pages are set together, which keeps the loop free of a
            // case for each page; the opened page shows only its own.
            record.slogan.visible = record.sticker.enabled = record.illustration.enabled = on;
            record.other.setResolution = record.other.desktopShortcut = on;
            auto page = Open(*c.kind, record);
            // IsWindowEnabled returns a BOOL, where any nonzero value means true, so it is
            // compared with FALSE before it is matched against a bool.
            auto expectEnabled = [&](bool enabled) {
                for (int id : c.governed)
                    EXPECT_EQ(IsWindowEnabled(page->GetDlgItem(id)) != FALSE, enabled) << id;
            };
            // The first check proves that loading applies the rule, the second that a click does.
            // With both start values, each switch is seen greying its group and enabling it again.
            expectEnabled(on);
            Click(page->m_hWnd, c.switchId);
            expectEnabled(!on);
        }
    }
    // Each switch of the sticker page governs its own group only; greyed values are stored.
    DesktopConfig record;
    // Only the sticker switch is turned off. The illustration switch keeps the value of a new
    // record, which has to be on for the next expectation to hold.
    record.sticker.enabled = false;
    auto page = Open(kSticker, record);
    EXPECT_TRUE(IsWindowEnabled(page->GetDlgItem(IDC_STICKER_ILLUSTRATIONS)));
    // The X edit is greyed at this point. Its new text must still be stored, so switching the
    // sticker off never discards what its controls hold.
    SetText(page->m_hWnd, IDC_STICKER_X, "33");
    EXPECT_EQ(StoredOver(kSticker, *page, record).sticker.position.xText, "33");
    // The context-menu switch is never shown.
    auto other = Open(kOther, record);
    // The style bit is read instead of calling IsWindowVisible, which also reports false when a
    // parent window is hidden. The start-at-boot box is checked the same way to show that the bit
    // does tell the two apart.
    EXPECT_FALSE(GetWindowLongPtrA(other->GetDlgItem(IDC_OTHER_RIGHT_CLICK_MENU), GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongPtrA(other->GetDlgItem(IDC_OTHER_START_AT_BOOT), GWL_STYLE) & WS_VISIBLE);
}

TEST_F(SloganStickerOtherPagesTest, AThirdModeLoadsAsZAndIsLostOnTheStickersTwoItemLists)
{
    DesktopConfig record;
    // The y text is deliberately not "Z". Loading a follow mode must show "Z" whatever text was
    // stored, so "-5" is replaced in the edit and later in the record.
    record.sticker.position = {storage::kAutoFollow, "Z", storage::kAutoFollow, "-5"};
    auto page = Open(kSticker, record);
    EXPECT_EQ(Text(page->m_hWnd, IDC_STICKER_X), "Z");
    EXPECT_EQ(Text(page->m_hWnd, IDC_STICKER_Y), "Z");
    EXPECT_EQ(Items(page->m_hWnd, IDC_STICKER_X_MODE), (std::vector<std::string>{"特殊选项", "水平居中"}));
    EXPECT_EQ(Items(page->m_hWnd, IDC_STICKER_Y_MODE), (std::vector<std::string>{"特殊选项", "上下居中"}));
    const storage::ScreenPosition stored = StoredOver(kSticker, *page, record).sticker.position;
    // The third mode has no item in these lists, so nothing is selected. That selection is CB_ERR,
    // which is -1, and with the index-plus-one rule it is stored as mode 0.
    EXPECT_EQ(stored.xMode, 0);
    EXPECT_EQ(stored.yMode, 0);
    EXPECT_EQ(stored.yText, "Z");

    // The slogan's lists have the third item.
    record.slogan.position = {storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"};
    auto slogan = Open(kSlogan, record);
    EXPECT_EQ(Items(slogan->m_hWnd, IDC_SLOGAN_X_MODE), (std::vector<std::string>{"特殊选项", "水平居中", "自动跟随"}));
    EXPECT_EQ(StoredOver(kSlogan, *slogan, record).slogan.position.xMode, storage::kAutoFollow);
}

TEST_F(SloganStickerOtherPagesTest, TheSloganBackgroundListHoldsEveryPictureOfTheFolder)
{
    DesktopConfig record;
    auto page = Open(kSlogan, record);
    std::vector<std::string> items = Items(page->m_hWnd, IDC_SLOGAN_BACKGROUND);
    // The items are sorted before the comparison because their order in the list is not part of
    // the rule. The expected names show that extensions are cut off and that 说明 was skipped.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "标语框", "标语条"}));
}

// A date is stored as the defaults write it; a stored text in another form is shown as
// the nearest day and written back as it was unless the operator moves its picker.
TEST_F(SloganStickerOtherPagesTest, DatesRoundTripAndATextInAnotherFormStaysUntilItsPickerMoves)
{
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    // A part out of range is drawn to the nearest real day: 30 February 2012 becomes the 29th, as
    // 2012 is a leap year, and month 13 of 2013 becomes December. Text that holds no date shows
    // today. So does the year 1200, which lies before 1601, where SYSTEMTIME begins.
    const struct {
        const char* stored;
        SYSTEMTIME shown;
    } cases[] = {
        {"2011年7月6日", Day(2011, 7, 6)},
        {"2030年12月12日", Day(2030, 12, 12)},
        {"2011-07-06", Day(2011, 7, 6)},
        {"2011年07月06日", Day(2011, 7, 6)},
        {"2012年2月30日", Day(2012, 2, 29)},
        {"2013年13月1日", Day(2013, 12, 1)},
        {"", Day(today.wYear, today.wMonth, today.wDay)},
        {"明年", Day(today.wYear, today.wMonth, today.wDay)},
        {"1200年1月1日", Day(today.wYear, today.wMonth, today.wDay)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        DesktopConfig record;
        // Both dates get the same text, so one table checks the two pickers alike. Later only the
        // end date is moved, and the start date serves as the unchanged one.
        record.sticker.startDate = c.stored;
        record.sticker.endDate = c.stored;
        auto page = Open(kSticker, record);
        for (int id : {IDC_STICKER_START_DATE, IDC_STICKER_END_DATE}) {
            const SYSTEMTIME shown = PickerDay(page->m_hWnd, id);
            EXPECT_EQ(shown.wYear, c.shown.wYear) << id;
            EXPECT_EQ(shown.wMonth, c.shown.wMonth) << id;
            EXPECT_EQ(shown.wDay, c.shown.wDay) << id;
        }
        // Nothing has been moved yet, so the stored text must come back literally. For example
        // 2011-07-06 is not rewritten as 2011年7月6日, and an empty date does not turn into today's.
        DesktopConfig stored = StoredOver(kSticker, *page, record);
        EXPECT_EQ(stored.sticker.startDate, c.stored);
        EXPECT_EQ(stored.sticker.endDate, c.stored);

        // Moving one picker writes that date alone, in the stored form; moving it back to
        // the day it showed gives the stored text back.
        SetPickerDay(page->m_hWnd, IDC_STICKER_END_DATE, Day(2031, 1, 2));
        stored = StoredOver(kSticker, *page, record);
        EXPECT_EQ(stored.sticker.startDate, c.stored);
        EXPECT_EQ(stored.sticker.endDate, "2031年1月2日");
        SetPickerDay(page->m_hWnd, IDC_STICKER_END_DATE, c.shown);
        // This store starts from the record that already holds 2031年1月2日. The old text can only
        // reappear if the page writes it back, not because the field was left alone.
        stored = StoredOver(kSticker, *page, stored);
        EXPECT_EQ(stored.sticker.endDate, c.stored);
    }
}

TEST_F(SloganStickerOtherPagesTest, TheStickerPictureIsAutomaticOrChosenFromItsFolder)
{
    std::vector<sys::FileDialogRequest> asked;
    AddPictures("数据\\贴图", {"春节.png"});
    std::optional<std::string> answer = dir_ / "数据\\贴图\\春节.png";
    // The script captures `asked` and `answer` by reference. A later change of `answer` therefore
    // alters the next reply, and the script must be removed before these locals go out of scope.
    sys::SetFileDialogScript([&](const sys::FileDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });
    DesktopConfig record;
    auto page = Open(kSticker, record);
    EXPECT_EQ(Text(page->m_hWnd, IDC_STICKER_PICTURE), "自动") << "a new record's picture is automatic";

    Notify(page->m_hWnd, IDC_STICKER_CHOOSE, BN_CLICKED);
    // A picture chosen inside the sticker folder is kept as its bare file name, not as the full
    // path the dialog returned.
    EXPECT_EQ(Text(page->m_hWnd, IDC_STICKER_PICTURE), "春节.png");
    DesktopConfig stored = StoredOver(kSticker, *page, record);
    EXPECT_FALSE(stored.sticker.autoPicture);
    EXPECT_EQ(stored.sticker.picture, "春节.png");

    // An empty optional stands for a cancelled dialog.
    answer.reset();
    Notify(page->m_hWnd, IDC_STICKER_CHOOSE, BN_CLICKED);
    EXPECT_EQ(Text(page->m_hWnd, IDC_STICKER_PICTURE), "春节.png") << "a cancel changes nothing";
    // The script is cleared before the ASSERT below, which could leave the test early and let the
    // script outlive the variables it refers to.
    sys::SetFileDialogScript({});
    // The count is asserted, not merely expected, because the next lines index into `asked`. The
    // cancelled dialog counts as a request too.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].owner, page->m_hWnd);
    EXPECT_EQ(asked[0].initialDir, dir_ / "数据\\贴图");
    EXPECT_EQ(asked[0].filter, "PNG图片(*.png)|*.png|所有文件(*.*)|*.*");
    EXPECT_TRUE(asked[0].flags & OFN_FILEMUSTEXIST);

    Notify(page->m_hWnd, IDC_STICKER_AUTO, BN_CLICKED);
    stored = StoredOver(kSticker, *page, record);
    EXPECT_TRUE(stored.sticker.autoPicture);
    EXPECT_EQ(stored.sticker.picture, "自动");
}

TEST_F(SloganStickerOtherPagesTest, TheResolutionListHoldsEachDisplayModeOnceAndTheStoredTextIsShown)
{
    DesktopConfig record;
    // No display mode looks like this, so the text can only be shown because the page puts the
    // stored value into the edit without requiring it to be in the list.
    record.other.resolution = "1-2-3-4";
    auto page = Open(kOther, record);
    const std::vector<std::string> items = Items(page->m_hWnd, IDC_OTHER_RESOLUTION);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size()) << "no mode twice";
    for (const std::string& item : items) {
        unsigned width = 0, height = 0, bits = 0, hertz = 0;
        char rest = 0;
        // The trailing %c catches anything after the fourth number: "800-600-16-60" converts 4
        // fields, "800-600-16-60x" converts 5 and "800-600-16" only 3. Exactly 4 therefore means
        // the complete form with nothing left over.
        EXPECT_EQ(std::sscanf(item.c_str(), "%u-%u-%u-%u%c", &width, &height, &bits, &hertz, &rest), 4) << item;
    }
    // The current mode is among them (Wine gives it a refresh rate its list does not).
    DEVMODEA current = {};
    // EnumDisplaySettings requires dmSize to be set before the call.
    current.dmSize = sizeof current;
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    const std::string currentSize =
        text::Format("%lu-%lu-%lu-", current.dmPelsWidth, current.dmPelsHeight, current.dmBitsPerPel);
    // rfind with position 0 can match only at the start of the item. The prefix ends in a dash, so
    // the colour depth has to match in full and only the refresh rate is left open.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [&](const std::string& item) { return item.rfind(currentSize, 0) == 0; }))
        << currentSize;

    // A text the system does not list is shown and stored as it is; a listed one when chosen.
    EXPECT_EQ(Text(page->m_hWnd, IDC_OTHER_RESOLUTION), "1-2-3-4");
    EXPECT_EQ(StoredOver(kOther, *page, record).other.resolution, "1-2-3-4");
    SelectItem(page->m_hWnd, IDC_OTHER_RESOLUTION, 0);
    EXPECT_EQ(StoredOver(kOther, *page, record).other.resolution, items[0]);
    // A reload does not list the modes twice.
    page->Load();
    // Load runs again on a page whose list is already filled, so the count stays the same only if
    // the modes are not appended a second time.
    EXPECT_EQ(Items(page->m_hWnd, IDC_OTHER_RESOLUTION).size(), items.size());
}

TEST_F(SloganStickerOtherPagesTest, ABarInTheSloganOrTheShortcutNameIsFoundWithItsFieldName)
{
    const struct {
        const PageKind* kind;
        int id;
        const char* fieldName;
    } cases[] = {
        {&kSlogan, IDC_SLOGAN_TEXT, "标语栏目的标语内容"},
        {&kOther, IDC_OTHER_SHORTCUT_NAME, "其它功能的快捷方式名称"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldName);
        DesktopConfig record;
        auto page = Open(*c.kind, record);
        EXPECT_FALSE(page->TextToRefuse());
        // The check reads the text now in the control; no Store comes between. Replacing the text
        // below is therefore enough to clear the refusal.
        SetText(page->m_hWnd, c.id, "甲|乙");
        const auto broken = page->TextToRefuse();
        // This has to be an ASSERT because the result is dereferenced next, and an empty one must
        // end the test here.
        ASSERT_TRUE(broken);
        EXPECT_EQ(broken->controlId, c.id);
        EXPECT_EQ(broken->fieldName, c.fieldName);
        SetText(page->m_hWnd, c.id, "億嘰");
        EXPECT_FALSE(page->TextToRefuse());
    }
    // The illustration list is '|'-joined by design.
    DesktopConfig record;
    auto sticker = Open(kSticker, record);
    SetText(sticker->m_hWnd, IDC_STICKER_ILLUSTRATIONS, "a.png_1_1|b.png_2_2");
    EXPECT_FALSE(sticker->TextToRefuse());
}

} // namespace
