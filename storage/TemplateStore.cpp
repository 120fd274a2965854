#include "storage/TemplateStore.h"

#include "framework/Text.h"
#include "storage/SectionValues.h"
#include "framework/TraceBatch.h"

#include <algorithm>

namespace storage {

namespace {

const char* const kWeatherListSection = "天气模板个数";
const char* const kWeatherSection = "天气模板";
const char* const kNoticeListSection = "公告模板个数";
const char* const kNoticeSection = "公告模板";
const char* const kGuidKey = "guid";
const char* const kNameKey = "名称";
const char* const kLineCountKey = "行数";

std::string LineKey(int i)
{
    return text::Format("第%d行", i);
}

std::vector<std::string> ListedGuids(const ini::IniDocument& doc, const char* listSection)
{
    return text::SplitText(doc.Get(listSection, kGuidKey, ""), '|');
}

std::vector<TemplateLine> ReadLines(const ini::IniDocument& doc, const std::string& section)
{
    const int count = std::min(doc.GetInt(section, kLineCountKey, 0), kMaxTemplateLines);
    std::vector<TemplateLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(doc.Get(section, LineKey(i), ""));
    return lines;
}

void WriteTemplate(ini::IniDocument& doc, const std::string& section, const std::string& name,
                   const std::string& guid, const std::vector<TemplateLine>& lines)
{
    doc.Set(section, kNameKey, name);
    doc.Set(section, kLineCountKey, IntText(static_cast<int>(lines.size())));
    doc.Set(section, kGuidKey, guid);
    for (size_t i = 0; i < lines.size(); ++i)
        doc.Set(section, LineKey(static_cast<int>(i)), lines[i]);
}

template <typename List>
void WriteGuidList(ini::IniDocument& doc, const char* listSection, const List& templates)
{
    std::vector<std::string> guids;
    for (const auto& t : templates)
        guids.push_back(t.guid);
    doc.Set(listSection, kGuidKey, JoinList(guids));
}

} // namespace

int ReadWeatherTemplates(const ini::IniDocument& doc, WeatherTemplateList& templates)
{
    for (const std::string& guid : ListedGuids(doc, kWeatherListSection)) {
        const std::string section = SectionName(kWeatherSection, guid);
        std::string name = doc.Get(section, kNameKey, "");
        if (name.empty())
            continue;
        WeatherTemplate t;
        t.guid = guid;
        t.name = std::move(name);
        t.lines = ReadLines(doc, section);
        templates.push_back(std::move(t));
    }
    return static_cast<int>(templates.size());
}

int ReadNoticeTemplates(const ini::IniDocument& doc, NoticeTemplateList& templates)
{
    fw::TraceBatch trace;
    for (const std::string& listed : ListedGuids(doc, kNoticeListSection)) {
        const std::string section = SectionName(kNoticeSection, listed);
        std::string name = doc.Get(section, kNameKey, "");
        if (name.empty())
            continue;
        NoticeTemplate t;
        t.name = std::move(name);
        t.lines = ReadLines(doc, section);
        // A notice template takes the guid its own section names, unless a '|' in it would
        // split the guid list on the next load and lose the template: then the listed guid,
        // which named its section.
        std::string own = doc.Get(section, kGuidKey, "");
        t.guid = text::Find(own, '|') == std::string::npos ? std::move(own) : listed;
        trace.Add(text::Format("%s", section.c_str()));
        trace.Add("------------->\r\n");
        trace.Add(text::Format("******读取公告，公告行数：%d************\n", static_cast<int>(t.lines.size())));
        for (const TemplateLine& line : t.lines) {
            trace.Add(text::Format("%s\n", line.c_str()));
            trace.Add("\r\n");
        }
        trace.Add("******读取公告结束************\n");
        templates.push_back(std::move(t));
    }
    return static_cast<int>(templates.size());
}

void WriteWeatherTemplates(ini::IniDocument& doc, const WeatherTemplateList& templates)
{
    for (const WeatherTemplate& t : templates)
        WriteTemplate(doc, SectionName(kWeatherSection, t.guid), t.name, t.guid, t.lines);
    WriteGuidList(doc, kWeatherListSection, templates);
}

void WriteNoticeTemplates(ini::IniDocument& doc, const NoticeTemplateList& templates)
{
    fw::TraceBatch trace;
    for (const NoticeTemplate& t : templates) {
        WriteTemplate(doc, SectionName(kNoticeSection, t.guid), t.name, t.guid, t.lines);
        trace.Add(text::Format("************公告行数：%d************\n", static_cast<int>(t.lines.size())));
        for (const TemplateLine& line : t.lines)
            trace.Add(text::Format("%s.\n", line.c_str()));
        trace.Add("************公告结束************\n");
    }
    WriteGuidList(doc, kNoticeListSection, templates);
}

} // namespace storage
