// The icons page's commands: new, rebuild and delete of a coordinate index (captured from a
// test shell's desktop in another process) and of a sync directory (copied from a scratch
// desktop folder), each with its guard, question, messages and the lists afterwards.
#include "tests/editor/IconsPageTestSupport.h"

#include "system/SystemInfo.h"
#include "resources/ResourceIds.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ProgramDirProbe.h"

namespace {

using editor_tests::NameInputAnswer;
using editor_tests::Notify;
using editor_tests::SelectItem;
using icons_tests::IconsPageTest;
using storage::IconSettings;
using testing_support::FakeShell;
using testing_support::ListTree;
using testing_support::PathExists;
using testing_support::WriteFileBytes;

using Boxes = std::vector<std::string>;

// The shell this system's capture reads: 64-bit on 64-bit Windows.
FakeShell::Bits ShellOfThisSystem()
{
    return sys::IsWow64() ? FakeShell::Bits::k64 : FakeShell::Bits::k32;
}

// The positions the capture records of the shell's icons now.
std::vector<storage::IconPosition> ShellPositions(const FakeShell& shell)
{
    std::vector<storage::IconPosition> positions;
    for (const testing_support::ShellIconReport& icon : shell.Icons()) {
        const int x = sys::IsWow64() ? icon.iconLeft : icon.x;
        const int y = sys::IsWow64() ? icon.iconTop : icon.y;
        positions.push_back({icon.caption, std::to_string(x) + "|" + std::to_string(y)});
    }
    return positions;
}

bool SamePositions(const std::vector<storage::IconPosition>& a, const std::vector<storage::IconPosition>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].caption != b[i].caption || a[i].position != b[i].position)
            return false;
    }
    return true;
}

class LayoutCommandsTest : public IconsPageTest {
protected:
    void SetUp() override
    {
        IconsPageTest::SetUp();
        // Guids at both ends of the order, so that a new one lands between them.
        AddLayout("000000000000", "单机");
        AddLayout("FFFFFFFFFFFF", "网吧");
        record_.arrangeEnabled = false;
        record_.layoutGuid = "FFFFFFFFFFFF";
        // The configuration window stores every page before it saves.
        onSave_ = [this] { page_->Store(); };
        page_ = Open(record_);
    }

    HWND Page() const { return page_->m_hWnd; }
    void Press(int id) { Notify(Page(), id, BN_CLICKED); }

    FakeShell shell_{ShellOfThisSystem(), {{"回收站", 20, 30}, {"我的电脑", 20, 130}, {"回收站", 300, 30}}};
    IconSettings record_;
    std::unique_ptr<icons::CTuBiaoDlg> page_;
};

TEST_F(LayoutCommandsTest, NewCapturesTheDesktopSavesAllAndSwitchesTheArrangementOn)
{
    NameInputAnswer answer(std::string("新布局"));
    Press(IDC_ICONS_LAYOUT_NEW);
    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(answer.title, "新建坐标索引");
    EXPECT_EQ(answer.prompt, "请输入新的坐标索引名称：");
    EXPECT_EQ(answer.initial, "网吧1") << "the partition's name is taken by a layout";

    ASSERT_EQ(layouts_.size(), 3u);
    auto added = std::find_if(layouts_.begin(), layouts_.end(), [](auto& e) { return e.second.name == "新布局"; });
    ASSERT_NE(added, layouts_.end());
    EXPECT_EQ(added->first, added->second.guid);
    EXPECT_EQ(added->first.size(), 12u);
    EXPECT_TRUE(SamePositions(added->second.positions, ShellPositions(shell_)));
    EXPECT_EQ(saves_, std::vector<WPARAM>{0});
    // The new index is the partition's, and the save stored it.
    EXPECT_EQ(record_.layoutGuid, added->first);
    EXPECT_EQ(Items(Page(), IDC_ICONS_LAYOUT), (std::vector<std::string>{"单机", "新布局", "网吧"}));
    EXPECT_EQ(Selection(Page(), IDC_ICONS_LAYOUT), 1);
    EXPECT_TRUE(Checked(Page(), IDC_ICONS_ARRANGE));
    EXPECT_TRUE(Enabled(Page(), IDC_ICONS_LAYOUT_REBUILD));
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"新建坐标索引操作成功！共记录了3个图标的位置。|information|ok|page"});
}

