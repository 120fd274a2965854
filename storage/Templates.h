#pragma once
// Weather and notice templates: named sets of text lines shared by all partitions, which
// name them by their guid.
#include <string>
#include <vector>

namespace storage {

// One template line exactly as stored, e.g. "第一行=$city|#F6F735|22|B" or "<行间距>|15".
using TemplateLine = std::string;

struct WeatherTemplate {
    std::string name;
    std::string colour = "#FFFFFF"; // colour, shadow and size are not stored
    bool shadow = false;
    int size = 14;
    std::vector<TemplateLine> lines;
    std::string guid;
};

struct NoticeTemplate {
    std::vector<TemplateLine> lines;
    std::string guid;
    std::string name;
};

using WeatherTemplateList = std::vector<WeatherTemplate>;
using NoticeTemplateList = std::vector<NoticeTemplate>;

// New templates with a fresh guid and the default name and lines.
WeatherTemplate NewWeatherTemplate();
NoticeTemplate NewNoticeTemplate();

} // namespace storage
