// The system-dependent default of a new record, colour texts, and the copy of display
// settings between records.
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "system/SystemInfo.h"
#include "storage/ColourText.h"
#include "storage/DesktopConfig.h"

#include <gtest/gtest.h>

using namespace storage;

TEST(DesktopConfig, DefaultBaseImageSizeFollowsSystemAndShellIconSize)
{
    struct Case {
        bool osKnown;
        int osKind;
        int shellIconSize;
        const char* size;
    } cases[] = {
        {true, sys::kWindowsXp, 41, "92*92*-20*-6"},
        {true, sys::kWindowsXp, 40, "76*76*-20*-6"},
        {true, sys::kWindowsXp, 0, "76*76*-20*-6"},
        {true, sys::kWindows7, 31, "76*86*0*-4"},
        {true, sys::kWindows7, 0, "76*86*0*-4"},
        {true, sys::kWindows7, 32, "78*95*0*-4"},
        {true, sys::kWindows7, 48, "108*150*0*-4"},
        {true, sys::kWindows7Wow64, 32, "78*95*0*-4"},
        {true, sys::kWindows7Wow64, 33, "108*150*0*-4"},
        {false, 0, 48, "76*76*-20*-6"},
        {false, sys::kWindows7, 32, "76*76*-20*-6"},
    };
    for (const Case& c : cases) {
        sys::SystemFacts facts;
        facts.osKnown = c.osKnown;
        facts.osKind = c.osKind;
        facts.shellIconSize = c.shellIconSize;
        EXPECT_EQ(NewDesktopConfig(facts)->icons.baseImageSize, c.size)
            << c.osKnown << " " << c.osKind << " " << c.shellIconSize;
    }
}

TEST(DesktopConfig, ColourTextRoundTrip)
{
    EXPECT_EQ(ColourText(10, 0, 255), "#0A00FF");
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(ParseColourText("#0A00FF", r, g, b));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
    ASSERT_TRUE(ParseColourText("#f6f735", r, g, b));
    EXPECT_EQ(ColourText(r, g, b), "#F6F735");

    for (const char* bad : {"", "#", "0A00FF", "#0A00F", "#0G00FF", "红色"}) {
        int keep[3] = {1, 2, 3};
        EXPECT_FALSE(ParseColourText(bad, keep[0], keep[1], keep[2])) << bad;
        EXPECT_EQ(keep[0], 1);
        EXPECT_EQ(keep[1], 2);
        EXPECT_EQ(keep[2], 3);
    }
}

TEST(DesktopConfig, CopyDisplaySettingsLeavesTheHeader)
{
    auto source = storage_test::SamplePartition(3);
    auto target = storage_test::SamplePartition(4);
    const PartitionRecord header = *target;
    copyDisplaySettings(*target, *source);
    EXPECT_TRUE(static_cast<const PartitionRecord&>(*target) == header);
    DesktopConfig expected = *source;
    static_cast<PartitionRecord&>(expected) = header;
    EXPECT_TRUE(*target == expected);
}