TEST_F(LayoutCommandsTest, NewIsCancelledOrRefusedForATakenName)
{
    struct Case {
        std::optional<std::string> answer;
        Boxes boxes;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {std::string("单机"), {"该名称已存在,换个试试吧~|warning|ok|window"}},
        {std::string("网吧"), {"该名称已存在,换个试试吧~|warning|ok|window"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("cancel"));
        NameInputAnswer answer(c.answer);
        Press(IDC_ICONS_LAYOUT_NEW);
        // A taken name is asked for again with the text typed (this test cancels then).
        ASSERT_EQ(answer.asked, c.answer ? 2 : 1);
        if (c.answer) {
            EXPECT_EQ(answer.initials[1], *c.answer);
            EXPECT_TRUE(answer.initialSelected[1]);
        }
        EXPECT_EQ(TakeBoxes(Page()), c.boxes);
        EXPECT_EQ(layouts_.size(), 2u);
        EXPECT_TRUE(saves_.empty());
    }
}

TEST_F(LayoutCommandsTest, RebuildAsksAndCapturesWhereTheIconsNowStand)
{
    shell_.Move(1, 500, 400);
    AnswerQuestions(IDNO);
    Press(IDC_ICONS_LAYOUT_REBUILD);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"您的桌面图标位置都放好了吗?|question|yes/no|page"});
    EXPECT_EQ(layouts_.at("FFFFFFFFFFFF").positions.size(), 1u);
    EXPECT_TRUE(saves_.empty());

    AnswerQuestions(IDYES);
    Press(IDC_ICONS_LAYOUT_REBUILD);
    EXPECT_EQ(TakeBoxes(Page()), (Boxes{"您的桌面图标位置都放好了吗?|question|yes/no|page",
                                        "重建坐标索引操作成功！共记录了3个图标的位置。|information|ok|page"}));
    EXPECT_TRUE(SamePositions(layouts_.at("FFFFFFFFFFFF").positions, ShellPositions(shell_)));
    EXPECT_EQ(layouts_.at("000000000000").positions.size(), 1u);
    EXPECT_EQ(saves_, std::vector<WPARAM>{0});
}

TEST_F(LayoutCommandsTest, RebuildWithoutASelectionCapturesNothing)
{
    SendDlgItemMessageA(Page(), IDC_ICONS_LAYOUT, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    AnswerQuestions(IDYES);
    Press(IDC_ICONS_LAYOUT_REBUILD);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"您的桌面图标位置都放好了吗?|question|yes/no|page"});
    for (const auto& entry : layouts_)
        EXPECT_EQ(entry.second.positions.size(), 1u);
    EXPECT_TRUE(saves_.empty());
}

TEST_F(LayoutCommandsTest, DeleteAsksNamingTheLayoutThenRemovesItAndNoPartitionNamesItButNeverTheLast)
{
    const char kAsk[] = "确定要删除坐标索引“单机”吗？|question|yes/no|page|no by default";
    storage::PartitionTable table;
    for (const char* guid : {"000000000000", "FFFFFFFFFFFF", "000000000000"}) {
        table.partitions.push_back(std::make_unique<storage::DesktopConfig>());
        table.partitions.back()->icons.layoutGuid = guid;
    }
    page_->BindPartitions(table);
    SelectItem(Page(), IDC_ICONS_LAYOUT, 0);
    AnswerQuestions(IDNO);
    Press(IDC_ICONS_LAYOUT_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{kAsk});
    EXPECT_EQ(layouts_.size(), 2u);
    EXPECT_TRUE(saves_.empty());

    AnswerQuestions(IDYES);
    Press(IDC_ICONS_LAYOUT_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), (Boxes{kAsk, "删除坐标索引操作成功！|warning|ok|page"}));
    EXPECT_EQ(layouts_.count("000000000000"), 0u);
    EXPECT_EQ(saves_, std::vector<WPARAM>{0});
    EXPECT_EQ(Items(Page(), IDC_ICONS_LAYOUT), std::vector<std::string>{"网吧"});
    // The partition chose the deleted layout: it names none, and the list shows none.
    EXPECT_EQ(record_.layoutGuid, "");
    EXPECT_EQ(Selection(Page(), IDC_ICONS_LAYOUT), -1);
    EXPECT_EQ(table.partitions[0]->icons.layoutGuid, "");
    EXPECT_EQ(table.partitions[1]->icons.layoutGuid, "FFFFFFFFFFFF");
    EXPECT_EQ(table.partitions[2]->icons.layoutGuid, "");
    page_->Store();
    EXPECT_EQ(record_.layoutGuid, "") << "until the operator chooses one";

    SelectItem(Page(), IDC_ICONS_LAYOUT, 0);
    Press(IDC_ICONS_LAYOUT_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"亲，只剩下一个模版了，还是保留着吧！|error|ok|page"});
    EXPECT_EQ(layouts_.size(), 1u);
    EXPECT_EQ(saves_.size(), 1u);
}

