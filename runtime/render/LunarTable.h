#pragma once
// The Chinese calendar as a table, one entry per lunar year.

namespace render {

struct LunarYear {
    unsigned char newYearMonth; // the Gregorian date of the year's first day
    unsigned char newYearDay;
    unsigned char leapMonth;    // the month that is followed by a leap month, 0 for none
    unsigned short monthBits;   // bit i set: the i-th month of the year (leap month counted) has 30 days
};

constexpr int kFirstLunarYear = 1900;
constexpr int kLunarYearCount = 201; // 1900 to 2100

extern const LunarYear kLunarYears[kLunarYearCount];

} // namespace render
