#pragma once
// Where a panel goes on the screen, by the position rule of the configuration page that
// sets it (each page's hint tells the operator how its numbers count): by default a
// number counts from the left or top edge when it is 0 or more and from the right or
// bottom edge when it is negative (-10: the panel's right edge 10 pixels from the
// screen's); "X" centres; "Z" follows the panel placed before it.
#include "storage/ValueTypes.h"

#include <string>

namespace render {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

// Which edge a panel was placed from, so that the one following it keeps to it.
enum class Anchor { kStart, kCentre, kEnd };

struct Placed {
    Rect rect;
    Anchor horizontal = Anchor::kStart;
    Anchor vertical = Anchor::kStart;
};

// How an axis's number counts.
enum class Counting {
    kNegativeFromEnd, // 0 or more from the left or top, below 0 from the right or bottom
    kFromStartOnly,   // from the top (or left) always: below 0 the panel starts past the edge
    kBelowOneFromEnd, // 1 or more from the left, below 1 from the right: 0 puts the panel's
                      // right edge on the screen's
};

struct PositionRules {
    Counting horizontal = Counting::kNegativeFromEnd;
    Counting vertical = Counting::kNegativeFromEnd;
};

// The gap between a panel and the one that follows it.
constexpr int kFollowGap = 8;

// A panel of this size placed by `position`, its numbers counted by `rules`. Each axis has
// a mode (PositionMode, or 0 when a page stored none) and a text, which decides when the
// mode is neither centred nor following. "Z" follows `previous`: horizontally in its column (left edges, centres or
// right edges in line, as it was placed), vertically just below it, or just above it when
// it was placed from the bottom. A previous panel of no size is a point that adds no gap.
Placed Place(const storage::ScreenPosition& position, int width, int height, int screenWidth, int screenHeight,
             const Placed& previous, const PositionRules& rules = {});

} // namespace render