TEST_F(LayoutCommandsTest, ALayoutMadeAndDeletedAtOnceLeavesThePartitionNamingNone)
{
    for (const char* name : {"A", "B"}) {
        NameInputAnswer answer{std::string(name)};
        Press(IDC_ICONS_LAYOUT_NEW);
    }
    ASSERT_EQ(layouts_.size(), 4u);
    const std::string b = record_.layoutGuid;
    ASSERT_EQ(layouts_.at(b).name, "B");
    AnswerQuestions(IDYES);
    Press(IDC_ICONS_LAYOUT_DELETE);
    EXPECT_EQ(layouts_.count(b), 0u);
    EXPECT_EQ(record_.layoutGuid, "");
    EXPECT_EQ(Selection(Page(), IDC_ICONS_LAYOUT), -1);
    EXPECT_EQ(saves_.size(), 3u);
}

// A desktop without icons gives an index that places nothing: said as a warning, not as
// a success.
class EmptyDesktopLayoutTest : public IconsPageTest {
protected:
    FakeShell shell_{ShellOfThisSystem(), {}};
};

TEST_F(EmptyDesktopLayoutTest, NewAndRebuildWarnThatNoIconWasFound)
{
    const char kNoIcons[] = "没有在桌面上找到图标，坐标索引中没有记录任何图标的位置！|warning|ok|page";
    AddLayout("FFFFFFFFFFFF", "网吧");
    IconSettings record;
    record.layoutGuid = "FFFFFFFFFFFF";
    std::unique_ptr<icons::CTuBiaoDlg> page = Open(record);
    onSave_ = [&] { page->Store(); };

    AnswerQuestions(IDYES);
    Notify(page->m_hWnd, IDC_ICONS_LAYOUT_REBUILD, BN_CLICKED);
    EXPECT_EQ(TakeBoxes(page->m_hWnd), (Boxes{"您的桌面图标位置都放好了吗?|question|yes/no|page", kNoIcons}));
    EXPECT_TRUE(layouts_.at("FFFFFFFFFFFF").positions.empty());

    NameInputAnswer answer(std::string("空的"));
    Notify(page->m_hWnd, IDC_ICONS_LAYOUT_NEW, BN_CLICKED);
    EXPECT_EQ(TakeBoxes(page->m_hWnd), Boxes{kNoIcons});
    EXPECT_EQ(layouts_.size(), 2u);
}

TEST_F(LayoutCommandsTest, DeleteWithoutASelectionSaysItFailed)
{
    SendDlgItemMessageA(Page(), IDC_ICONS_LAYOUT, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Press(IDC_ICONS_LAYOUT_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"删除坐标索引操作失败！|error|ok|page"});
    EXPECT_EQ(layouts_.size(), 2u);
    EXPECT_TRUE(saves_.empty());
}

class SyncCommandsTest : public IconsPageTest {
protected:
    void SetUp() override
    {
        IconsPageTest::SetUp();
        WriteFileBytes(desktop_ / "浏览器.lnk", "shortcut");
        CreateDirectoryA((desktop_ / "游戏").c_str(), nullptr);
        WriteFileBytes(desktop_ / "游戏\\单机.lnk", "game");
        directories_ = {"网吧", "甲"};
        record_.syncDirectory = "甲";
        page_ = Open(record_);
    }

    HWND Page() const { return page_->m_hWnd; }
    void Press(int id) { Notify(Page(), id, BN_CLICKED); }
    std::string SyncDir(const std::string& name) const { return dir_ / ("数据\\同步桌面\\" + name); }
    std::string Listed() const { return testing_support::PlatformIniValue(dir_ / "desk.ini", "桌面同步目录", "目录"); }

    IconSettings record_;
    std::unique_ptr<icons::CTuBiaoDlg> page_;
};

