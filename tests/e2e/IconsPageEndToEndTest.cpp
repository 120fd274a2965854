// The icons page of the real program with a 64-bit test shell's desktop running and the
// desktop folder pointed at a scratch one: a coordinate index made and rebuilt from the
// shell's icons, the last one kept, a sync directory made and rebuilt from the scratch
// desktop, and nothing outside the scratch and program directories touched.
#include "ConfigWindowSession.h"

#include "system/DesktopFolder.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ScratchDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using e2e::Box;
using e2e::Line;
using testing_support::FakeShell;
using testing_support::ListTree;

// Zero-based, and used two ways: as the tab number given to select-tab and as the index into the
// page handles from OpenConfigWindow. Both lists have to be in the same order.
constexpr int kIconsTab = 1;

// Swaps a scratch desktop in before the program starts and checks afterwards that the real desktop
// folder is unchanged. Tests call OpenIconsPage first, because the box checks compare the owner
// with the window_ it sets.
class IconsPageEndToEndTest : public e2e::ConfigWindowSession {
protected:
    void BeforeStart() override
    {
        // What the desktop folder holds before the scratch one takes its place.
        realDesktop_ = sys::UserDesktopFolder();
        ASSERT_FALSE(realDesktop_.empty());
        // Listed while the desktop folder is still the real one; once ScratchDesktop exists, a
        // lookup would give the scratch folder instead.
        realDesktopBefore_ = ListTree(realDesktop_);
        desktop_ = std::make_unique<testing_support::ScratchDesktop>();
        testing_support::WriteFileBytes(*desktop_ / "浏览器.lnk", "shortcut");
        // The folder has to exist before the two files are written into it. Together with the
        // first shortcut that makes four entries, the number the sync test counts.
        ASSERT_TRUE(CreateDirectoryA((*desktop_ / "游戏").c_str(), nullptr));
        testing_support::WriteFileBytes(*desktop_ / "游戏\\单机.lnk", "game");
        testing_support::WriteFileBytes(*desktop_ / "游戏\\网游.lnk", "online");

    }

    void TearDown() override
    {
        // The order matters: the session ends first, then the scratch desktop goes, and only then
        // can the desktop folder be expected to be the real one again.
        ConfigWindowSession::TearDown();
        desktop_.reset();
        EXPECT_EQ(sys::UserDesktopFolder(), realDesktop_);
        EXPECT_EQ(ListTree(realDesktop_), realDesktopBefore_) << "the real desktop folder changed";
    }

    // Opens the configuration window of 游戏区 on the icons page; the page's handle.
    std::string OpenIconsPage()
    {
        // Returns an empty string when the window did not open or did not report eight pages, so
        // callers assert on the result before using it.
        std::vector<std::string> pages;
        window_ = OpenConfigWindow(pages);
        if (window_.empty())
            return "";
        program_.Drive({"select-tab", window_, "1011", std::to_string(kIconsTab)});
        return pages.size() == 8 ? pages[kIconsTab] : "";
    }

    // Types `name` into the name input with this title over the proposal, which it returns.
    std::string AnswerNameInput(const std::string& title, const std::string& name)
    {
        // Drive returns no lines when the wait fails, and the empty string returned then fails the
        // caller's comparison with the expected proposal.
        const std::vector<Line> input = program_.Drive({"wait-window", title});
        if (input.size() != 1)
            return "";
        const std::string dialog = input[0].at(1);
        // Read before set-text replaces it. If get-text fails, at(0) throws and the test stops
        // here.
        const std::string proposal = program_.Drive({"get-text", dialog, "1008"}).at(0).at(1);
        program_.Drive({"set-text", dialog, "1008", name});
        program_.Drive({"click", dialog, "1"});
        program_.Drive({"wait-gone", dialog});
        return proposal;
    }

    // The expected buttons follow from the answer: "ok" means a box with that button alone, while
    // "yes" or "no" means a yes/no box. The owner has to be the configuration window.
    void ExpectBoxAnswered(const std::string& text, const std::string& icon, const std::string& answer)
    {
        const Box box = program_.AnswerBox(e2e::kBoxCaption, answer);
        e2e::ExpectBox(box, text, window_, icon, answer == "ok" ? "ok" : "yes,no");
    }

    // The layout's positions in desk.ini, as "caption|x|y".
    std::vector<std::string> LayoutLines(const std::string& guid) const
    {
        // Each layout has a section of its own, named by its guid. 个数 holds the count and the keys
        // run from 0 to count - 1, so three icons are read from keys 0, 1 and 2. A missing count
        // makes stoi throw.
        const std::string section = "桌面图标_" + guid;
        std::vector<std::string> lines;
        const int count = std::stoi(program_.IniValue(section, "个数"));
        for (int i = 0; i < count; ++i)
            lines.push_back(program_.IniValue(section, std::to_string(i)));
        return lines;
    }

    // The shell's icons as the 64-bit capture records them.
    static std::vector<std::string> ShellLines(const FakeShell& shell)
    {
        // Written in the same "caption|x|y" form as LayoutLines, so the two vectors can be
        // compared directly, order included.
        std::vector<std::string> lines;
        for (const testing_support::ShellIconReport& icon : shell.Icons())
            lines.push_back(icon.caption + "|" + std::to_string(icon.iconLeft) + "|" + std::to_string(icon.iconTop));
        return lines;
    }

    std::string realDesktop_;
    std::map<std::string, std::string> realDesktopBefore_;
    std::unique_ptr<testing_support::ScratchDesktop> desktop_;
    // Handle of the configuration window; empty until OpenIconsPage has succeeded.
    std::string window_;
};

