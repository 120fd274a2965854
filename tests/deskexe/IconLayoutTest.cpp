#include "runtime/deskexe/Steps.h"

#include <gtest/gtest.h>

#include "icons/DesktopCapture.h"
#include "tests/deskexe/ClientTestSupport.h"
#include "tests/support/FakeShell.h"

namespace {

using testing_support::FakeShell;
using testing_support::ShellIcon;
using Positions = std::vector<storage::IconPosition>;

struct Chain {
    const char* name;
    FakeShell::Bits bits;
    bool onWow64;
};
const Chain kChains[] = {
    {"32-bit shell", FakeShell::Bits::k32, false},
    {"64-bit shell", FakeShell::Bits::k64, true},
};

// The desktop as the shell shows it when the layout is applied: 回收站 twice (both are
// moved, in order), 网页 which the layout does not hold.
const std::vector<ShellIcon> kDesktop = {
    {"回收站", 20, 20}, {"计算机", 20, 120}, {"网页", 300, 300}, {"回收站", 20, 220}, {"游戏", 20, 320},
};

// Where the layout's own capture recorded them, on a desktop arranged otherwise.
const std::vector<ShellIcon> kArranged = {
    {"游戏", 500, 40}, {"回收站", 600, 140}, {"计算机", 420, 400}, {"回收站", 640, 260},
};

storage::IconLayoutIndex LayoutCapturedOn(const Chain& chain)
{
    FakeShell shell(chain.bits, kArranged);
    storage::IconLayoutIndex layout;
    layout.guid = "0123456789AB";
    layout.name = "网吧布局";
    icons::CaptureDesktopIcons(layout.positions, chain.onWow64);
    return layout;
}

std::string PositionOf(const Positions& capture, const std::string& caption, int occurrence)
{
    for (const storage::IconPosition& p : capture)
        if (p.caption == caption && occurrence-- == 0)
            return p.position;
    return "(none)";
}

void UseLayout(client_test::StepFixture& f, const storage::IconLayoutIndex& layout, int count)
{
    f.lists.iconLayouts[layout.guid] = layout;
    f.partition.icons.arrangeEnabled = true;
    f.partition.icons.layoutGuid = layout.guid;
    f.partition.icons.arrangeCount = count;
}

TEST(IconLayoutTest, ACaptureAfterTheLayoutGivesTheLayoutsOwnPositionsOnBothChains)
{
    for (const Chain& chain : kChains) {
        const storage::IconLayoutIndex layout = LayoutCapturedOn(chain);
        ASSERT_EQ(kArranged.size(), layout.positions.size()) << chain.name;

        FakeShell shell(chain.bits, kDesktop);
        client_test::StepFixture f;
        f.seams.onWow64 = chain.onWow64;
        UseLayout(f, layout, 2);
        EXPECT_TRUE(client::ApplyIconLayout(f.Context(false))) << chain.name;

        Positions after;
        icons::CaptureDesktopIcons(after, chain.onWow64);
        ASSERT_EQ(kDesktop.size(), after.size()) << chain.name;
        for (const char* caption : {"游戏", "计算机"})
            EXPECT_EQ(PositionOf(layout.positions, caption, 0), PositionOf(after, caption, 0)) << chain.name;
        for (int n : {0, 1})
            EXPECT_EQ(PositionOf(layout.positions, "回收站", n), PositionOf(after, "回收站", n)) << chain.name;
        // The icon the layout does not hold stays where it stood.
        const testing_support::ShellIconReport web = shell.Icons().at(2);
        EXPECT_EQ(300, web.x) << chain.name;
        EXPECT_EQ(300, web.y) << chain.name;
    }
}

TEST(IconLayoutTest, TheSecondAttemptFindsEveryIconInPlaceAndTheLogSaysSo)
{
    const storage::IconLayoutIndex layout = LayoutCapturedOn(kChains[1]);
    FakeShell shell(FakeShell::Bits::k64, kDesktop);
    client_test::StepFixture f;
    f.seams.onWow64 = true;
    UseLayout(f, layout, 2);
    ASSERT_TRUE(client::ApplyIconLayout(f.Context(false)));
    const std::vector<std::string> lines = f.LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("图标排列：第 2 次，按“网吧布局”移动 0 个，已在原位 4 个，不在索引中 1 个，失败 0 个", lines.back());
    EXPECT_EQ("图标排列：第 1 次，按“网吧布局”移动 4 个，已在原位 0 个，不在索引中 1 个，失败 0 个",
              lines[lines.size() - 2]);
}

TEST(IconLayoutTest, ADryRunListsTheMovesAndMovesNothing)
{
    for (const Chain& chain : kChains) {
        const storage::IconLayoutIndex layout = LayoutCapturedOn(chain);
        FakeShell shell(chain.bits, kDesktop);
        const auto before = shell.Icons();
        client_test::StepFixture f;
        f.seams.onWow64 = chain.onWow64;
        UseLayout(f, layout, 3);
        EXPECT_TRUE(client::ApplyIconLayout(f.Context(true))) << chain.name;

        const auto after = shell.Icons();
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].x, after[i].x) << chain.name << ", icon " << i;
            EXPECT_EQ(before[i].y, after[i].y) << chain.name << ", icon " << i;
        }
        // One look, four moves named.
        const std::vector<std::string> lines = f.LogLines();
        int moves = 0;
        for (const std::string& line : lines)
            moves += line.rfind("  将移动 ", 0) == 0;
        EXPECT_EQ(4, moves) << chain.name;
        EXPECT_EQ("图标排列：第 1 次，按“网吧布局”将移动 4 个，已在原位 0 个，不在索引中 1 个，失败 0 个", lines.back())
            << chain.name;
    }
}