TEST_F(SyncCommandsTest, NewCopiesTheDesktopListsTheNameAtOnceAndSwitchesSyncOn)
{
    NameInputAnswer answer(std::string("新目录"));
    Press(IDC_ICONS_SYNC_NEW);
    EXPECT_EQ(answer.title, "新建同步目录");
    EXPECT_EQ(answer.prompt, "请输入新的同步目录名称：");
    EXPECT_EQ(answer.initial, "网吧1");
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"新建桌面同步目录成功！|warning|ok|page"});
    EXPECT_EQ(ListTree(SyncDir("新目录")), ListTree(desktop_.path()));
    EXPECT_EQ(directories_, (storage::SyncDirectoryList{"网吧", "甲", "新目录"}));
    EXPECT_EQ(Listed(), "网吧|甲|新目录");
    EXPECT_EQ(Items(Page(), IDC_ICONS_SYNC_DIRECTORY), directories_);
    EXPECT_EQ(Selection(Page(), IDC_ICONS_SYNC_DIRECTORY), 1) << "the record's directory";
    EXPECT_TRUE(Checked(Page(), IDC_ICONS_SYNC));
    EXPECT_TRUE(Enabled(Page(), IDC_ICONS_SYNC_REBUILD));
    EXPECT_TRUE(saves_.empty());
}

TEST_F(SyncCommandsTest, NewRefusesTakenAndUnusableNames)
{
    const char* const kUnusable =
        "同步目录名称不能包含 \\ / : * ? \" < > | 或换行,不能以空格或点结尾,也不能是 . 或 .. 或 CON、NUL、COM1 等"
        "系统保留的名称,换个试试吧~|error|ok|page";
    struct Case {
        std::optional<std::string> answer;
        Boxes boxes;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {std::string("甲"), {"该名称已存在,换个试试吧~|warning|ok|window"}},
        {std::string(""), {kUnusable}},
        {std::string("..\\..\\数据"), {kUnusable}},
        {std::string("C:\\Users"), {kUnusable}},
        {std::string(".."), {kUnusable}},
        {std::string("nul.txt"), {kUnusable}},
        {std::string("末尾. "), {kUnusable}},
    };
    const auto before = ListTree(dir_.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("cancel"));
        NameInputAnswer answer(c.answer);
        Press(IDC_ICONS_SYNC_NEW);
        // A refused name is asked for again with the text typed (this test cancels then).
        ASSERT_EQ(answer.asked, c.answer ? 2 : 1);
        if (c.answer) {
            EXPECT_EQ(answer.initials[1], *c.answer);
        }
        EXPECT_EQ(TakeBoxes(Page()), c.boxes);
        EXPECT_EQ(directories_, (storage::SyncDirectoryList{"网吧", "甲"}));
    }
    EXPECT_EQ(ListTree(dir_.path()), before);
}

TEST_F(SyncCommandsTest, NewSaysWhenTheDesktopCannotBeCopied)
{
    DeleteFileA((desktop_ / "游戏\\单机.lnk").c_str());
    RemoveDirectoryA((desktop_ / "游戏").c_str());
    DeleteFileA((desktop_ / "浏览器.lnk").c_str());
    ASSERT_TRUE(RemoveDirectoryA(desktop_.path().c_str()));
    NameInputAnswer answer(std::string("新目录"));
    Press(IDC_ICONS_SYNC_NEW);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{"新建桌面同步目录失败！|error|ok|page"});
    EXPECT_EQ(directories_, (storage::SyncDirectoryList{"网吧", "甲"}));
    EXPECT_EQ(Listed(), "<missing>");
    EXPECT_FALSE(Checked(Page(), IDC_ICONS_SYNC));
}

