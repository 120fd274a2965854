// The sticker's date texts: any text shows as a valid day, and a day's text shows as that
// day again.
#include "editor/pagekit/DateText.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>

namespace {

// Works out the calendar rules on its own, so the check does not lean on the date code under test.
// The years are the range SYSTEMTIME documents.
bool Valid(const SYSTEMTIME& d)
{
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.wYear % 4 == 0 && d.wYear % 100 != 0) || d.wYear % 400 == 0;
    // The month is checked before it indexes the table.
    if (d.wYear < 1601 || d.wYear > 30827 || d.wMonth < 1 || d.wMonth > 12 || d.wDay < 1)
        return false;
    // The table gives February 29 days, so other years are held to 28 here: 1900 is no leap year,
    // 2000 is.
    return d.wDay <= kDays[d.wMonth - 1] && (d.wMonth != 2 || leap || d.wDay <= 28);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);
    const SYSTEMTIME shown = editor::DateShownFor(s);
    fuzz::Check(Valid(shown), "any text shows as a valid day", [&] { return fuzz::Shown(s); });
    const std::string written = editor::DateText(shown);
    fuzz::Check(editor::SameDay(editor::DateShownFor(written), shown), "a day's text shows as that day",
                [&] { return fuzz::Shown(s) + " as " + fuzz::Shown(written); });
    // Comparing days alone would miss a text that changes its form.
    fuzz::Check(editor::DateText(editor::DateShownFor(written)) == written, "a day's text is written the same",
                [&] { return fuzz::Shown(written); });
    return 0;
}
