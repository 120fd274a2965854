#pragma once
// The sticker's dates as desk.ini keeps them: "2011年7月6日", year, month and day without
// leading zeros.
#include <windows.h>

#include <string>

namespace editor {

std::string DateText(const SYSTEMTIME& date);

// The day a date picker shows for a stored date text. A text in another form is read by
// its first three numbers as year, month and day ("2011-07-06" is 2011年7月6日), a month or
// day out of range taken to the nearest valid one; a text without a year a picker can
// show (empty, say) gives today.
SYSTEMTIME DateShownFor(const std::string& text);

bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b);

} // namespace editor
