#include "framework/Edit.h"

#include "framework/Text.h"
#include "framework/Wnd.h"

#include <climits>
#include <cstdlib>

namespace fw {

int LeadingNumber(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string Edit::Text() const
{
    return WindowText(m_control);
}

void Edit::SetText(const std::string& text) const
{
    SetWindowTextA(m_control, text.c_str());
}

void Edit::SetNumber(int value) const
{
    SetText(text::Format("%d", value));
}

} // namespace fw
