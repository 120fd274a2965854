#include "icons/DesktopCapture.h"

#include <gtest/gtest.h>

#include "tests/support/FakeShell.h"
#include "tests/support/TraceRecorder.h"

namespace {

using testing_support::FakeShell;
using testing_support::ShellIcon;
using testing_support::ShellIconReport;
using testing_support::TraceRecorder;

using Positions = std::vector<storage::IconPosition>;

// 中 and 浅 are two-byte GBK characters; 浅's trail byte is not '|', so nothing splits.
const std::string kLongCaption(600, 'L');
const std::vector<ShellIcon> kIcons = {
    {"回收站", 20, 30},
    {"计算机", 20, 130},
    {"计算机", 400, 77}, // the same caption twice keeps both, in item order
    {kLongCaption, 300, 300},
    {"a", -40, 500}, // off the left edge
};

struct Variant {
    const char* name;
    FakeShell::Bits bits;
    void (*capture)(Positions&);
    // What the variant records of an icon: the item's position or its icon's corner.
    std::string (*where)(const ShellIconReport&);
};

std::string ItemPosition(const ShellIconReport& icon)
{
    return std::to_string(icon.x) + "|" + std::to_string(icon.y);
}

std::string IconCorner(const ShellIconReport& icon)
{
    return std::to_string(icon.iconLeft) + "|" + std::to_string(icon.iconTop);
}

const Variant kVariants[] = {
    {"32-bit shell, item positions", FakeShell::Bits::k32, icons::CaptureByPosition, ItemPosition},
    {"64-bit shell, icon rectangles", FakeShell::Bits::k64, icons::CaptureByRect, IconCorner},
};

// The positions a variant should record, from the shell's own report of its list view.
Positions Expected(const Variant& variant, const std::vector<ShellIconReport>& report)
{
    Positions positions;
    for (const ShellIconReport& icon : report)
        positions.push_back({icon.caption, variant.where(icon)});
    return positions;
}

void ExpectPositions(const Positions& expected, const Positions& actual, const char* what)
{
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].caption, actual[i].caption) << what << ", icon " << i;
        EXPECT_EQ(expected[i].position, actual[i].position) << what << ", icon " << i;
    }
}

TEST(DesktopCaptureTest, EachVariantReadsItsShellsIconsAcrossTheProcessBoundary)
{
    for (const Variant& variant : kVariants) {
        FakeShell shell(variant.bits, kIcons);
        std::vector<ShellIconReport> report = shell.Icons();
        ASSERT_EQ(kIcons.size(), report.size()) << variant.name;
        // The positions the shell was asked for, as it holds them.
        for (size_t i = 0; i < kIcons.size(); ++i) {
            EXPECT_EQ(kIcons[i].x, report[i].x) << variant.name << ", icon " << i;
            EXPECT_EQ(kIcons[i].y, report[i].y) << variant.name << ", icon " << i;
        }

        Positions positions;
        variant.capture(positions);

        Positions expected = Expected(variant, report);
        // The shell cuts a caption to the 512-byte buffer, its terminating zero included.
        expected[3].caption = kLongCaption.substr(0, 511);
        ExpectPositions(expected, positions, variant.name);
    }
}

TEST(DesktopCaptureTest, ACaptionCutByTheBufferEndsOnACharacterBoundary)
{
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "长";
    for (const Variant& variant : kVariants) {
        FakeShell shell(variant.bits, {{wide, 20, 30}, {"长" + kLongCaption, 20, 130}});
        Positions positions;
        variant.capture(positions);
        ASSERT_EQ(positions.size(), 2u) << variant.name;
        EXPECT_EQ(positions[0].caption, wide.substr(0, 510)) << variant.name;
        EXPECT_EQ(positions[1].caption, ("长" + kLongCaption).substr(0, 511)) << variant.name;
    }
}

TEST(DesktopCaptureTest, TheRectangleIsTheIconsNotTheItemsPosition)
{
    // The test shell's icons stand inside their items, so the two variants differ; without
    // that the table above could not tell them apart.
    FakeShell shell(FakeShell::Bits::k64, {{"x", 100, 100}});
    ShellIconReport icon = shell.Icons().at(0);
    EXPECT_NE(ItemPosition(icon), IconCorner(icon));
}

TEST(DesktopCaptureTest, AnEmptyDesktopRecordsNothing)
{
    for (const Variant& variant : kVariants) {
        FakeShell shell(variant.bits, {});
        Positions positions;
        variant.capture(positions);
        EXPECT_TRUE(positions.empty()) << variant.name;
    }
}

TEST(DesktopCaptureTest, WithoutAShellNothingIsRecorded)
{
    TraceRecorder traces;
    for (const Variant& variant : kVariants) {
        Positions positions;
        variant.capture(positions);
        EXPECT_TRUE(positions.empty()) << variant.name;
    }
    // The 64-bit variant says why; the 32-bit one says nothing.
    EXPECT_EQ((std::vector<std::string>{"in SetDesktopIconPosFun!\n", "GetIconRect 获取进程句柄操作失败!"}),
              traces.Take());
}

TEST(DesktopCaptureTest, TheWow64AnswerChoosesTheVariantAndPositionsAreAppended)
{
    // Both shells at once: each variant must find its own.
    FakeShell shell32(FakeShell::Bits::k32, {{"三十二", 10, 20}});
    FakeShell shell64(FakeShell::Bits::k64, {{"六十四", 30, 40}, {"六十四乙", 50, 60}});
    struct Case {
        bool onWow64;
        Positions expected;
    };
    const Case cases[] = {
        {false, Expected(kVariants[0], shell32.Icons())},
        {true, Expected(kVariants[1], shell64.Icons())},
    };
    for (const Case& c : cases) {
        Positions positions = {{"已有", "1|2"}};
        icons::CaptureDesktopIcons(positions, c.onWow64);
        Positions expected = {{"已有", "1|2"}};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        ExpectPositions(expected, positions, c.onWow64 ? "WOW64" : "32-bit system");
    }
}

TEST(DesktopCaptureTest, TracesTheCaptionsAndPositions)
{
    FakeShell shell32(FakeShell::Bits::k32, {{"甲", 10, 20}, {"乙", 30, 40}});
    FakeShell shell64(FakeShell::Bits::k64, {{"甲", 10, 20}, {"乙", 30, 40}});
    TraceRecorder traces;

    Positions positions;
    icons::CaptureByPosition(positions);
    std::vector<std::string> expected;
    for (const storage::IconPosition& p : positions)
        expected.push_back(p.position);
    EXPECT_EQ(expected, traces.Take());

    positions.clear();
    icons::CaptureByRect(positions);
    expected = {"in SetDesktopIconPosFun!\n"};
    for (const storage::IconPosition& p : positions) {
        expected.push_back("桌面名称：" + p.caption + "\r\n");
        expected.push_back(p.position);
    }
    EXPECT_EQ(expected, traces.Take());
}

TEST(DesktopCaptureTest, MovedIconsAreCapturedWhereTheyNowStand)
{
    FakeShell shell(FakeShell::Bits::k64, {{"甲", 10, 20}, {"乙", 30, 40}});
    Positions before;
    icons::CaptureByRect(before);
    shell.Move(1, 600, 450);

    Positions after;
    icons::CaptureByRect(after);
    ExpectPositions(Expected(kVariants[1], shell.Icons()), after, "after the move");
    EXPECT_EQ(before[0].position, after[0].position);
    EXPECT_NE(before[1].position, after[1].position);
}

} // namespace
