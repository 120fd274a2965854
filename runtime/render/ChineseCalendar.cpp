/*
 * Converts between Gregorian and lunar dates with a table that gives each lunar year's first
 * Gregorian day, leap month and month lengths. Both directions expand the table entry into a list
 * of months and count through it, one taking month lengths off a day offset, the other adding them
 * to a day number. The text functions only turn numbers into Chinese names and do not consult the
 * table.
 */
#include "runtime/render/ChineseCalendar.h"

#include "runtime/render/LunarTable.h"

#include <vector>

namespace render {

namespace {

struct Month {
    int number;
    bool leap;
    int days;
};

// The months of one table entry in calendar order, the leap month after its namesake.
std::vector<Month> MonthsOf(const LunarYear& year)
{
    std::vector<Month> months;
    int bit = 0;
    for (int number = 1; number <= 12; ++number) {
        // Bits are used from the lowest up, and a leap month takes one of its own: with leapMonth
        // 2, bit 1 is month 2, bit 2 its leap month and bit 3 month 3.
        months.push_back({number, false, (year.monthBits >> bit++) & 1 ? 30 : 29});
        if (number == year.leapMonth)
            months.push_back({number, true, (year.monthBits >> bit++) & 1 ? 30 : 29});
    }
    return months;
}

int FirstDayNumber(int index)
{
    const LunarYear& year = kLunarYears[index];
    return DayNumber({kFirstLunarYear + index, year.newYearMonth, year.newYearDay});
}

int LengthOf(const std::vector<Month>& months)
{
    int days = 0;
    for (const Month& month : months)
        days += month.days;
    return days;
}

const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
const char* const kMonthNames[] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
// The empty first entry lets a number serve as its own index.
const char* const kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

} // namespace

bool ToLunar(const Date& date, LunarDate& lunar)
{
    if (!IsValidDate(date))
        return false;
    const int day = DayNumber(date);
    // Going from the newest year down, the first one that starts on or before the date is the one
    // to look in. A January date before the lunar new year thus falls to the previous entry.
    for (int index = kLunarYearCount - 1; index >= 0; --index) {
        const int first = FirstDayNumber(index);
        if (day < first)
            continue;
        const std::vector<Month> months = MonthsOf(kLunarYears[index]);
        int offset = day - first;
        if (offset >= LengthOf(months))
            return false; // after the last year of the table
        // The offset counts from 0: offset 29 in a first month of 29 days leaves 0, which is day 1
        // of the next month.
        for (const Month& month : months) {
            if (offset < month.days) {
                lunar = {kFirstLunarYear + index, month.number, month.leap, offset + 1};
                return true;
            }
            offset -= month.days;
        }
    }
    return false;
}

bool FromLunar(const LunarDate& lunar, Date& date)
{
    const int index = lunar.year - kFirstLunarYear;
    if (index < 0 || index >= kLunarYearCount)
        return false;
    int day = FirstDayNumber(index);
    for (const Month& month : MonthsOf(kLunarYears[index])) {
        // A leap month asked of a year that lacks it matches nothing, so the loop runs out and the
        // result is false.
        if (month.number == lunar.month && month.leap == lunar.leap) {
            if (lunar.day < 1 || lunar.day > month.days)
                return false;
            date = DateOfDayNumber(day + lunar.day - 1);
            return true;
        }
        day += month.days;
    }
    return false;
}

std::string LunarDateText(const LunarDate& lunar)
{
    std::string text = lunar.leap ? "闰" : "";
    text += std::string(kMonthNames[(lunar.month - 1) % 12]) + "月";
    // Day 15 becomes "十五", day 20 "二十" and day 21 "廿一"; the round tens need their own case because
    // they have no ones digit to name.
    const int tens = lunar.day / 10, ones = lunar.day % 10;
    if (lunar.day <= 10)
        text += std::string("初") + kDigits[lunar.day];
    else if (lunar.day < 20)
        text += std::string("十") + kDigits[ones];
    else if (lunar.day == 20 || lunar.day == 30)
        text += std::string(kDigits[tens]) + "十";
    else
        text += std::string(tens == 2 ? "廿" : "卅") + kDigits[ones];
    return text;
}

// The second modulo keeps earlier years in range: 1983 gives -1, then 59, which is 癸亥. For 2024
// the cycle is 40, so stem 0 and branch 4 make 甲辰 with 龙.
std::string LunarYearText(int lunarYear)
{
    // 1984 was a 甲子 year.
    const int cycle = ((lunarYear - 1984) % 60 + 60) % 60;
    return std::string(kStems[cycle % 10]) + kBranches[cycle % 12] + "(" + kAnimals[cycle % 12] + ")年";
}

} // namespace render
