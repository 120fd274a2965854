#pragma once
// Lunar dates of the Chinese calendar, from the table of lunar years 1900 to 2100.
#include "runtime/render/Date.h"

#include <string>

namespace render {

struct LunarDate {
    int year = 0;  // the Gregorian year in which this lunar year begins
    int month = 0; // 1 to 12
    bool leap = false;
    int day = 0;   // 1 to 30
};

// False outside the table (before 1900-01-31 and after the end of lunar 2100).
bool ToLunar(const Date& date, LunarDate& lunar);
// The Gregorian date of a lunar date; false when the table does not hold it.
bool FromLunar(const LunarDate& lunar, Date& date);

// "正月初一", "闰二月十五", "腊月三十".
std::string LunarDateText(const LunarDate& lunar);
// The year's stem and branch with its animal: "甲辰(龙)年".
std::string LunarYearText(int lunarYear);

} // namespace render
