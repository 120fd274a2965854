#include "editor/pagekit/DateText.h"

#include "framework/Text.h"

#include <algorithm>
#include <vector>

namespace editor {

namespace {

// The years a date picker can show.
constexpr int kFirstYear = 1753;
constexpr int kLastYear = 9999;

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The first three runs of digits. Digits are never the trail byte of a GBK character.
std::vector<int> LeadingNumbers(const std::string& text)
{
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size() && numbers.size() < 3;) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = std::min(value * 10 + (text[i] - '0'), kLastYear + 1);
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

std::string DateText(const SYSTEMTIME& date)
{
    return text::Format("%d年%d月%d日", date.wYear, date.wMonth, date.wDay);
}

SYSTEMTIME DateShownFor(const std::string& text)
{
    SYSTEMTIME date = {};
    const std::vector<int> numbers = LeadingNumbers(text);
    if (numbers.size() < 3 || numbers[0] < kFirstYear || numbers[0] > kLastYear) {
        GetLocalTime(&date);
        date.wHour = date.wMinute = date.wSecond = date.wMilliseconds = 0;
        return date;
    }
    const int year = numbers[0];
    const int month = std::clamp(numbers[1], 1, 12);
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(std::clamp(numbers[2], 1, DaysInMonth(year, month)));
    return date;
}

bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

} // namespace editor
