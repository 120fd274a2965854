#include "runtime/render/Variables.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include "framework/Text.h"
#include "runtime/render/ChineseCalendar.h"
#include "runtime/render/Festivals.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace render {

namespace {

// The computer name's digits as a number less the offset; "" for a name without digits.
// A number too long to compute with is shown as its digits.
std::string MachineNumber(const std::string& name, int offset, int width)
{
    std::string digits;
    for (size_t i = 0; i < name.size(); ++i) {
        if (text::IsLeadByte(name[i]))
            ++i;
        else if (name[i] >= '0' && name[i] <= '9')
            digits += name[i];
    }
    if (digits.empty())
        return "";
    if (digits.size() > 9)
        return digits;
    return text::Format("%0*d", width, std::stoi(digits) - offset);
}

std::string OrUnknown(const std::string& value)
{
    return value.empty() ? "--" : value;
}

const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};

struct Variable {
    std::string name;
    std::string value;
};

std::vector<Variable> ValuesOf(const VariableContext& c)
{
    std::vector<Variable> values = {
        {"ID1", MachineNumber(c.machine.computerName, c.numberOffset, 1)},
        {"ID2", c.machine.computerName},
        {"ID3", MachineNumber(c.machine.computerName, c.numberOffset, 3)},
        {"IP1", c.machine.ipAddress},
        {"Q", c.partition},
        {"city", c.city},
        {"YY", std::to_string(c.today.year)},
        {"MM", std::to_string(c.today.month)},
        {"DD", std::to_string(c.today.day)},
        {"W", IsValidDate(c.today) ? kWeekdays[Weekday(c.today)] : ""},
        {"hday", IsValidDate(c.today) ? FestivalsOn(c.today) : ""},
    };
    LunarDate lunar;
    const bool known = ToLunar(c.today, lunar);
    values.push_back({"year", known ? LunarYearText(lunar.year) : ""});
    values.push_back({"nuli", known ? LunarDateText(lunar) : ""});
    for (int day = 0; day < 3; ++day) {
        const std::string n = std::to_string(day + 1);
        values.push_back({"tq" + n, OrUnknown(c.weather[day].condition)});
        values.push_back({"temp" + n, OrUnknown(c.weather[day].temperature)});
        values.push_back({"feng" + n, OrUnknown(c.weather[day].wind)});
    }
    return values;
}

} // namespace

std::string ExpandVariables(const std::string& text, const VariableContext& context, size_t limit)
{
    if (text.find('$') == std::string::npos)
        return text.substr(0, text::CompleteLength(std::string_view(text).substr(0, std::min(limit, text.size()))));
    const std::vector<Variable> values = ValuesOf(context);
    std::string out;
    out.reserve(std::min(limit, text.size()));
    // One walk through the characters: a '$' is never the trail byte of one.
    for (size_t at = 0; at < text.size() && out.size() < limit;) {
        if (text[at] != '$') {
            const size_t next = text::IsLeadByte(text[at]) && at + 1 < text.size() ? at + 2 : at + 1;
            out.append(text, at, next - at);
            at = next;
            continue;
        }
        // The longest name that matches wins ("$temp1" is not "$t…").
        const Variable* match = nullptr;
        for (const Variable& v : values) {
            if (text.compare(at + 1, v.name.size(), v.name) == 0 && (!match || v.name.size() > match->name.size()))
                match = &v;
        }
        if (match) {
            out += match->value;
            at += 1 + match->name.size();
        } else {
            out += '$';
            at += 1;
        }
    }
    return out;
}

MachineFacts QueryMachineFacts()
{
    MachineFacts facts;
    char name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = sizeof name;
    if (GetComputerNameA(name, &size))
        facts.computerName.assign(name, size);

    ULONG bytes = 0;
    if (GetAdaptersInfo(nullptr, &bytes) != ERROR_BUFFER_OVERFLOW)
        return facts;
    std::vector<char> buffer(bytes);
    auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    if (GetAdaptersInfo(adapters, &bytes) != NO_ERROR)
        return facts;
    for (const IP_ADAPTER_INFO* a = adapters; a; a = a->Next) {
        for (const IP_ADDR_STRING* address = &a->IpAddressList; address; address = address->Next) {
            const std::string ip = address->IpAddress.String;
            if (!ip.empty() && ip != "0.0.0.0" && ip.compare(0, 4, "127.") != 0) {
                facts.ipAddress = ip;
                return facts;
            }
        }
    }
    return facts;
}

} // namespace render
