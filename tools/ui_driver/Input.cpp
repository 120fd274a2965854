#include "tools/ui_driver/Input.h"

#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/Output.h"
#include "tools/ui_driver/Windows.h"

#include <string>
#include <vector>

namespace uidriver {

namespace {

// Long enough for the target to see two separate presses, well inside the double-click time.
constexpr DWORD kPressGapMs = 30;

void SendMouse(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (SendInput(1, &input, sizeof input) != 1)
        Fail("mouse input refused (error %lu)", GetLastError());
    Sleep(kPressGapMs);
}

bool IsGroupBox(HWND window)
{
    char windowClass[16] = "";
    GetClassNameA(window, windowClass, sizeof windowClass);
    return lstrcmpiA(windowClass, "Button") == 0 && (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Seen from another process, the window at a point inside a group box is the group box
// (the program's hit test cannot be asked), although a click there reaches the control
// the box encloses: a sibling group box counts as showing the target.
bool Shows(HWND target, POINT screenPoint)
{
    HWND under = WindowFromPoint(screenPoint);
    if (under == target || IsChild(target, under))
        return true;
    RECT rect;
    return IsGroupBox(under) && GetParent(under) == GetParent(target) && GetWindowRect(target, &rect) &&
           PtInRect(&rect, screenPoint) && IsWindowVisible(target);
}

} // namespace

Click ParseClick(const std::string& name)
{
    if (name == "left")
        return Click::Left;
    if (name == "right")
        return Click::Right;
    if (name == "double")
        return Click::Double;
    Fail("unknown click \"%s\" (left, right or double)", name.c_str());
}

void ClickAt(HWND target, POINT screenPoint, Click click, const Options& options)
{
    SetForegroundWindow(GetAncestor(target, GA_ROOT));
    if (!WaitUntil(options.timeoutMs, [&] { return Shows(target, screenPoint); }))
        Fail("point %ld,%ld shows window %s, not %s", screenPoint.x, screenPoint.y,
             HandleText(WindowFromPoint(screenPoint)).c_str(), HandleText(target).c_str());
    if (!SetCursorPos(screenPoint.x, screenPoint.y))
        Fail("cannot move the mouse (error %lu)", GetLastError());
    Sleep(kPressGapMs);
    switch (click) {
    case Click::Left:
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
        break;
    case Click::Double:
        for (int i = 0; i < 2; ++i) {
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            SendMouse(MOUSEEVENTF_LEFTUP);
        }
        break;
    case Click::Right:
        SendMouse(MOUSEEVENTF_RIGHTDOWN);
        SendMouse(MOUSEEVENTF_RIGHTUP);
        break;
    }
}

POINT CentreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A key by name or number, or a chord of modifiers and a key: "ctrl+shift+tab".
void PressKey(const std::string& name)
{
    static const struct {
        const char* name;
        WORD key;
    } kNamedKeys[] = {{"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"tab", VK_TAB},     {"space", VK_SPACE},
                      {"up", VK_UP},        {"down", VK_DOWN},     {"left", VK_LEFT},   {"right", VK_RIGHT},
                      {"pagedown", VK_NEXT}, {"pageup", VK_PRIOR}, {"delete", VK_DELETE}, {"apps", VK_APPS},
                      {"ctrl", VK_CONTROL}, {"shift", VK_SHIFT},   {"alt", VK_MENU}};
    std::vector<WORD> keys;
    size_t start = 0;
    for (;;) {
        const size_t plus = name.find('+', start);
        const std::string part = name.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        WORD key = 0;
        for (const auto& named : kNamedKeys) {
            if (part == named.name)
                key = named.key;
        }
        keys.push_back(key != 0 ? key : static_cast<WORD>(ParseNumber(part, "key")));
        if (plus == std::string::npos)
            break;
        start = plus + 1;
    }
    // Down in order, up in reverse order.
    std::vector<INPUT> inputs(2 * keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        INPUT& down = inputs[i];
        INPUT& up = inputs[inputs.size() - 1 - i];
        down.type = up.type = INPUT_KEYBOARD;
        down.ki.wVk = up.ki.wVk = keys[i];
        up.ki.dwFlags = KEYEVENTF_KEYUP;
    }
    if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
        Fail("key input refused (error %lu)", GetLastError());
    Sleep(kPressGapMs);
}

} // namespace uidriver
