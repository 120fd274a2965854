/*
 * Turns a stored position into a rectangle, running the same code once for each axis. The mode and
 * text of an axis are reduced to one of three kinds, and that kind, with the previous panel's
 * place, gives the start coordinate and an anchor. The result serves as `previous` for the next
 * panel, so a panel that follows must be placed after the one it follows. Nothing is kept between
 * calls.
 */
#include "runtime/render/Placement.h"

#include <algorithm>
#include <cstdlib>

namespace render {

namespace {

enum class Kind { kOffset, kCentred, kFollow };

constexpr long kFarOff = 100000;

Kind KindOf(int mode, const std::string& text)
{
    // The stored mode is tested before the text, so a centred axis stays centred whatever its text
    // says.
    if (mode == storage::kCentred)
        return Kind::kCentred;
    if (mode == storage::kAutoFollow)
        return Kind::kFollow;
    if (!text.empty() && (text[0] == 'X' || text[0] == 'x'))
        return Kind::kCentred;
    if (!text.empty() && (text[0] == 'Z' || text[0] == 'z'))
        return Kind::kFollow;
    return Kind::kOffset;
}

// One axis: the panel's start coordinate and the edge it was placed from.
void PlaceAxis(int mode, const std::string& text, Counting counting, int size, int screen, int previousStart,
               int previousSize, Anchor previousAnchor, bool stacks, int& start, Anchor& anchor)
{
    switch (KindOf(mode, text)) {
    case Kind::kCentred:
        // A panel larger than the screen overhangs both sides: 800 on a screen of 600 starts at
        // -100.
        start = (screen - size) / 2;
        anchor = Anchor::kCentre;
        return;
    case Kind::kOffset: {
        // Far enough to put any panel off the screen, near enough to compute with.
        const int offset = static_cast<int>(std::clamp(std::strtol(text.c_str(), nullptr, 10), -kFarOff, kFarOff));
        // For -10 with a screen of 1920 and a panel of 200, the start is 1920 - 10 - 200 = 1710.
        // Text that holds no number reads as 0, which means the start edge, or the end edge under
        // kBelowOneFromEnd.
        const bool fromEnd = (counting == Counting::kNegativeFromEnd && offset < 0) ||
                             (counting == Counting::kBelowOneFromEnd && offset < 1);
        anchor = fromEnd ? Anchor::kEnd : Anchor::kStart;
        start = fromEnd ? screen + offset - size : offset;
        return;
    }
    case Kind::kFollow:
        // The anchor is passed on unchanged, so a chain of followers keeps to the edge its first
        // panel was placed from.
        anchor = previousAnchor;
        if (stacks) {
            const int gap = previousSize > 0 ? kFollowGap : 0;
            // From the bottom the stack grows upwards: a previous start of 900, a gap of 8 and a
            // size of 50 give 842.
            start = previousAnchor == Anchor::kEnd ? previousStart - gap - size : previousStart + previousSize + gap;
        } else if (previousAnchor == Anchor::kEnd) {
            start = previousStart + previousSize - size;
        } else if (previousAnchor == Anchor::kCentre) {
            start = previousStart + (previousSize - size) / 2;
        } else {
            start = previousStart;
        }
        return;
    }
}

} // namespace

Placed Place(const storage::ScreenPosition& position, int width, int height, int screenWidth, int screenHeight,
             const Placed& previous, const PositionRules& rules)
{
    Placed placed;
    placed.rect.width = width;
    placed.rect.height = height;
    PlaceAxis(position.xMode, position.xText, rules.horizontal, width, screenWidth, previous.rect.x,
              previous.rect.width, previous.horizontal, false, placed.rect.x, placed.horizontal);
    PlaceAxis(position.yMode, position.yText, rules.vertical, height, screenHeight, previous.rect.y,
              previous.rect.height, previous.vertical, true, placed.rect.y, placed.vertical);
    return placed;
}

} // namespace render