TEST_F(SyncCommandsTest, RebuildAsksAndReplacesTheCopy)
{
    ASSERT_TRUE(CreateDirectoryA(SyncDir("甲").c_str(), nullptr));
    WriteFileBytes(SyncDir("甲\\旧的.lnk"), "gone from the desktop");
    AnswerQuestions(IDNO);
    Press(IDC_ICONS_SYNC_REBUILD);
    const std::string question = "您的桌面图标都清理好了吗？\r\n特别说明：桌面不需要的图标请先清理掉！\r\n否则将有可能同步到其他"
                                 "客户机上去|question|yes/no|page";
    EXPECT_EQ(TakeBoxes(Page()), Boxes{question});
    EXPECT_TRUE(PathExists(SyncDir("甲\\旧的.lnk")));

    AnswerQuestions(IDYES);
    Press(IDC_ICONS_SYNC_REBUILD);
    EXPECT_EQ(TakeBoxes(Page()), (Boxes{question, "重置桌面同步目录操作成功！|warning|ok|page"}));
    EXPECT_EQ(ListTree(SyncDir("甲")), ListTree(desktop_.path()));
    EXPECT_EQ(directories_, (storage::SyncDirectoryList{"网吧", "甲"}));

    // Without a desktop folder to copy the rebuild says it failed.
    DeleteFileA((desktop_ / "游戏\\单机.lnk").c_str());
    RemoveDirectoryA((desktop_ / "游戏").c_str());
    DeleteFileA((desktop_ / "浏览器.lnk").c_str());
    ASSERT_TRUE(RemoveDirectoryA(desktop_.path().c_str()));
    Press(IDC_ICONS_SYNC_REBUILD);
    EXPECT_EQ(TakeBoxes(Page()), (Boxes{question, "重置桌面同步目录操作失败！|error|ok|page"}));
}

TEST_F(SyncCommandsTest, RebuildAndDeleteRefuseANameFromAnOldFileThatLeavesItsDirectory)
{
    WriteFileBytes(dir_ / "数据\\珍贵.txt", "keep");
    directories_ = {"..", "甲"};
    record_.syncDirectory = "..";
    page_ = Open(record_);
    ASSERT_EQ(Selection(Page(), IDC_ICONS_SYNC_DIRECTORY), 0) << "shown";
    const auto before = ListTree(dir_.path());
    const std::string refusal =
        "同步目录名称不能包含 \\ / : * ? \" < > | 或换行,不能以空格或点结尾,也不能是 . 或 .. 或 CON、NUL、COM1 等"
        "系统保留的名称,换个试试吧~|error|ok|page";

    AnswerQuestions(IDYES);
    Press(IDC_ICONS_SYNC_REBUILD);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{refusal});
    Press(IDC_ICONS_SYNC_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), (Boxes{"确定要删除该桌面同步目录吗？|question|yes/no|page", refusal}));
    EXPECT_EQ(ListTree(dir_.path()), before);
    EXPECT_EQ(directories_, (storage::SyncDirectoryList{"..", "甲"}));
}

TEST_F(SyncCommandsTest, DeleteAsksThenRemovesTheDirectoryAndTheFirstEqualName)
{
    ASSERT_TRUE(CreateDirectoryA(SyncDir("甲").c_str(), nullptr));
    WriteFileBytes(SyncDir("甲\\a.lnk"), "a");
    directories_ = {"甲", "网吧", "甲"};
    page_ = Open(record_);
    const std::string question = "确定要删除该桌面同步目录吗？|question|yes/no|page";

    AnswerQuestions(IDNO);
    Press(IDC_ICONS_SYNC_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{question});
    EXPECT_TRUE(PathExists(SyncDir("甲\\a.lnk")));

    AnswerQuestions(IDYES);
    Press(IDC_ICONS_SYNC_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), (Boxes{question, "删除桌面同步目录操作成功！|warning|ok|page"}));
    EXPECT_FALSE(PathExists(SyncDir("甲")));
    EXPECT_EQ(directories_, (storage::SyncDirectoryList{"网吧", "甲"}));
    EXPECT_EQ(Items(Page(), IDC_ICONS_SYNC_DIRECTORY), directories_);
    // The list reaches desk.ini with the next whole save.
    EXPECT_EQ(Listed(), "<missing>");
    EXPECT_EQ(ListTree(desktop_.path()).size(), 3u) << "the desktop is never touched";

    // Without a selection the question is asked and nothing happens.
    SendDlgItemMessageA(Page(), IDC_ICONS_SYNC_DIRECTORY, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Press(IDC_ICONS_SYNC_DELETE);
    EXPECT_EQ(TakeBoxes(Page()), Boxes{question});
    EXPECT_EQ(directories_.size(), 2u);
}

TEST_F(SyncCommandsTest, RebuildWithoutASelectionAsksNothing)
{
    SendDlgItemMessageA(Page(), IDC_ICONS_SYNC_DIRECTORY, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    AnswerQuestions(IDYES);
    Press(IDC_ICONS_SYNC_REBUILD);
    EXPECT_TRUE(TakeBoxes(Page()).empty());
    EXPECT_FALSE(PathExists(SyncDir("甲")));
}

} // namespace
