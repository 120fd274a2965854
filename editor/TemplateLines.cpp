#include "editor/TemplateLines.h"

namespace editor {

namespace {
const char kLineBreak[] = " \r\n";
} // namespace

std::string JoinTemplateLines(const std::vector<storage::TemplateLine>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kLineBreak;
        text += lines[i];
    }
    return text;
}

// Line breaks and blanks are never the trail byte of a GBK character, so the bytes can be
// searched directly. A carriage return without its line feed (pasted text) breaks the line
// too: desk.ini cannot keep one inside a value, and would lose the rest of the line.
std::vector<std::string> EditLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find_first_of("\r\n", start)) != std::string::npos;) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<storage::TemplateLine> TemplateLinesOf(const std::string& text)
{
    std::vector<storage::TemplateLine> lines;
    for (std::string& line : EditLines(text)) {
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace editor
