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

void CentreSingleLineEdits(HWND dialog)
{
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        char kind[8] = "";
        if (!GetClassNameA(control, kind, sizeof kind) || lstrcmpiA(kind, "Edit") != 0 ||
            (GetWindowLongA(control, GWL_STYLE) & ES_MULTILINE))
            continue;
        RECT client;
        RECT line; // the formatting rectangle: one line, below the edit's top margin
        GetClientRect(control, &client);
        SendMessageA(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line));
        const int excess = (client.bottom - line.bottom) - (line.top - client.top) - 1;
        if (excess <= 0)
            continue;
        RECT box;
        GetWindowRect(control, &box);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
        SetWindowPos(control, nullptr, box.left, box.top + excess / 2, box.right - box.left,
                     box.bottom - box.top - excess, SWP_NOZORDER | SWP_NOACTIVATE);
    }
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
