/*
 * Checks the conversion between Gregorian and Chinese lunar dates, the festivals derived from it
 * and the parsing of date texts. Most tests compare known dates with their expected numbers or
 * texts through the Lunar helper, while one walks through two centuries day by day and converts
 * each day there and back. The fixed dates catch a wrong table, the walk catches gaps and
 * conversions that disagree with each other.
 */
#include "runtime/render/ChineseCalendar.h"
#include "runtime/render/Date.h"
#include "runtime/render/Festivals.h"

#include <gtest/gtest.h>

namespace {

using render::Date;
using render::LunarDate;

LunarDate Lunar(const Date& date)
{
    LunarDate lunar;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
    // failure the caller compares a default LunarDate.
    EXPECT_TRUE(render::ToLunar(date, lunar)) << date.year << "-" << date.month << "-" << date.day;
    return lunar;
}

TEST(CalendarTest, SpringFestivalOfKnownYears)
{
    const Date festivals[] = {{1901, 2, 19}, {1949, 1, 29}, {1976, 1, 31}, {2000, 2, 5},  {2008, 2, 7},
                              {2020, 1, 25}, {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2100, 2, 9}};
    for (const Date& day : festivals) {
        const LunarDate lunar = Lunar(day);
        EXPECT_EQ(day.year, lunar.year);
        EXPECT_EQ(1, lunar.month) << day.year;
        EXPECT_FALSE(lunar.leap) << day.year;
        EXPECT_EQ(1, lunar.day) << day.year;
        // The day before ends the previous lunar year.
        const LunarDate eve = Lunar(render::DateOfDayNumber(render::DayNumber(day) - 1));
        // For 1901 this is lunar year 1900, so the conversion has to reach back before the first
        // new year in the list.
        EXPECT_EQ(day.year - 1, eve.year);
        EXPECT_EQ(12, eve.month);
        // Lunar months have 29 or 30 days, so the last day of a year is one of these.
        EXPECT_GE(eve.day, 29);
    }
}

// Months whose new moon falls within minutes of midnight in China: the day it falls on
// starts the month.
TEST(CalendarTest, NewMoonsNearMidnightStartTheirMonthOnTheirOwnDay)
{
    struct Case {
        Date date;
        const char* text;
    };
    // Most cases come in pairs, the last day of a month and the first of the next: a month start
    // off by one day would change both texts.
    const Case cases[] = {
        {{2027, 2, 5}, "腊月廿九"},  {{2027, 2, 6}, "正月初一"}, {{2030, 2, 2}, "腊月三十"},
        {{2030, 2, 3}, "正月初一"},  {{1999, 1, 16}, "冬月廿九"}, {{1999, 1, 17}, "腊月初一"},
        {{2012, 8, 16}, "六月廿九"}, {{2012, 8, 17}, "七月初一"}, {{1987, 7, 26}, "闰六月初一"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, render::LunarDateText(Lunar(c.date))) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ("春节", render::FestivalsOn({2027, 2, 6}));
    // New Year's Eve is the last day of the twelfth month, here the 30th; in years where that
    // month is short it is the 29th.
    EXPECT_EQ("除夕", render::FestivalsOn({2030, 2, 2}));
}

TEST(CalendarTest, LeapMonthsAndTheirTexts)
{
    struct Case {
        Date date;
        const char* text;
    };
    // The leap month follows the month whose name it repeats, so 二月三十 leads to 闰二月初一 and that
    // month to 三月初一. The 2024 days cover the changes in how days are written, from 初十 to 十一 and
    // from 二十 to 廿一.
    const Case cases[] = {
        {{2023, 3, 21}, "二月三十"}, {{2023, 3, 22}, "闰二月初一"}, {{2023, 4, 19}, "闰二月廿九"},
        {{2023, 4, 20}, "三月初一"}, {{2020, 5, 23}, "闰四月初一"}, {{2025, 7, 25}, "闰六月初一"},
        {{2024, 2, 19}, "正月初十"}, {{2024, 2, 20}, "正月十一"}, {{2024, 2, 29}, "正月二十"},
        {{2024, 3, 1}, "正月廿一"},  {{2024, 9, 17}, "八月十五"}, {{2024, 6, 10}, "五月初五"},
        {{2024, 12, 30}, "冬月三十"}, {{2025, 1, 28}, "腊月廿九"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, render::LunarDateText(Lunar(c.date))) << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

TEST(CalendarTest, EveryDayOfTheTableRoundTrips)
{
    const int first = render::DayNumber({1901, 1, 1});
    int previous = 0;
    for (int day = first; day <= render::DayNumber({2100, 12, 31}); ++day) {
        const Date date = render::DateOfDayNumber(day);
        LunarDate lunar;
        // ASSERT stops at the first bad day; the loop covers 73049 of them.
        ASSERT_TRUE(render::ToLunar(date, lunar)) << day;
        Date back;
        // The way back depends on the leap flag: 2023-03-22 is 闰二月初一, and without the flag it
        // would return as 2023-02-20, the first day of the ordinary second month.
        ASSERT_TRUE(render::FromLunar(lunar, back)) << day;
        ASSERT_EQ(day, render::DayNumber(back));
        // Lunar days advance by one within a month and restart at 1.
        ASSERT_TRUE(day == first || lunar.day == previous + 1 || lunar.day == 1) << day;
        previous = lunar.day;
    }
    LunarDate outside;
    // Lunar year 1900 began on 1900-01-31, so this is the day before it. The date below lies after
    // the end of lunar year 2100.
    EXPECT_FALSE(render::ToLunar({1900, 1, 30}, outside));
    EXPECT_FALSE(render::ToLunar({2101, 6, 1}, outside));
}

TEST(CalendarTest, YearNamesAndFestivals)
{
    // Names follow the sixty-year cycle: 2024 - 4 is 2020, whose remainder by ten is 0 for 甲 and
    // by twelve is 4 for 辰, the dragon.
    EXPECT_EQ("甲辰(龙)年", render::LunarYearText(2024));
    EXPECT_EQ("癸卯(兔)年", render::LunarYearText(2023));
    EXPECT_EQ("辛丑(牛)年", render::LunarYearText(1901));

    EXPECT_EQ("春节", render::FestivalsOn({2024, 2, 10}));
    EXPECT_EQ("除夕", render::FestivalsOn({2024, 2, 9}));
    EXPECT_EQ("中秋节", render::FestivalsOn({2023, 9, 29}));
    // Two festivals on one day are joined by a space, the solar one first.
    EXPECT_EQ("国庆节 中秋节", render::FestivalsOn({2020, 10, 1}));
    EXPECT_EQ("腊八节", render::FestivalsOn({2024, 1, 18}));
    EXPECT_EQ("", render::FestivalsOn({2024, 5, 8}));

    // Stands for the festivals that have a sticker; the others must be passed over even when they
    // are nearer.
    const auto stickers = [](const std::string& name) {
        return name == "春节" || name == "国庆节" || name == "圣诞节" || name == "元旦";
    };
    struct Case {
        Date today;
        const char* nearest;
    };
    // Nearest counts in both directions and across the year's end. On 2024-12-26 Christmas is one
    // day back and New Year six ahead; on 2024-12-29 it is four back against three ahead. On
    // 2024-09-20 中秋节 was three days ago but has no sticker, so 国庆节, eleven days ahead, is chosen.
    const Case cases[] = {
        {{2024, 2, 1}, "春节"},   {{2024, 9, 20}, "国庆节"}, {{2024, 12, 26}, "圣诞节"},
        {{2024, 12, 29}, "元旦"}, {{2024, 4, 1}, "春节"},    {{2024, 7, 1}, "国庆节"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nearest, render::NearestFestival(c.today, stickers)) << c.today.month << "-" << c.today.day;
    EXPECT_EQ("", render::NearestFestival({2024, 1, 1}, [](const std::string&) { return false; }));
}

TEST(CalendarTest, DateTexts)
{
    Date date;
    EXPECT_TRUE(render::ParseDateText("2011年7月6日", date));
    EXPECT_EQ((Date{2011, 7, 6}), date);
    EXPECT_TRUE(render::ParseDateText("2030年12月12日", date));
    EXPECT_EQ((Date{2030, 12, 12}), date);
    // Besides broken forms this has well-formed texts for days that do not exist, a thirteenth
    // month and February 29 of a common year.
    for (const char* bad : {"", "2011年7月", "2011年13月1日", "2023年2月29日", "2011年7月6日x", "二〇一一年七月六日"})
        EXPECT_FALSE(render::ParseDateText(bad, date)) << bad;
    EXPECT_TRUE(render::ParseIsoDate("2024-02-29", date));
    EXPECT_FALSE(render::ParseIsoDate("2024-2-30", date));
    // Weekdays run from 0 for Sunday to 6 for Saturday.
    EXPECT_EQ(6, render::Weekday({2024, 2, 10}));
    EXPECT_EQ(0, render::Weekday({1970, 1, 4}));
}

} // namespace
