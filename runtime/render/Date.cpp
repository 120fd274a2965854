/*
 * Turns dates into a running day count and back, so that shifts, distances and weekdays become
 * integer arithmetic, and reads the two date texts. The parsers move one cursor through the text
 * with ReadNumber and Expect, and accept it only when the cursor ends exactly at its end and the
 * calendar has that day. The caller's date is written only on success. The day count functions do
 * not check their input; IsValidDate is a separate step.
 */
#include "runtime/render/Date.h"

#include <windows.h>

namespace render {

namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads up to `maxDigits` decimal digits at `at`; false when there are none.
bool ReadNumber(const std::string& text, size_t& at, int maxDigits, int& value)
{
    value = 0;
    int digits = 0;
    // Digits past the limit stay unread and make the next step fail: "20111年" gives 2011 and then
    // meets "1" instead of "年". Fewer digits are accepted, so "2024-5-8" parses.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < maxDigits) {
        value = value * 10 + (text[at++] - '0');
        ++digits;
    }
    return digits > 0;
}

bool Expect(const std::string& text, size_t& at, const std::string& word)
{
    if (text.compare(at, word.size(), word) != 0)
        return false;
    at += word.size();
    return true;
}

} // namespace

bool operator==(const Date& a, const Date& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool operator<(const Date& a, const Date& b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}

// The proleptic Gregorian day count of Howard Hinnant's days_from_civil.
int DayNumber(const Date& date)
{
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // The fraction gives the days before a month counted from March: April is month 1, (153 + 2) /
    // 5 = 31.
    const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the era is 4 and dayOfEra 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

Date DateOfDayNumber(int days)
{
    days += 719468;
    // Division truncates towards zero, so negative counts are shifted first to round down: -1
    // gives era -1, not 0.
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    // The corrections take out the leap days. On an era's last day, 146096 - 100 + 4 - 1 = 145999
    // gives year 399; without the last term it would be 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    Date date;
    date.day = dayOfYear - (153 * mp + 2) / 5 + 1;
    date.month = mp < 10 ? mp + 3 : mp - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

int Weekday(const Date& date)
{
    const int days = DayNumber(date);
    // The remainder can be negative, so 7 is added: day -1 gives -1 + 7 + 4 = 10, which is 3, a
    // Wednesday.
    return ((days % 7) + 7 + 4) % 7; // 1970-01-01 was a Thursday
}

bool IsValidDate(const Date& date)
{
    // The month is tested before DaysInMonth is reached, because that function indexes its table
    // with it.
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

bool ParseDateText(const std::string& text, Date& date)
{
    Date parsed;
    size_t at = 0;
    if (!ReadNumber(text, at, 4, parsed.year) || !Expect(text, at, "年") ||
        !ReadNumber(text, at, 2, parsed.month) || !Expect(text, at, "月") ||
        !ReadNumber(text, at, 2, parsed.day) || !Expect(text, at, "日") || at != text.size() ||
        !IsValidDate(parsed))
        return false;
    date = parsed;
    return true;
}

bool ParseIsoDate(const std::string& text, Date& date)
{
    Date parsed;
    size_t at = 0;
    if (!ReadNumber(text, at, 4, parsed.year) || !Expect(text, at, "-") || !ReadNumber(text, at, 2, parsed.month) ||
        !Expect(text, at, "-") || !ReadNumber(text, at, 2, parsed.day) || at != text.size() ||
        !IsValidDate(parsed))
        return false;
    date = parsed;
    return true;
}

Date Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

} // namespace render
