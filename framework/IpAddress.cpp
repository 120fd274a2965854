#include "framework/IpAddress.h"

#include "framework/Text.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace fw {

std::optional<DWORD> ParseDottedAddress(const std::string& dotted)
{
    DWORD address = 0;
    size_t pos = 0;
    for (int field = 0; field < 4; ++field) {
        if (field > 0) {
            if (pos >= dotted.size() || dotted[pos] != '.')
                return std::nullopt;
            ++pos;
        }
        const size_t begin = pos;
        unsigned value = 0;
        while (pos < dotted.size() && pos - begin < 3 && dotted[pos] >= '0' && dotted[pos] <= '9')
            value = value * 10 + (dotted[pos++] - '0');
        if (pos == begin || value > 255)
            return std::nullopt;
        address = (address << 8) | value;
    }
    if (pos != dotted.size())
        return std::nullopt;
    return address;
}

std::string DottedAddress(DWORD address)
{
    return text::Format("%u.%u.%u.%u", static_cast<unsigned>(FIRST_IPADDRESS(address)),
                        static_cast<unsigned>(SECOND_IPADDRESS(address)),
                        static_cast<unsigned>(THIRD_IPADDRESS(address)),
                        static_cast<unsigned>(FOURTH_IPADDRESS(address)));
}

DWORD IpAddress::Address() const
{
    DWORD address = 0;
    SendMessageA(m_control, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    return address;
}

int IpAddress::FilledFields() const
{
    DWORD address = 0;
    return static_cast<int>(SendMessageA(m_control, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)));
}

int IpAddress::FirstBlankField() const
{
    // The fields are the control's four edits; their order on the screen is the fields'.
    std::vector<std::pair<LONG, bool>> fields; // left edge, blank
    for (HWND field = GetWindow(m_control, GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT)) {
        RECT bounds;
        GetWindowRect(field, &bounds);
        fields.push_back({bounds.left, GetWindowTextLengthA(field) == 0});
    }
    std::sort(fields.begin(), fields.end());
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].second)
            return static_cast<int>(i);
    return -1;
}

void IpAddress::FocusField(int field) const
{
    SendMessageA(m_control, IPM_SETFOCUS, field, 0);
}

void IpAddress::SetDotted(const std::string& dotted) const
{
    if (const std::optional<DWORD> address = ParseDottedAddress(dotted))
        SendMessageA(m_control, IPM_SETADDRESS, 0, static_cast<LPARAM>(*address));
    else
        Clear();
}

void IpAddress::Clear() const
{
    SendMessageA(m_control, IPM_CLEARADDRESS, 0, 0);
}

} // namespace fw
