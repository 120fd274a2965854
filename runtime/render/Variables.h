#pragma once
// The "$" variables of the desktop's texts.
#include "runtime/render/Date.h"

#include <array>
#include <string>

namespace render {

// One day of a weather report. This machine has no weather source, so every field is
// empty and the weather variables read "--".
struct DayWeather {
    std::string condition;   // also the name of the icon style's picture, e.g. "晴"
    std::string temperature;
    std::string wind;
};

// This PC, as the machine-number texts name it.
struct MachineFacts {
    std::string computerName;
    std::string ipAddress; // dotted IPv4, "" when the PC has none
};

struct VariableContext {
    std::string partition; // $Q
    std::string city;      // $city
    Date today;
    MachineFacts machine;
    int numberOffset = 0;  // subtracted from the computer name's number
    std::array<DayWeather, 3> weather; // today, tomorrow, the day after
};

// `text` with every variable replaced:
// $ID1 the digits of the computer name as a number less the offset, $ID2 the whole name,
// $ID3 that number padded to 3 digits, $IP1 the IPv4 address, $Q the partition's name,
// $city, $YY $MM $DD (year, month, day), $W (the weekday, 一 to 日), $year (the lunar
// year, "甲辰(龙)年"), $nuli (the lunar date), $hday (today's festivals), and the
// weather's $tq1-3, $temp1-3, $feng1-3. Anything else after a '$' stays as it is.
// With a `limit`, the expansion stops once it holds that many bytes: what follows is past
// anything that can be shown.
std::string ExpandVariables(const std::string& text, const VariableContext& context,
                            size_t limit = std::string::npos);

// The computer name and the first IPv4 address of its adapters other than loopback.
MachineFacts QueryMachineFacts();

} // namespace render