// Creates a layout, moves an icon and rebuilds, then tries to delete the only layout. The guid
// ties the steps together: it must stay the same through the rebuild and the refused deletion.
TEST_F(IconsPageEndToEndTest, CoordinateIndexIsCapturedFromTheShellRebuiltAndTheLastOneKept)
{
    FakeShell shell(FakeShell::Bits::k64, {{"回收站", 20, 30}, {"我的电脑", 20, 130}, {"网吧 浏览器", 300, 30}});
    const std::string page = OpenIconsPage();
    ASSERT_FALSE(page.empty());
    program_.Drive({"check", page, "1026", "1"});

    program_.Drive({"click", page, "1002"});
    // The proposal is the partition's name, and a different one is typed, so finding 游戏区布局 in
    // desk.ini shows that the typed name was used.
    EXPECT_EQ(AnswerNameInput("新建坐标索引", "游戏区布局"), "游戏区");
    ExpectBoxAnswered("新建坐标索引操作成功！共记录了3个图标的位置。", "information", "ok");
    ExpectBoxAnswered("配置设定保存完毕，是否测试效果？", "question", "no");
    const std::string guid = program_.IniValue("桌面图标数据", "guid");
    // Asserted rather than expected, since the guid forms the section names read below.
    ASSERT_EQ(guid.size(), 12u) << guid;
    EXPECT_EQ(program_.IniValue("桌面图标_" + guid, "名称"), "游戏区布局");
    EXPECT_EQ(LayoutLines(guid), ShellLines(shell));
    EXPECT_EQ(program_.IniValue("图标排列_游戏区", "图标数据"), guid);
    EXPECT_EQ(program_.IniValue("图标排列_游戏区", "是否开启"), "开");

    // Kept from before the move, as the rebuild overwrites these same entries.
    const std::vector<std::string> captured = LayoutLines(guid);
    shell.Move(2, 600, 420);
    program_.Drive({"click", page, "1003"});
    ExpectBoxAnswered("您的桌面图标位置都放好了吗?", "question", "yes");
    ExpectBoxAnswered("重建坐标索引操作成功！共记录了3个图标的位置。", "information", "ok");
    ExpectBoxAnswered("配置设定保存完毕，是否测试效果？", "question", "no");
    // The rebuild replaces the positions under the existing guid instead of adding a second
    // layout.
    EXPECT_EQ(program_.IniValue("桌面图标数据", "guid"), guid);
    EXPECT_EQ(LayoutLines(guid), ShellLines(shell));
    const std::vector<std::string> rebuilt = LayoutLines(guid);
    ASSERT_EQ(rebuilt.size(), 3u);
    // Only icon 2 was moved, from (300, 30), so entry 0 must be as before and entry 2 must differ.
    EXPECT_EQ(rebuilt[0], captured[0]);
    EXPECT_NE(rebuilt[2], captured[2]) << "the moved icon";

    program_.Drive({"click", page, "1004"});
    ExpectBoxAnswered("亲，只剩下一个模版了，还是保留着吧！", "error", "ok");
    EXPECT_EQ(program_.IniValue("桌面图标数据", "guid"), guid);
    // Both offers to test the settings were answered with no, so the runtime must not have been
    // called.
    EXPECT_EQ(program_.RuntimeCalls(), "");

    program_.Drive({"close", window_});
    program_.Drive({"wait-gone", window_});
}

TEST_F(IconsPageEndToEndTest, SyncDirectoryIsCopiedFromTheDesktopAndRebuilt)
{
    const std::string page = OpenIconsPage();
    ASSERT_FALSE(page.empty());
    program_.Drive({"check", page, "1029", "1"});

    program_.Drive({"click", page, "1005"});
    EXPECT_EQ(AnswerNameInput("新建同步目录", "游戏区"), "游戏区");
    ExpectBoxAnswered("新建桌面同步目录成功！", "exclamation", "ok");
    const std::string copy = program_.Dir() + "数据\\同步桌面\\游戏区";
    EXPECT_EQ(ListTree(copy), ListTree(desktop_->path()));
    // Guards the comparison above, which two empty listings would also pass.
    EXPECT_EQ(ListTree(copy).size(), 4u);
    EXPECT_EQ(program_.IniValue("桌面同步目录", "目录"), "游戏区") << "written at once";

    // Changes the scratch desktop after the copy was made, so the rebuild must remove a file from
    // the copy and not merely add to it.
    ASSERT_TRUE(DeleteFileA((*desktop_ / "游戏\\单机.lnk").c_str()));
    program_.Drive({"select-combo", page, "1031", "0"});
    program_.Drive({"click", page, "1006"});
    ExpectBoxAnswered("您的桌面图标都清理好了吗？\r\n特别说明：桌面不需要的图标请先清理掉！\r\n否则将有可能同步到其他客户机上去",
                      "question", "yes");
    ExpectBoxAnswered("重置桌面同步目录操作成功！", "exclamation", "ok");
    EXPECT_EQ(ListTree(copy), ListTree(desktop_->path()));
    EXPECT_FALSE(testing_support::PathExists(copy + "\\游戏\\单机.lnk"));

    // The sync switch turned on is not saved yet; the directory list is.
    program_.Drive({"close", window_});
    const Box unsaved = program_.AnswerBox(e2e::kBoxCaption, "no");
    e2e::ExpectBox(unsaved, "配置已修改，是否保存？", window_, "question", "yes,no,cancel");
    program_.Drive({"wait-gone", window_});
    EXPECT_EQ(program_.IniValue("桌面同步目录", "目录"), "游戏区");
}

} // namespace
