/*
 * Checks the arithmetic that turns a position setting into a rectangle and an anchor for each
 * axis, without a canvas or pictures. Table rows go through Place on a screen of 1000 by 800, and
 * the results are compared with numbers worked out by hand. The anchors matter as much as the
 * corner: a following panel reads them from the Placed before it to choose its column and whether
 * it goes down or up.
 */
#include "runtime/render/Placement.h"

#include <gtest/gtest.h>

namespace {

using render::Anchor;
using render::Place;
using render::Placed;
using storage::ScreenPosition;

constexpr int kW = 1000, kH = 800;

struct Case {
    const char* what;
    ScreenPosition position;
    Placed previous;
    int x, y;
    Anchor horizontal, vertical;
};

// A panel of 100 by 50.
TEST(PlacementTest, EachRuleOnEachAxis)
{
    // Panels to follow, one for each horizontal anchor. The first ends at 880 + 110 = 990, so a
    // follower 100 wide starts at 890; below it, 10 + 60 and a gap of 8 give 78.
    const Placed rightColumn{{880, 10, 110, 60}, Anchor::kEnd, Anchor::kStart};
    const Placed bottomCentre{{400, 700, 200, 60}, Anchor::kCentre, Anchor::kEnd};
    const Placed leftTop{{20, 30, 300, 40}, Anchor::kStart, Anchor::kStart};
    // Negative numbers count from the far edge here: 1000 - 10 - 100 = 890 and 800 - 40 - 50 =
    // 710. Upwards from the bottom panel it is 700 - 8 - 50 = 642. The rows with mode 0 show that
    // the texts "X" and "Z" work alone.
    const Case cases[] = {
        {"offsets from left and top", {storage::kOffset, "10", storage::kOffset, "20"}, {}, 10, 20, Anchor::kStart, Anchor::kStart},
        {"zero is the left and top edge", {storage::kOffset, "0", storage::kOffset, "0"}, {}, 0, 0, Anchor::kStart, Anchor::kStart},
        {"negative from right and bottom", {storage::kOffset, "-10", storage::kOffset, "-40"}, {}, 890, 710, Anchor::kEnd, Anchor::kEnd},
        {"centred", {storage::kCentred, "X", storage::kCentred, "X"}, {}, 450, 375, Anchor::kCentre, Anchor::kCentre},
        {"X text without its mode", {0, "X", 0, "-5"}, {}, 450, 745, Anchor::kCentre, Anchor::kEnd},
        {"follows a right column downwards", {storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"}, rightColumn, 890, 78, Anchor::kEnd, Anchor::kStart},
        {"follows a bottom panel upwards", {storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"}, bottomCentre, 450, 642, Anchor::kCentre, Anchor::kEnd},
        {"follows a left column", {storage::kAutoFollow, "Z", storage::kOffset, "-40"}, leftTop, 20, 710, Anchor::kStart, Anchor::kEnd},
        {"Z text without its mode", {0, "Z", 0, "Z"}, leftTop, 20, 78, Anchor::kStart, Anchor::kStart},
        {"a point adds no gap", {storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"}, {{990, 10, 0, 0}, Anchor::kEnd, Anchor::kStart}, 890, 10, Anchor::kEnd, Anchor::kStart},
        {"unreadable offset is 0", {storage::kOffset, "abc", storage::kOffset, ""}, {}, 0, 0, Anchor::kStart, Anchor::kStart},
    };
    for (const Case& c : cases) {
        // Called without rules, so the table also fixes what the default counting is. The previous
        // panel matters only to the rows that follow.
        const Placed placed = Place(c.position, 100, 50, kW, kH, c.previous);
        EXPECT_EQ(c.x, placed.rect.x) << c.what;
        EXPECT_EQ(c.y, placed.rect.y) << c.what;
        EXPECT_EQ(100, placed.rect.width) << c.what;
        EXPECT_EQ(c.horizontal, placed.horizontal) << c.what;
        EXPECT_EQ(c.vertical, placed.vertical) << c.what;
    }
}

// The numbers of each page's own rule, on the 100 by 50 panel.
TEST(PlacementTest, NumbersCountAsThePageSays)
{
    using render::Counting;
    struct RuleCase {
        const char* what;
        render::PositionRules rules;
        const char* x;
        const char* y;
        int expectedX, expectedY;
        Anchor horizontal, vertical;
    };
    // The two differ in X at 0 alone: under `name` it means the right edge, 1000 - 100 = 900,
    // under `topOnly` the left edge. In Y both keep a negative number as it is, with the anchor at
    // the start.
    const render::PositionRules name{Counting::kBelowOneFromEnd, Counting::kFromStartOnly};
    const render::PositionRules topOnly{Counting::kNegativeFromEnd, Counting::kFromStartOnly};
    const RuleCase cases[] = {
        {"top only: below 0 the top moves up", topOnly, "10", "-40", 10, -40, Anchor::kStart, Anchor::kStart},
        {"top only: 0 is the top edge", topOnly, "-10", "0", 890, 0, Anchor::kEnd, Anchor::kStart},
        {"top only: from the top", topOnly, "0", "25", 0, 25, Anchor::kStart, Anchor::kStart},
        {"name: 0 puts the right edge on the screen's", name, "0", "5", 900, 5, Anchor::kEnd, Anchor::kStart},
        {"name: 1 and more from the left", name, "1", "5", 1, 5, Anchor::kStart, Anchor::kStart},
        {"name: below 0 from the right", name, "-10", "-5", 890, -5, Anchor::kEnd, Anchor::kStart},
        {"name: an unreadable number is 0", name, "abc", "", 900, 0, Anchor::kEnd, Anchor::kStart},
    };
    for (const RuleCase& c : cases) {
        const Placed placed = Place({storage::kOffset, c.x, storage::kOffset, c.y}, 100, 50, kW, kH, {}, c.rules);
        EXPECT_EQ(c.expectedX, placed.rect.x) << c.what;
        EXPECT_EQ(c.expectedY, placed.rect.y) << c.what;
        EXPECT_EQ(c.horizontal, placed.horizontal) << c.what;
        EXPECT_EQ(c.vertical, placed.vertical) << c.what;
    }
    // A panel that follows one placed from the top above the edge goes below it, in its
    // column: the follower keeps the anchor of the panel it follows.
    const Placed above = Place({storage::kOffset, "0", storage::kOffset, "-40"}, 100, 50, kW, kH, {}, name);
    const Placed follower = Place({storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"}, 60, 20, kW, kH, above, topOnly);
    // The name rule puts the first panel at x 900 to 1000 and y -40 to 10. The follower, 60 wide,
    // lines up at 1000 - 60 = 940, one gap below 10.
    EXPECT_EQ(kW - 60, follower.rect.x);
    EXPECT_EQ(-40 + 50 + render::kFollowGap, follower.rect.y);
    EXPECT_EQ(Anchor::kEnd, follower.horizontal);
    EXPECT_EQ(Anchor::kStart, follower.vertical);
}

} // namespace
