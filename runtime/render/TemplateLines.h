#pragma once
// The lines of the weather and notice templates: "text|colour|size|B", where every part
// after the text may be left out, and the notice's spacing lines.
#include <cstddef>
#include <string>

namespace render {

// A template's lines past this many are not shown: more than a screen holds.
constexpr size_t kMaxTemplateLines = 128;

struct StyledLine {
    std::string text;
    std::string colour; // a colour text
    int size = 0;
    bool bold = false;
};

// The parts after the text are recognised by their form: "#…" is the colour, digits the
// size, "B" bold; an empty or unknown part changes nothing. Missing parts take the
// defaults.
StyledLine ParseStyledLine(const std::string& line, const std::string& defaultColour, int defaultSize);

// A weather line is "<label>=<styled line>"; the label "第N行" (N in Chinese numerals or
// digits) names the line's place in the panel. The place, 0 for a line without such a
// label; `rest` is the styled line (the whole line when there is no '=').
int WeatherLinePlace(const std::string& line, std::string& rest);

// A notice line: text, a vertical gap ("<行间距>|<pixels>") or a divider band
// ("<分割线>|<pixels>").
struct NoticeLine {
    enum Kind { kText, kGap, kDivider } kind = kText;
    StyledLine text; // kText
    int pixels = 0;  // kGap and kDivider
};
NoticeLine ParseNoticeLine(const std::string& line, const std::string& defaultColour, int defaultSize);

} // namespace render
