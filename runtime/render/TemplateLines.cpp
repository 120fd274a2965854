/*
 * Parses single template lines into their text, style and place. The weather path has two steps:
 * WeatherLinePlace takes the label off, and the rest is in the form ParseStyledLine reads.
 * ParseNoticeLine first looks for the two spacing markers and passes any other line to
 * ParseStyledLine whole. Malformed parts raise no error: they leave a default or a 0.
 */
#include "runtime/render/TemplateLines.h"

#include "framework/Text.h"

#include <vector>

namespace render {

namespace {

// The limit of four digits keeps std::stoi within range, so it cannot throw on text accepted here.
// Signs and spaces are refused.
bool AllDigits(const std::string& s)
{
    if (s.empty() || s.size() > 4)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// 1 to 99 in Chinese numerals ("三", "十一", "二十三") or digits; 0 otherwise.
int NumberOf(const std::string& s)
{
    if (AllDigits(s))
        return std::stoi(s);
    static const char* const kDigits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const std::string ten = "十";
    // Gives 0 for anything but the nine numerals, ten included, so the cases below use 0 as "no
    // match".
    auto digit = [&](const std::string& d) {
        for (int i = 0; i < 9; ++i)
            if (d == kDigits[i])
                return i + 1;
        return 0;
    };
    // Every numeral here is two bytes in code page 936.
    if (s.size() % 2 != 0)
        return 0;
    std::vector<std::string> parts;
    for (size_t i = 0; i < s.size(); i += 2)
        parts.push_back(s.substr(i, 2));
    if (parts.size() == 1)
        return parts[0] == ten ? 10 : digit(parts[0]);
    // The remaining forms are 十二 (10 + 2), 三十 (3 * 10) and 二十三 (2 * 10 + 3).
    if (parts.size() == 2 && parts[0] == ten)
        return digit(parts[1]) ? 10 + digit(parts[1]) : 0;
    if (parts.size() == 2 && parts[1] == ten)
        return digit(parts[0]) ? digit(parts[0]) * 10 : 0;
    if (parts.size() == 3 && parts[1] == ten && digit(parts[0]) && digit(parts[2]))
        return digit(parts[0]) * 10 + digit(parts[2]);
    return 0;
}

} // namespace

// The parts after the text may come in any order, and the last of a kind wins. A number of five
// digits is no size and is ignored. parts[0] relies on SplitText giving at least one part, even
// for an empty line.
StyledLine ParseStyledLine(const std::string& line, const std::string& defaultColour, int defaultSize)
{
    const std::vector<std::string> parts = text::SplitText(line, '|');
    StyledLine styled{parts[0], defaultColour, defaultSize, false};
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (!part.empty() && part[0] == '#')
            styled.colour = part;
        else if (AllDigits(part))
            styled.size = std::stoi(part);
        else if (part == "B" || part == "b")
            styled.bold = true;
    }
    return styled;
}

int WeatherLinePlace(const std::string& line, std::string& rest)
{
    const size_t equals = text::Find(line, '=');
    if (equals == std::string::npos) {
        rest = line;
        return 0;
    }
    // Only the first '=' separates, so the styled text may contain more of them. `rest` is set
    // before the label is judged and so holds the part after '=' even when 0 is returned.
    rest = line.substr(equals + 1);
    const std::string label = line.substr(0, equals);
    const std::string first = "第", last = "行";
    // The label must be longer than 第 and 行 together, so that something is left between them; 第三行
    // leaves 三 and gives 3.
    if (label.size() <= first.size() + last.size() || label.compare(0, first.size(), first) != 0 ||
        label.compare(label.size() - last.size(), last.size(), last) != 0)
        return 0;
    return NumberOf(label.substr(first.size(), label.size() - first.size() - last.size()));
}

NoticeLine ParseNoticeLine(const std::string& line, const std::string& defaultColour, int defaultSize)
{
    NoticeLine notice;
    const std::vector<std::string> parts = text::SplitText(line, '|');
    const bool gap = parts[0] == "<行间距>", divider = parts[0] == "<分割线>";
    if (gap || divider) {
        notice.kind = gap ? NoticeLine::kGap : NoticeLine::kDivider;
        // A missing or unreadable height becomes 0: "<行间距>|12" gives 12, "<行间距>" alone gives 0.
        notice.pixels = parts.size() > 1 && AllDigits(parts[1]) ? std::stoi(parts[1]) : 0;
        return notice;
    }
    notice.text = ParseStyledLine(line, defaultColour, defaultSize);
    return notice;
}

} // namespace render
