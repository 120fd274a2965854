// The icons page's fields: what it loads it stores, the lists, presets, enable rules and
// the base picture's controls.
#include "tests/editor/IconsPageTestSupport.h"
#include "tests/support/RecordsEqual.h"

#include "system/FileDialogs.h"
#include "resources/ResourceIds.h"

namespace {

using editor_tests::Click;
using editor_tests::ClickOn;
using editor_tests::SelectIndex;
using editor_tests::SelectItem;
using editor_tests::TypeInto;
using icons_tests::IconsPageTest;
using storage::IconSettings;

// Every value away from the defaults; the layout and directory are the second of each list.
IconSettings Sample()
{
    IconSettings s;
    s.sidebarEffect = true;
    s.sidebarWidth = 123;
    s.baseImageEffect = false;
    s.baseImage = "玻璃方块.png";
    s.baseImageSize = "1*2*-3*4";
    s.arrangeEnabled = true;
    s.layoutGuid = "BBBBBBBBBBBB";
    s.arrangeCount = 7;
    s.syncEnabled = true;
    s.cleanSurplus = true;
    s.syncDirectory = "乙區";
    return s;
}

class IconsPageFieldsTest : public IconsPageTest {
protected:
    void SetUp() override
    {
        IconsPageTest::SetUp();
        // The table's order is the guids', not the order of creation.
        AddLayout("BBBBBBBBBBBB", "网游");
        AddLayout("AAAAAAAAAAAA", "单机");
        directories_ = {"甲", "乙區", "丙"};
    }
};

TEST_F(IconsPageFieldsTest, WhatThePageLoadsItStoresIntoAFreshRecord)
{
    IconSettings sample = Sample();
    auto page = Open(sample);
    IconSettings fresh;
    page->Bind(fresh, layouts_, directories_, configWindow_, "网吧");
    page->Store();
    EXPECT_TRUE(fresh == Sample());
}

TEST_F(IconsPageFieldsTest, LoadFillsTheListsAndSelectsTheRecordsItems)
{
    IconSettings sample = Sample();
    auto page = Open(sample);
    const HWND p = page->m_hWnd;
    EXPECT_EQ(Items(p, IDC_ICONS_LAYOUT), (std::vector<std::string>{"单机", "网游"}));
    EXPECT_EQ(Selection(p, IDC_ICONS_LAYOUT), 1);
    EXPECT_EQ(Items(p, IDC_ICONS_SYNC_DIRECTORY), directories_);
    EXPECT_EQ(Selection(p, IDC_ICONS_SYNC_DIRECTORY), 1);
    EXPECT_EQ(Items(p, IDC_ICONS_ARRANGE_COUNT),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Selection(p, IDC_ICONS_ARRANGE_COUNT), 6);
    EXPECT_EQ(Items(p, IDC_ICONS_SIZE_PRESET), (std::vector<std::string>{"当前配置", "XP默认大小", "XP放大图标",
                                                                         "WIN7较小图标", "WIN7中等图标",
                                                                         "WIN7较大图标"}));
    EXPECT_EQ(Selection(p, IDC_ICONS_SIZE_PRESET), 0);
    EXPECT_EQ(Text(p, IDC_ICONS_SIDEBAR_WIDTH), "123");
    EXPECT_EQ(Text(p, IDC_ICONS_SIZE), "1*2*-3*4");
    EXPECT_EQ(Text(p, IDC_ICONS_PICTURE), "玻璃方块.png");

    // A second load does not add the items again.
    page->Load();
    EXPECT_EQ(Items(p, IDC_ICONS_LAYOUT).size(), 2u);
    EXPECT_EQ(Items(p, IDC_ICONS_SYNC_DIRECTORY).size(), 3u);
    EXPECT_EQ(Items(p, IDC_ICONS_ARRANGE_COUNT).size(), 9u);
}

TEST_F(IconsPageFieldsTest, ListsWithoutAMatchSelectNothingAndStoreKeepsTheField)
{
    struct Case {
        const char* what;
        std::string guid, directory;
        int count;
    };
    const Case cases[] = {
        {"a deleted layout and directory, count 0", "CCCCCCCCCCCC", "丁", 0},
        {"empty names, count 12", "", "", 12},
        {"count 1", "AAAAAAAAAAAA", "甲", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconSettings record = Sample();
        record.layoutGuid = c.guid;
        record.syncDirectory = c.directory;
        record.arrangeCount = c.count;
        auto page = Open(record);
        const bool match = c.count == 1;
        EXPECT_EQ(Selection(page->m_hWnd, IDC_ICONS_LAYOUT), match ? 0 : -1);
        EXPECT_EQ(Selection(page->m_hWnd, IDC_ICONS_SYNC_DIRECTORY), match ? 0 : -1);
        page->Store();
        EXPECT_EQ(record.layoutGuid, c.guid);
        EXPECT_EQ(record.syncDirectory, c.directory);
        EXPECT_EQ(record.arrangeCount, c.count);
    }
    // Chosen by the operator, the count is the list's.
    IconSettings record = Sample();
    record.arrangeCount = 12;
    auto page = Open(record);
    editor_tests::SelectItem(page->m_hWnd, IDC_ICONS_ARRANGE_COUNT, 4);
    page->Store();
    EXPECT_EQ(record.arrangeCount, 5);
}

TEST_F(IconsPageFieldsTest, TheSelectedLayoutIsStoredEvenWithArrangementOff)
{
    IconSettings record = Sample();
    record.arrangeEnabled = false;
    auto page = Open(record);
    EXPECT_FALSE(Enabled(page->m_hWnd, IDC_ICONS_LAYOUT));
    SelectItem(page->m_hWnd, IDC_ICONS_LAYOUT, 0);
    SelectItem(page->m_hWnd, IDC_ICONS_SYNC_DIRECTORY, 2);
    page->Store();
    EXPECT_EQ(record.layoutGuid, "AAAAAAAAAAAA");
    EXPECT_EQ(record.syncDirectory, "丙");
    EXPECT_FALSE(record.arrangeEnabled);
}

TEST_F(IconsPageFieldsTest, EachSwitchEnablesItsGroupOnLoadAndWhenClicked)
{
    struct Case {
        int check;
        std::vector<int> governed;
    };
    const Case cases[] = {
        {IDC_ICONS_EFFECT, {IDC_ICONS_RANDOM_PICTURE, IDC_ICONS_CHOOSE_PICTURE, IDC_ICONS_SIZE, IDC_ICONS_SIZE_PRESET,
                            IDC_ICONS_PICTURE}},
        {IDC_ICONS_SIDEBAR, {IDC_ICONS_SIDEBAR_WIDTH}},
        {IDC_ICONS_ARRANGE, {IDC_ICONS_LAYOUT_NEW, IDC_ICONS_LAYOUT_REBUILD, IDC_ICONS_LAYOUT_DELETE, IDC_ICONS_LAYOUT,
                             IDC_ICONS_ARRANGE_COUNT}},
        {IDC_ICONS_SYNC, {IDC_ICONS_CLEAN_SURPLUS, IDC_ICONS_SYNC_DIRECTORY, IDC_ICONS_SYNC_NEW,
                          IDC_ICONS_SYNC_REBUILD, IDC_ICONS_SYNC_DELETE}},
    };
    for (bool on : {false, true}) {
        IconSettings record = Sample(); // its picture is a file, so 1007 follows the effect switch
        record.baseImageEffect = record.sidebarEffect = record.arrangeEnabled = record.syncEnabled = on;
        auto page = Open(record);
        for (const Case& c : cases) {
            for (int id : c.governed)
                EXPECT_EQ(Enabled(page->m_hWnd, id), on) << "switch " << c.check << " on load, control " << id;
            Click(page->m_hWnd, c.check);
            for (int id : c.governed)
                EXPECT_EQ(Enabled(page->m_hWnd, id), !on) << "switch " << c.check << " clicked, control " << id;
        }
        // Nothing outside the groups is governed.
        for (int id : {IDC_ICONS_EFFECT, IDC_ICONS_SIDEBAR, IDC_ICONS_ARRANGE, IDC_ICONS_SYNC})
            EXPECT_TRUE(Enabled(page->m_hWnd, id));
    }
}

TEST_F(IconsPageFieldsTest, ThePictureEditIsEnabledOnlyForAPictureWithTheEffectOn)
{
    struct Case {
        bool effect;
        const char* picture;
        bool enabled;
    };
    const Case cases[] = {{true, "随机", false}, {true, "蓝色光晕.png", true}, {false, "蓝色光晕.png", false},
                          {false, "随机", false}};
    for (const Case& c : cases) {
        IconSettings record = Sample();
        record.baseImageEffect = c.effect;
        record.baseImage = c.picture;
        auto page = Open(record);
        EXPECT_EQ(Enabled(page->m_hWnd, IDC_ICONS_PICTURE), c.enabled) << c.effect << " " << c.picture;
    }

    IconSettings record = Sample();
    record.baseImageEffect = true;
    auto page = Open(record);
    Click(page->m_hWnd, IDC_ICONS_RANDOM_PICTURE);
    EXPECT_EQ(Text(page->m_hWnd, IDC_ICONS_PICTURE), "随机");
    EXPECT_FALSE(Enabled(page->m_hWnd, IDC_ICONS_PICTURE));
    // The effect switch off and on again keeps it greyed while it says "随机".
    Click(page->m_hWnd, IDC_ICONS_EFFECT);
    Click(page->m_hWnd, IDC_ICONS_EFFECT);
    EXPECT_FALSE(Enabled(page->m_hWnd, IDC_ICONS_PICTURE));
    EXPECT_TRUE(Enabled(page->m_hWnd, IDC_ICONS_CHOOSE_PICTURE));
}

TEST_F(IconsPageFieldsTest, ChoosingAPictureTakesItsNameFromTheIconEffectFolder)
{
    std::vector<sys::FileDialogRequest> asked;
    std::optional<std::string> answer = dir_ / "数据\\图标效果\\蓝色光晕.png";
    sys::SetFileDialogScript([&](const sys::FileDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });
    IconSettings record = Sample();
    record.baseImageEffect = true;
    record.baseImage = "随机";
    auto page = Open(record);
    Click(page->m_hWnd, IDC_ICONS_CHOOSE_PICTURE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].filter, "png文件(*.png)|*.png");
    EXPECT_EQ(asked[0].initialDir, dir_ / "数据\\图标效果");
    EXPECT_EQ(asked[0].owner, page->m_hWnd);
    EXPECT_EQ(Text(page->m_hWnd, IDC_ICONS_PICTURE), "蓝色光晕.png");
    EXPECT_TRUE(Enabled(page->m_hWnd, IDC_ICONS_PICTURE));
    page->Store();
    EXPECT_EQ(record.baseImage, "蓝色光晕.png");

    // Cancelled, the picture stays.
    answer.reset();
    Click(page->m_hWnd, IDC_ICONS_CHOOSE_PICTURE);
    EXPECT_EQ(Text(page->m_hWnd, IDC_ICONS_PICTURE), "蓝色光晕.png");
    sys::SetFileDialogScript({});
}

TEST_F(IconsPageFieldsTest, SizePresetsFillTheSizeEditAndTheFirstGivesTheRecordsSizeBack)
{
    const char* const sizes[] = {"1*2*-3*4", "76*76*-20*-6", "92*92*-20*-6", "76*86*0*-4", "78*95*0*-4",
                                 "108*150*0*-4"};
    IconSettings record = Sample();
    record.baseImageEffect = true;
    auto page = Open(record);
    for (int preset : {1, 2, 3, 4, 5, 0}) {
        SetText(page->m_hWnd, IDC_ICONS_SIZE, "typed");
        SelectItem(page->m_hWnd, IDC_ICONS_SIZE_PRESET, preset);
        EXPECT_EQ(Text(page->m_hWnd, IDC_ICONS_SIZE), sizes[preset]) << preset;
    }
    SelectItem(page->m_hWnd, IDC_ICONS_SIZE_PRESET, 5);
    page->Store();
    EXPECT_EQ(record.baseImageSize, "108*150*0*-4");
}

TEST_F(IconsPageFieldsTest, EachControlReachesItsField)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> act;
        std::function<void(IconSettings&)> expect;
    };
    const Case cases[] = {
        {"effect", ClickOn(IDC_ICONS_EFFECT), [](auto& r) { r.baseImageEffect = true; }},
        {"size as typed", TypeInto(IDC_ICONS_SIZE, " 9*9 "), [](auto& r) { r.baseImageSize = " 9*9 "; }},
        {"sidebar", ClickOn(IDC_ICONS_SIDEBAR), [](auto& r) { r.sidebarEffect = false; }},
        {"sidebar width", TypeInto(IDC_ICONS_SIDEBAR_WIDTH, "350"), [](auto& r) { r.sidebarWidth = 350; }},
        {"sidebar width empty", TypeInto(IDC_ICONS_SIDEBAR_WIDTH, ""), [](auto& r) { r.sidebarWidth = 0; }},
        {"arrangement", ClickOn(IDC_ICONS_ARRANGE), [](auto& r) { r.arrangeEnabled = false; }},
        {"count", SelectIndex(IDC_ICONS_ARRANGE_COUNT, 2), [](auto& r) { r.arrangeCount = 3; }},
        {"layout", SelectIndex(IDC_ICONS_LAYOUT, 0), [](auto& r) { r.layoutGuid = "AAAAAAAAAAAA"; }},
        {"sync", ClickOn(IDC_ICONS_SYNC), [](auto& r) { r.syncEnabled = false; }},
        {"clean-up", ClickOn(IDC_ICONS_CLEAN_SURPLUS), [](auto& r) { r.cleanSurplus = false; }},
        {"directory", SelectIndex(IDC_ICONS_SYNC_DIRECTORY, 0), [](auto& r) { r.syncDirectory = "甲"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconSettings record = Sample();
        auto page = Open(record);
        c.act(page->m_hWnd);
        page->Store();
        IconSettings expected = Sample();
        c.expect(expected);
        EXPECT_TRUE(record == expected);
    }
}

TEST_F(IconsPageFieldsTest, WithoutARecordLoadAndStoreDoNothing)
{
    auto page = std::make_unique<icons::CTuBiaoDlg>();
    ASSERT_TRUE(page->Create(Host()));
    page->Load();
    page->Store();
    EXPECT_TRUE(Items(page->m_hWnd, IDC_ICONS_LAYOUT).empty());
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
