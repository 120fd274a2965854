#include "runtime/render/Festivals.h"

#include "runtime/render/ChineseCalendar.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace render {

namespace {

struct Festival {
    const char* name;
    bool lunar;
    int month;
    int day;
    int shift; // days added to the date: 除夕 is the day before the lunar new year
};

// The sticker pictures of 数据\贴图 are named after these.
const Festival kFestivals[] = {
    {"元旦", false, 1, 1, 0},     {"情人节", false, 2, 14, 0}, {"妇女节", false, 3, 8, 0},
    {"植树节", false, 3, 12, 0},  {"劳动节", false, 5, 1, 0},  {"青年节", false, 5, 4, 0},
    {"儿童节", false, 6, 1, 0},   {"建党节", false, 7, 1, 0},  {"建军节", false, 8, 1, 0},
    {"教师节", false, 9, 10, 0},  {"国庆节", false, 10, 1, 0}, {"圣诞节", false, 12, 25, 0},
    {"春节", true, 1, 1, 0},      {"元宵节", true, 1, 15, 0},  {"端午节", true, 5, 5, 0},
    {"七夕", true, 7, 7, 0},      {"中元节", true, 7, 15, 0},  {"中秋节", true, 8, 15, 0},
    {"重阳节", true, 9, 9, 0},    {"腊八节", true, 12, 8, 0},  {"除夕", true, 1, 1, -1},
};

// The festival's date in the Gregorian or lunar year `year`; false when the calendar
// table does not reach it.
bool DateIn(const Festival& festival, int year, Date& date)
{
    if (!festival.lunar) {
        date = {year, festival.month, festival.day};
        return true;
    }
    LunarDate lunar{year, festival.month, false, festival.day};
    if (!FromLunar(lunar, date))
        return false;
    date = DateOfDayNumber(DayNumber(date) + festival.shift);
    return true;
}

} // namespace

std::string FestivalsOn(const Date& date)
{
    std::string names;
    for (const Festival& festival : kFestivals) {
        for (int year = date.year - 1; year <= date.year; ++year) {
            Date day;
            if (DateIn(festival, year, day) && day == date) {
                names += (names.empty() ? "" : " ") + std::string(festival.name);
                break;
            }
        }
    }
    return names;
}

std::string NearestFestival(const Date& today, const std::function<bool(const std::string& name)>& usable)
{
    // Every festival's nearest date, closest first, then asked in that order: `usable`
    // may be costly (a picture read), and is asked no further than the answer.
    struct Candidate {
        int distance;
        bool upcoming;
        size_t index;
    };
    const int now = DayNumber(today);
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < std::size(kFestivals); ++i) {
        Candidate best{0, false, i};
        bool found = false;
        for (int year = today.year - 1; year <= today.year + 1; ++year) {
            Date day;
            if (!DateIn(kFestivals[i], year, day))
                continue;
            const int offset = DayNumber(day) - now;
            const Candidate candidate{std::abs(offset), offset >= 0, i};
            if (candidate.distance > 366)
                continue;
            if (!found || candidate.distance < best.distance ||
                (candidate.distance == best.distance && candidate.upcoming && !best.upcoming))
                best = candidate;
            found = true;
        }
        if (found)
            candidates.push_back(best);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.upcoming && !b.upcoming;
    });
    for (const Candidate& candidate : candidates)
        if (usable(kFestivals[candidate.index].name))
            return kFestivals[candidate.index].name;
    return "";
}

} // namespace render
