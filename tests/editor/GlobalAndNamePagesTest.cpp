// The global and name pages on their own: what they load comes back unchanged, each
// control reaches exactly its field, the enable rules, and the page pattern's edge cases.
#include "tests/support/PageTestSupport.h"
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"

#include "editor/GlobalDlg.h"
#include "editor/TitleDlg.h"
#include "editor/pagekit/colour/ColorPicker.h"
#include "system/FileDialogs.h"
#include "system/FileUtils.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using editor_tests::Click;
using editor_tests::ClickOn;
using editor_tests::PageKind;
using editor_tests::PageTest;
using editor_tests::PumpMessages;
using editor_tests::SelectItem;
using editor_tests::SelectText;
using editor_tests::TypeInto;
using storage::DesktopConfig;

const PageKind kGlobal = {
    "全局设置", [] { return std::make_unique<editor::CGlobalDlg>(); },
    [](editor::CPage& page, DesktopConfig& r) {
        static_cast<editor::CGlobalDlg&>(page).Bind(r.skin, r.wallpaper, nullptr, 0);
    },
    [](const DesktopConfig& a, const DesktopConfig& b) { return a.skin == b.skin && a.wallpaper == b.wallpaper; }};
const PageKind kName = {
    "名称栏目", [] { return std::make_unique<editor::CTitleDlg>(); },
    [](editor::CPage& page, DesktopConfig& r) { static_cast<editor::CTitleDlg&>(page).Bind(r.nameBar); },
    [](const DesktopConfig& a, const DesktopConfig& b) { return a.nameBar == b.nameBar; }};

// A record whose values all differ from the defaults and fit the pages' lists.
std::unique_ptr<DesktopConfig> Sample()
{
    auto record = storage_test::SamplePartition(3);
    record->skin.skinName = "淡淡米黄";
    return record;
}

class PagesTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        AddPictures("数据\\背景", {"标题3.png", "标题蓝色.png", "背景3.png", "背景.jpg", "说明", "分割线.png"});
    }
};

TEST_F(PagesTest, WhatAPageLoadsItStoresIntoAFreshRecord)
{
    for (const PageKind* kind : {&kGlobal, &kName}) {
        SCOPED_TRACE(kind->name);
        auto sample = Sample();
        auto page = Open(*kind, *sample);
        DesktopConfig fresh;
        kind->bind(*page, fresh);
        page->Store();
        EXPECT_TRUE(kind->sameParts(fresh, *sample));
    }
}