TEST(IconLayoutTest, AMissingLayoutOrShellFailsAndTheSwitchOffDoesNothing)
{
    storage::IconLayoutIndex layout;
    layout.guid = "0123456789AB";
    layout.positions = {{"回收站", "600|500"}};
    FakeShell shell(FakeShell::Bits::k32, kDesktop);
    const auto before = shell.Icons();
    {
        client_test::StepFixture f;
        f.partition.icons.arrangeEnabled = true;
        f.partition.icons.layoutGuid = "FFFFFFFFFFFF";
        EXPECT_FALSE(client::ApplyIconLayout(f.Context(false)));
        EXPECT_EQ((std::vector<std::string>{"图标排列：没有坐标索引 FFFFFFFFFFFF"}), f.LogLines());
    }
    {
        client_test::StepFixture f;
        UseLayout(f, layout, 1);
        f.partition.icons.arrangeEnabled = false;
        EXPECT_TRUE(client::ApplyIconLayout(f.Context(false)));
        EXPECT_EQ((std::vector<std::string>{"图标排列：未开启"}), f.LogLines());
    }
    const auto after = shell.Icons();
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].x, after[i].x) << i;
    {
        // The 64-bit chain finds no shell of its own beside the 32-bit one.
        client_test::StepFixture f;
        f.seams.onWow64 = true;
        UseLayout(f, layout, 2);
        EXPECT_FALSE(client::ApplyIconLayout(f.Context(false)));
        EXPECT_EQ((std::vector<std::string>{"图标排列：第 1 次，找不到桌面图标窗口", "图标排列：第 2 次，找不到桌面图标窗口"}),
                  f.LogLines());
    }
}

} // namespace

namespace {

TEST(IconLayoutTest, PositionsBeyondSixteenBitsArePlacedWhole)
{
    // Such a position does not fit the short form of the move message.
    storage::IconLayoutIndex layout;
    layout.guid = "0123456789AB";
    layout.positions = {{"计算机", "40000|-40000"}, {"回收站", "-32768|32767"}};
    FakeShell shell(FakeShell::Bits::k32, {{"回收站", 10, 10}, {"计算机", 10, 110}});
    client_test::StepFixture f;
    UseLayout(f, layout, 1);
    ASSERT_TRUE(client::ApplyIconLayout(f.Context(false)));
    const auto icons = shell.Icons();
    EXPECT_EQ(-32768, icons.at(0).x);
    EXPECT_EQ(32767, icons.at(0).y);
    EXPECT_EQ(40000, icons.at(1).x);
    EXPECT_EQ(-40000, icons.at(1).y);
}

} // namespace
