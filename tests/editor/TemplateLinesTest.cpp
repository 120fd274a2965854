// A template edit's text split into the template's lines.
#include "editor/TemplateLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LinesCase {
    const char* text;
    std::vector<std::string> lines;
};

TEST(TemplateLines, EveryLineBreakEndsALineAndTheBlankJoiningPutBeforeItGoes)
{
    const LinesCase cases[] = {
        {"第0行=$city \r\n第1行=$tq1", {"第0行=$city", "第1行=$tq1"}},
        {"a\nb  \r\nc", {"a", "b ", "c"}},
        // A carriage return alone (pasted text) breaks the line: the file could not keep
        // it inside the value, and the line's rest would be lost.
        {"左\r右", {"左", "右"}},
        {"a \r\r\nb", {"a", "", "b"}},
        {"", {""}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(editor::EditLines(c.text), c.lines);
    }
}

TEST(TemplateLines, JoinedLinesReadBackAsThemselves)
{
    const std::vector<std::string> lines = {"第0行=$city|#F6F735|22|B", "<行间距>|15", "  前有空格", "末尾 "};
    EXPECT_EQ(editor::TemplateLinesOf(editor::JoinTemplateLines(lines)), lines);
}

} // namespace
