// Template lines: the lines an edit gives, joined for the edit and read back, are the same
// lines; stored in desk.ini and loaded again they are as many lines, each the same when the
// file can hold it (code page 936 text without blanks at its ends, quotes around it or a
// NUL); and the renderer's reading of them takes any line.
#include "editor/TemplateLines.h"
#include "framework/Text.h"
#include "ini/IniDocument.h"
#include "runtime/render/TemplateLines.h"
#include "storage/TemplateStore.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>
#include <vector>

namespace {

bool IsBlank(char c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == ' ';
}

// A line the file keeps as it is: code page 936 text (the file is read as characters) with
// no blank at its ends, no NUL and no quotes around it.
bool Plain(const std::string& line)
{
    if (line.empty() || IsBlank(line.front()) || IsBlank(line.back()) || line.find('\0') != std::string::npos)
        return false;
    if (text::Narrow(text::Widen(line)) != line)
        return false;
    return !(line.size() >= 2 &&
             ((line.front() == '"' && line.back() == '"') || (line.front() == '\'' && line.back() == '\'')));
}

std::vector<std::string> StoredAndLoaded(const std::vector<std::string>& lines)
{
    storage::NoticeTemplateList notices(1);
    notices[0].name = "公告";
    notices[0].guid = "0123456789AB";
    notices[0].lines = lines;
    ini::IniDocument doc;
    storage::WriteNoticeTemplates(doc, notices);
    storage::NoticeTemplateList loaded;
    storage::ReadNoticeTemplates(ini::IniDocument::FromBytes(doc.ToBytes()), loaded);
    fuzz::Check(loaded.size() == 1, "a stored template is loaded");
    return loaded[0].lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string edit(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = editor::TemplateLinesOf(edit);
    fuzz::Check(editor::TemplateLinesOf(editor::JoinTemplateLines(lines)) == lines,
                "template lines joined for the edit read back the same", [&] { return fuzz::Shown(edit); });

    const std::vector<std::string> loaded = StoredAndLoaded(lines);
    fuzz::Check(loaded.size() == lines.size(), "a template keeps its number of lines",
                [&] { return fuzz::Shown(edit); });
    for (size_t i = 0; i < lines.size(); ++i)
        if (Plain(lines[i]))
            fuzz::Check(loaded[i] == lines[i], "a stored template line loads as it was",
                        [&] { return fuzz::Shown(lines[i]); });
    // Each read takes one pair of quotes away, so only a line without them is kept from then on.
    const std::vector<std::string> again = StoredAndLoaded(loaded);
    for (size_t i = 0; i < loaded.size(); ++i)
        if (Plain(loaded[i]))
            fuzz::Check(again[i] == loaded[i], "a loaded template line stores and loads as it was",
                        [&] { return fuzz::Shown(loaded[i]); });

    for (const std::string& line : lines) {
        std::string rest;
        const int place = render::WeatherLinePlace(line, rest);
        fuzz::Check(place >= 0, "a weather line's place is not negative", [&] { return fuzz::Shown(line); });
        const render::StyledLine styled = render::ParseStyledLine(rest, "#FFFFFF", 14);
        fuzz::Check(styled.text.size() <= rest.size(), "a styled line's text is part of it",
                    [&] { return fuzz::Shown(line); });
        render::ParseNoticeLine(line, "#FFFFFF", 14);
    }
    return 0;
}
