#pragma once
// The value types that several display sub-records share.
#include <string>

namespace storage {

// How a position text is meant: a signed pixel offset, centred ("X") or placed after the
// item before it ("Z"). The numbers are the ones stored and shown (combo index + 1).
enum PositionMode { kOffset = 1, kCentred = 2, kAutoFollow = 3 };

struct ScreenPosition {
    int xMode = kOffset;
    std::string xText = "0";
    int yMode = kOffset;
    std::string yText = "0";
};

struct TextStyle {
    bool visible = true;
    bool backgroundVisible = true;
    std::string colour = "#FFFFFF";
    bool shadow = true;
    int size = 24;
    bool bold = false;
};

struct CaptionLine {
    bool visible = true;
    std::string colour = "#FFFFFF";
    bool shadow = true;
    int size = 16;
    std::string text;
    bool bold = false;
};

} // namespace storage
