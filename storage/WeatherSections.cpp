#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kWeatherSection = "天气配置";
const char* const kVisibleKey = "显示天气";
const char* const kAlignmentKey = "对齐方式";
const char* const kTemplateKey = "天气模板";
const char* const kStyleKey = "样式";
const char* const kIconStyleKey = "图标风格";
const char* const kWeatherBackgroundKey = "天气背景";
const char* const kCalendarBackgroundKey = "日历背景";

void AssignUnlessEmpty(std::string& field, const std::string& value)
{
    if (!value.empty())
        field = value;
}

} // namespace

void ReadWeatherSection(const ini::IniDocument& doc, const std::string& partition, WeatherSettings& weather)
{
    const std::string s = SectionName(kWeatherSection, partition);
    weather.iconStyle = doc.Get(s, kIconStyleKey, "");
    AssignUnlessEmpty(weather.weatherBackground, doc.Get(s, kWeatherBackgroundKey, ""));
    AssignUnlessEmpty(weather.calendarBackground, doc.Get(s, kCalendarBackgroundKey, ""));
    weather.visible = ReadSwitch(doc, s, kVisibleKey);
    ReadPosition(doc, s, weather.position);
    weather.alignment = doc.Get(s, kAlignmentKey, "");
    weather.templateGuid = doc.Get(s, kTemplateKey, "");
    // colour | size | shadow
    std::vector<std::string> p;
    if (ReadList(doc, s, kStyleKey, 3, p)) {
        weather.colour = p[0];
        weather.size = ToInt(p[1]);
        weather.shadow = FlagPart(p[2], kShadowWord);
    }
}

void WriteWeatherSection(ini::IniDocument& doc, const std::string& partition, const WeatherSettings& weather)
{
    const std::string s = SectionName(kWeatherSection, partition);
    doc.Set(s, kVisibleKey, SwitchText(weather.visible));
    doc.Set(s, kPositionKey, PositionText(weather.position));
    doc.Set(s, kAlignmentKey, weather.alignment);
    doc.Set(s, kTemplateKey, weather.templateGuid);
    doc.Set(s, kStyleKey, JoinList({weather.colour, IntText(weather.size), FlagText(weather.shadow, kShadowWord)}));
    doc.Set(s, kIconStyleKey, weather.iconStyle);
    doc.Set(s, kWeatherBackgroundKey, weather.weatherBackground);
    doc.Set(s, kCalendarBackgroundKey, weather.calendarBackground);
}

} // namespace storage