TEST_F(PagesTest, EachControlChangesExactlyItsField)
{
    struct Case {
        const PageKind* kind;
        const char* what;
        std::function<void(HWND)> act;
        std::function<void(DesktopConfig&)> expect;
    };
    const Case cases[] = {
        {&kGlobal, "width 350px", TypeInto(IDC_GLOBAL_STYLE_WIDTH, "350px"), [](auto& r) { r.skin.styleWidth = 350; }},
        {&kGlobal, "width abc", TypeInto(IDC_GLOBAL_STYLE_WIDTH, "abc"), [](auto& r) { r.skin.styleWidth = 0; }},
        {&kGlobal, "shadow colour as typed", TypeInto(IDC_GLOBAL_SHADOW_COLOUR, "#abc"),
         [](auto& r) { r.skin.shadowColour = "#abc"; }},
        {&kGlobal, "transparency", TypeInto(IDC_GLOBAL_SHADOW_ALPHA, "120"), [](auto& r) { r.skin.shadowTransparency = 120; }},
        {&kGlobal, "shadow effect", ClickOn(IDC_GLOBAL_EFFECT_SHADOW), [](auto& r) { r.skin.textEffect = 1; }},
        {&kGlobal, "style list", [](HWND page) { SelectItem(page, IDC_GLOBAL_STYLE, 4); },
         [](auto& r) { r.skin.skinName = "高光风格"; }},
        {&kGlobal, "random wallpaper", ClickOn(IDC_GLOBAL_RANDOM_WALLPAPER),
         [](auto& r) { r.wallpaper.randomWallpaper = !r.wallpaper.randomWallpaper; }},
        {&kGlobal, "wallpaper folder", TypeInto(IDC_GLOBAL_WALLPAPER_DIR, " \\\\server\\壁纸 "),
         [](auto& r) { r.wallpaper.wallpaperDirectory = " \\\\server\\壁纸 "; }},
        {&kGlobal, "fixed wallpaper", TypeInto(IDC_GLOBAL_FIXED_WALLPAPER, "海边.jpg"),
         [](auto& r) { r.wallpaper.fixedWallpaper = "海边.jpg"; }},
        {&kName, "x text", TypeInto(IDC_TITLE_X, "-25"), [](auto& r) { r.nameBar.position.xText = "-25"; }},
        {&kName, "x centred", [](HWND page) { SelectItem(page, IDC_TITLE_X_MODE, 1); },
         [](auto& r) { r.nameBar.position.xMode = 2;
             r.nameBar.position.xText = "X"; }},
        {&kName, "y centred", [](HWND page) { SelectItem(page, IDC_TITLE_Y_MODE, 1); },
         [](auto& r) { r.nameBar.position.yMode = 2;
             r.nameBar.position.yText = "X"; }},
        {&kName, "show name", ClickOn(IDC_TITLE_SHOW_NAME),
         [](auto& r) { r.nameBar.cafeNameStyle.visible = !r.nameBar.cafeNameStyle.visible; }},
        {&kName, "name background", ClickOn(IDC_TITLE_SHOW_BACKGROUND),
         [](auto& r) { r.nameBar.cafeNameStyle.backgroundVisible = !r.nameBar.cafeNameStyle.backgroundVisible; }},
        {&kName, "name effect", ClickOn(IDC_TITLE_NAME_EFFECT),
         [](auto& r) { r.nameBar.cafeNameStyle.shadow = !r.nameBar.cafeNameStyle.shadow; }},
        {&kName, "name bold", ClickOn(IDC_TITLE_NAME_BOLD),
         [](auto& r) { r.nameBar.cafeNameStyle.bold = !r.nameBar.cafeNameStyle.bold; }},
        {&kName, "name colour", TypeInto(IDC_TITLE_NAME_COLOUR, "#010203"),
         [](auto& r) { r.nameBar.cafeNameStyle.colour = "#010203"; }},
        {&kName, "name size", TypeInto(IDC_TITLE_NAME_SIZE, "28"), [](auto& r) { r.nameBar.cafeNameStyle.size = 28; }},
        {&kName, "show number", ClickOn(IDC_TITLE_SHOW_NUMBER),
         [](auto& r) { r.nameBar.machineNumber.visible = !r.nameBar.machineNumber.visible; }},
        {&kName, "number effect", ClickOn(IDC_TITLE_NUMBER_EFFECT),
         [](auto& r) { r.nameBar.machineNumber.shadow = !r.nameBar.machineNumber.shadow; }},
        {&kName, "number bold", ClickOn(IDC_TITLE_NUMBER_BOLD),
         [](auto& r) { r.nameBar.machineNumber.bold = !r.nameBar.machineNumber.bold; }},
        {&kName, "number offset", TypeInto(IDC_TITLE_NUMBER_OFFSET, "10"), [](auto& r) { r.nameBar.numberOffset = 10; }},
        {&kName, "number colour", TypeInto(IDC_TITLE_NUMBER_COLOUR, "#0A0B0C"),
         [](auto& r) { r.nameBar.machineNumber.colour = "#0A0B0C"; }},
        {&kName, "number size", TypeInto(IDC_TITLE_NUMBER_SIZE, "19"), [](auto& r) { r.nameBar.machineNumber.size = 19; }},
        {&kName, "number text", TypeInto(IDC_TITLE_NUMBER_TEXT, " $ID3号机 "),
         [](auto& r) { r.nameBar.machineNumber.text = " $ID3号机 "; }},
        {&kName, "show price", ClickOn(IDC_TITLE_SHOW_PRICE),
         [](auto& r) { r.nameBar.priceList.visible = !r.nameBar.priceList.visible; }},
        {&kName, "price effect", ClickOn(IDC_TITLE_PRICE_EFFECT),
         [](auto& r) { r.nameBar.priceList.shadow = !r.nameBar.priceList.shadow; }},
        {&kName, "price bold", ClickOn(IDC_TITLE_PRICE_BOLD),
         [](auto& r) { r.nameBar.priceList.bold = !r.nameBar.priceList.bold; }},
        {&kName, "price colour", TypeInto(IDC_TITLE_PRICE_COLOUR, "#ABCDEF"),
         [](auto& r) { r.nameBar.priceList.colour = "#ABCDEF"; }},
        {&kName, "price size", TypeInto(IDC_TITLE_PRICE_SIZE, "17px"), [](auto& r) { r.nameBar.priceList.size = 17; }},
        {&kName, "price text", TypeInto(IDC_TITLE_PRICE_TEXT, "免费"), [](auto& r) { r.nameBar.priceList.text = "免费"; }},
        {&kName, "title picture", SelectText(IDC_TITLE_TITLE_PICTURE, "标题蓝色"),
         [](auto& r) { r.nameBar.titleBackground = "标题蓝色"; }},
        {&kName, "body picture", SelectText(IDC_TITLE_BODY_PICTURE, "背景"),
         [](auto& r) { r.nameBar.bodyBackground = "背景"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto loaded = Sample();
        auto page = Open(*c.kind, *loaded);
        c.act(page->m_hWnd);
        const DesktopConfig stored = StoredOver(*c.kind, *page, *loaded);
        DesktopConfig expected = *Sample();
        c.expect(expected);
        EXPECT_TRUE(c.kind->sameParts(stored, expected));
        EXPECT_TRUE(stored == expected) << "a field of another page changed";
    }
}

TEST_F(PagesTest, MainCheckBoxesEnableTheirGroups)
{
    struct Case {
        const PageKind* kind;
        int switchId;
        std::vector<int> governed;
        bool enabledWhenChecked;
    };
    const Case cases[] = {
        {&kGlobal, IDC_GLOBAL_RANDOM_WALLPAPER, {IDC_GLOBAL_FIXED_WALLPAPER, IDC_GLOBAL_CHOOSE_WALLPAPER}, false},
        {&kName, IDC_TITLE_SHOW_NAME,
         {IDC_TITLE_SHOW_BACKGROUND, IDC_TITLE_NAME_EFFECT, IDC_TITLE_NAME_BOLD, IDC_TITLE_NAME_COLOUR,
          IDC_TITLE_NAME_BUTTON, IDC_TITLE_NAME_SIZE},
         true},
        {&kName, IDC_TITLE_SHOW_NUMBER,
         {IDC_TITLE_NUMBER_EFFECT, IDC_TITLE_NUMBER_BOLD, IDC_TITLE_NUMBER_OFFSET, IDC_TITLE_NUMBER_COLOUR,
          IDC_TITLE_NUMBER_BUTTON, IDC_TITLE_NUMBER_SIZE, IDC_TITLE_NUMBER_TEXT},
         true},
        {&kName, IDC_TITLE_SHOW_PRICE,
         {IDC_TITLE_PRICE_EFFECT, IDC_TITLE_PRICE_BOLD, IDC_TITLE_PRICE_COLOUR, IDC_TITLE_PRICE_BUTTON,
          IDC_TITLE_PRICE_SIZE, IDC_TITLE_PRICE_TEXT},
         true},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.kind->name << " " << c.switchId << (on ? " on" : " off"));
            DesktopConfig record;
            record.wallpaper.randomWallpaper = on;
            record.nameBar.cafeNameStyle.visible = record.nameBar.machineNumber.visible =
                record.nameBar.priceList.visible = on;
            auto page = Open(*c.kind, record);
            auto expectEnabled = [&](bool enabled) {
                for (int id : c.governed)
                    EXPECT_EQ(IsWindowEnabled(page->GetDlgItem(id)) != FALSE, enabled) << id;
            };
            expectEnabled(on == c.enabledWhenChecked);
            Click(page->m_hWnd, c.switchId);
            expectEnabled(on != c.enabledWhenChecked);
        }
    }
    // The position controls and the picture lists are never greyed.
    DesktopConfig off;
    off.nameBar.cafeNameStyle.visible = off.nameBar.machineNumber.visible = off.nameBar.priceList.visible = false;
    auto page = Open(kName, off);
    for (int id : {IDC_TITLE_X, IDC_TITLE_X_MODE, IDC_TITLE_Y, IDC_TITLE_Y_MODE, IDC_TITLE_TITLE_PICTURE,
                   IDC_TITLE_BODY_PICTURE})
        EXPECT_TRUE(IsWindowEnabled(page->GetDlgItem(id))) << id;
    // Greyed fields are still stored as they stand.
    SetText(page->m_hWnd, IDC_TITLE_NUMBER_TEXT, "灰色");
    EXPECT_EQ(StoredOver(kName, *page, off).nameBar.machineNumber.text, "灰色");
}

