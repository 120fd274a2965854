#pragma once
// The weather and notice templates in desk.ini: one section per template,
// "天气模板_<guid>" / "公告模板_<guid>" with "名称", "行数", "guid" and the lines
// "第0行", "第1行", ..., and the guids in list order in "天气模板个数" / "公告模板个数",
// key "guid".
#include "ini/IniDocument.h"
#include "storage/Templates.h"

namespace storage {

// Append the templates the file lists (a listed guid whose section has no name is
// dropped) and return the size of the list.
int ReadWeatherTemplates(const ini::IniDocument& doc, WeatherTemplateList& templates);
int ReadNoticeTemplates(const ini::IniDocument& doc, NoticeTemplateList& templates);

// Write every template of the list in order, then the guid list.
void WriteWeatherTemplates(ini::IniDocument& doc, const WeatherTemplateList& templates);
void WriteNoticeTemplates(ini::IniDocument& doc, const NoticeTemplateList& templates);

// More lines than this are not read from a damaged file; a real template has a few dozen.
constexpr int kMaxTemplateLines = 1000;

} // namespace storage
