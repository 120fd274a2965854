#pragma once
// Calendar dates and the date texts of the configuration.
#include <string>

namespace render {

struct Date {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

bool operator==(const Date& a, const Date& b);
bool operator<(const Date& a, const Date& b);
inline bool operator<=(const Date& a, const Date& b) { return !(b < a); }

// Days since 1970-01-01 (negative before), and back.
int DayNumber(const Date& date);
Date DateOfDayNumber(int days);
// 0 for Sunday to 6 for Saturday.
int Weekday(const Date& date);
bool IsValidDate(const Date& date);

// "2011年7月6日", the form the sticker dates are stored in; false when the text is not a
// valid date of that form.
bool ParseDateText(const std::string& text, Date& date);
// "2024-05-08".
bool ParseIsoDate(const std::string& text, Date& date);

// This machine's local date.
Date Today();

} // namespace render