TEST_F(PagesTest, TextEffectOtherThanShadowLoadsAsOutline)
{
    for (int effect : {0, 1, 2, 3}) {
        SCOPED_TRACE(effect);
        DesktopConfig record;
        record.skin.textEffect = effect;
        auto page = Open(kGlobal, record);
        EXPECT_EQ(IsDlgButtonChecked(page->m_hWnd, IDC_GLOBAL_EFFECT_OUTLINE) == BST_CHECKED, effect != 1);
        EXPECT_EQ(StoredOver(kGlobal, *page, record).skin.textEffect, effect == 1 ? 1 : 2);
    }
}

TEST_F(PagesTest, PositionModesLoadAsTheirTextsAndAThirdModeIsLostOnATwoItemList)
{
    DesktopConfig record;
    record.nameBar.position = {storage::kAutoFollow, "Z", storage::kCentred, "X"};
    auto page = Open(kName, record);
    EXPECT_EQ(Text(page->m_hWnd, IDC_TITLE_X), "Z");
    EXPECT_EQ(SendDlgItemMessageA(page->m_hWnd, IDC_TITLE_X_MODE, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendDlgItemMessageA(page->m_hWnd, IDC_TITLE_X_MODE, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(Text(page->m_hWnd, IDC_TITLE_Y), "X");
    const storage::ScreenPosition stored = StoredOver(kName, *page, record).nameBar.position;
    EXPECT_EQ(stored.xMode, 0);
    EXPECT_EQ(stored.xText, "Z");
    EXPECT_EQ(stored.yMode, storage::kCentred);

    // "特殊选项" leaves the number to the operator.
    SetText(page->m_hWnd, IDC_TITLE_Y, "X");
    SelectItem(page->m_hWnd, IDC_TITLE_Y_MODE, 0);
    EXPECT_EQ(Text(page->m_hWnd, IDC_TITLE_Y), "X");
}

// The colour button bound to a page's control.
COLORREF Swatch(HWND page, int buttonId)
{
    auto* picker = dynamic_cast<editor::CColorPicker*>(fw::CWnd::FromHandle(GetDlgItem(page, buttonId)));
    return picker ? picker->GetColour() : CLR_INVALID;
}

TEST_F(PagesTest, ColourEditsKeepTheStoredTextAndTheirButtonsShowItsParsedColour)
{
    EXPECT_EQ(editor::PageColour("#FF8000"), RGB(0xFF, 0x80, 0x00));
    EXPECT_EQ(editor::PageColour("#FFF"), RGB(0xFF, 0x0F, 0x00));
    EXPECT_EQ(editor::PageColour("#12ZZ34"), RGB(0x12, 0x00, 0x00));
    EXPECT_EQ(editor::PageColour("红色"), RGB(0, 0, 0));

    DesktopConfig record;
    record.skin.shadowColour = "#ff8000";
    record.nameBar.cafeNameStyle.colour = "#FFF";
    record.nameBar.machineNumber.colour = "#12ZZ34";
    auto global = Open(kGlobal, record);
    EXPECT_EQ(Text(global->m_hWnd, IDC_GLOBAL_SHADOW_COLOUR), "#ff8000");
    EXPECT_EQ(Swatch(global->m_hWnd, IDC_GLOBAL_SHADOW_BUTTON), RGB(0xFF, 0x80, 0x00));
    auto name = Open(kName, record);
    EXPECT_EQ(Text(name->m_hWnd, IDC_TITLE_NAME_COLOUR), "#FFF");
    EXPECT_EQ(Swatch(name->m_hWnd, IDC_TITLE_NAME_BUTTON), RGB(0xFF, 0x0F, 0x00));
    EXPECT_EQ(Text(name->m_hWnd, IDC_TITLE_NUMBER_COLOUR), "#12ZZ34");
    EXPECT_EQ(StoredOver(kGlobal, *global, DesktopConfig()).skin.shadowColour, "#ff8000");

    // The swatch follows a whole colour as it is typed; the text stays as typed.
    for (const char* typed : {"#0", "#00FF", "#00ff0", "#00ff00"}) {
        SetText(global->m_hWnd, IDC_GLOBAL_SHADOW_COLOUR, typed);
        PumpMessages();
        EXPECT_EQ(Text(global->m_hWnd, IDC_GLOBAL_SHADOW_COLOUR), typed);
    }
    EXPECT_EQ(Swatch(global->m_hWnd, IDC_GLOBAL_SHADOW_BUTTON), RGB(0x00, 0xFF, 0x00));
    SetText(global->m_hWnd, IDC_GLOBAL_SHADOW_COLOUR, "#00FF0");
    PumpMessages();
    EXPECT_EQ(Swatch(global->m_hWnd, IDC_GLOBAL_SHADOW_BUTTON), RGB(0x00, 0xFF, 0x00)) << "not a colour yet";
}

TEST_F(PagesTest, AColourEditWithoutAWholeColourIsRefusedWithItsFieldName)
{
    const struct {
        const char* text;
        bool refused;
    } cases[] = {
        {"#12ZZ34", true}, {"红色", true}, {"#FFF", true},     {"", true},         {"#FF80001", true},
        {" #FF8000", true}, {"FF8000", true}, {"#ff8000", false}, {"#0a0B0c", false},
    };
    DesktopConfig record;
    auto page = Open(kName, record);
    EXPECT_FALSE(page->TextToRefuse());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(page->m_hWnd, IDC_TITLE_PRICE_COLOUR, c.text);
        const auto refused = page->TextToRefuse();
        ASSERT_EQ(refused.has_value(), c.refused);
        if (!refused)
            continue;
        EXPECT_EQ(refused->controlId, IDC_TITLE_PRICE_COLOUR);
        EXPECT_EQ(refused->fieldName, "名称栏目的收费标准字体颜色");
        EXPECT_EQ(refused->reason, editor::RefusedText::Reason::NotAColour);
    }
}

TEST_F(PagesTest, PictureListsChooseTheEqualNameFirstAndKeepANameTheyCannotShow)
{
    AddPictures("数据\\背景", {"背景 - 副本.png", "标题 - 副本.png"});
    const struct {
        const char* what;
        std::string stored;
        std::string shown; // the selected item
    } cases[] = {
        {"an equal name beside its copy", "背景", "背景"},
        {"a name that begins others", "背景 ", "背景 - 副本"},
        {"a missing picture", "标语横幅", "标语横幅（文件缺失）"},
        {"no picture", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopConfig record;
        record.nameBar.bodyBackground = c.stored;
        auto page = Open(kName, record);
        EXPECT_EQ(Text(page->m_hWnd, IDC_TITLE_BODY_PICTURE), c.shown);
        std::vector<std::string> bodies = Items(page->m_hWnd, IDC_TITLE_BODY_PICTURE);
        std::sort(bodies.begin(), bodies.end());
        std::vector<std::string> expected = {"背景", "背景 - 副本", "背景3"};
        if (c.shown == editor::MissingPictureItem(c.stored))
            expected.push_back(c.shown);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(bodies, expected) << "the list holds the folder's names with the prefix";

        // Untouched, the stored name is kept, whatever the list shows for it.
        EXPECT_EQ(StoredOver(kName, *page, DesktopConfig()).nameBar.bodyBackground, c.stored);
        SelectText(IDC_TITLE_BODY_PICTURE, "背景3")(page->m_hWnd);
        EXPECT_EQ(StoredOver(kName, *page, record).nameBar.bodyBackground, "背景3");
    }
}

TEST_F(PagesTest, WithoutPicturesEveryStoredPictureIsKept)
{
    ASSERT_TRUE(sys::DeleteTree(dir_ / "数据\\背景"));
    DesktopConfig record;
    record.nameBar.titleBackground = "标题蓝";
    record.nameBar.bodyBackground = "背景";
    auto page = Open(kName, record);
    EXPECT_EQ(Items(page->m_hWnd, IDC_TITLE_TITLE_PICTURE), std::vector<std::string>{"标题蓝（文件缺失）"});
    EXPECT_EQ(Text(page->m_hWnd, IDC_TITLE_BODY_PICTURE), "背景（文件缺失）");
    const DesktopConfig stored = StoredOver(kName, *page, DesktopConfig());
    EXPECT_EQ(stored.nameBar.titleBackground, "标题蓝");
    EXPECT_EQ(stored.nameBar.bodyBackground, "背景");
}

// The runtime reads the fixed wallpaper from 壁纸 by its name: a file from there gives its
// name; a file from elsewhere is offered to be copied there first (是), and without the
// copy (否, a name taken there, a cancel) the name stays as it was.
TEST_F(PagesTest, AWallpaperFromOutsideItsFolderIsCopiedInBeforeItsNameIsTaken)
{
    const char kAskCopy[] = "所选文件不在程序目录的“壁纸”文件夹中，桌面只从那里读取它。\r\n是否将它复制到该文件夹？";
    AddPictures("壁纸", {"01.jpg"});
    testing_support::ScratchDir elsewhere;
    testing_support::WriteFileBytes(elsewhere / "外面.jpg", "from elsewhere");
    CreateDirectoryA((elsewhere / "又一处").c_str(), nullptr);
    testing_support::WriteFileBytes(elsewhere / "又一处\\外面.jpg", "another one");
    struct Case {
        const char* what;
        std::optional<std::string> chosen;
        int answer;
        const char* shown; // the fixed wallpaper's text afterwards
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"from 壁纸", dir_ / "壁纸\\01.jpg", IDOK, "01.jpg", {}},
        {"from elsewhere, declined", elsewhere / "外面.jpg", IDNO, "01.jpg", {kAskCopy}},
        {"from elsewhere, copied", elsewhere / "外面.jpg", IDYES, "外面.jpg", {kAskCopy}},
        {"a name 壁纸 has already", elsewhere / "又一处\\外面.jpg", IDYES, "外面.jpg",
         {kAskCopy, "“壁纸”文件夹中已有同名文件“外面.jpg”，没有复制。请先改名再选择。"}},
        {"cancelled", std::nullopt, IDOK, "外面.jpg", {}},
    };
    DesktopConfig record;
    record.wallpaper.randomWallpaper = false;
    auto page = Open(kGlobal, record);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<sys::FileDialogRequest> asked;
        sys::SetFileDialogScript([&](const sys::FileDialogRequest& request) {
            asked.push_back(request);
            return c.chosen;
        });
        boxes_.clear();
        answers_ = {c.answer};
        editor_tests::Notify(page->m_hWnd, IDC_GLOBAL_CHOOSE_WALLPAPER, BN_CLICKED);
        sys::SetFileDialogScript({});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_FALSE(asked[0].save);
        EXPECT_EQ(asked[0].filter, "jpg文件(*.jpg)|*.*");
        EXPECT_EQ(asked[0].initialDir, dir_ / "壁纸");
        EXPECT_TRUE(asked[0].flags & OFN_FILEMUSTEXIST);
        EXPECT_TRUE(asked[0].flags & OFN_PATHMUSTEXIST);
        EXPECT_EQ(Text(page->m_hWnd, IDC_GLOBAL_FIXED_WALLPAPER), c.shown);
        std::vector<std::string> said;
        for (const fw::MessageBoxRequest& box : boxes_)
            said.push_back(box.text);
        EXPECT_EQ(said, c.boxes);
    }
    EXPECT_EQ(testing_support::ReadFileBytes(dir_ / "壁纸\\外面.jpg"), "from elsewhere") << "the copy was replaced";
    EXPECT_EQ(testing_support::ReadFileBytes(elsewhere / "外面.jpg"), "from elsewhere") << "the original changed";
}

TEST_F(PagesTest, ABarInAJoinedTextIsFoundWithItsFieldName)
{
    DesktopConfig record;
    auto page = Open(kName, record);
    EXPECT_FALSE(page->TextToRefuse());
    SetText(page->m_hWnd, IDC_TITLE_PRICE_TEXT, "会员|临时");
    const auto broken = page->TextToRefuse();
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->controlId, IDC_TITLE_PRICE_TEXT);
    EXPECT_EQ(broken->fieldName, "名称栏目的收费标准显示内容");
    // A GBK character whose trail byte is '|' (億 is 0x83 0x7C) is no bar.
    SetText(page->m_hWnd, IDC_TITLE_PRICE_TEXT, "億元");
    EXPECT_FALSE(page->TextToRefuse());
}

} // namespace
