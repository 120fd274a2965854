#include "tools/ui_driver/MessageBoxes.h"

#include <vector>

#include "framework/Text.h"
#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/IconMatch.h"
#include "tools/ui_driver/Output.h"
#include "tools/ui_driver/Windows.h"

namespace uidriver {

namespace {

constexpr int kBoxTextId = 0xFFFF;

const struct {
    int id;
    const char* name;
} kButtons[] = {{IDOK, "ok"},         {IDCANCEL, "cancel"},     {IDABORT, "abort"},
                {IDRETRY, "retry"},   {IDIGNORE, "ignore"},     {IDYES, "yes"},
                {IDNO, "no"},         {IDTRYAGAIN, "tryagain"}, {IDCONTINUE, "continue"}, {IDHELP, "help"}};

std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

const char* ButtonName(int id)
{
    for (const auto& button : kButtons) {
        if (button.id == id)
            return button.name;
    }
    return nullptr;
}

// Labels of ordinary dialogs carry the id 0xFFFF too; a message box is made of nothing but
// texts, its icon and the standard buttons.
bool IsMessageBox(HWND window)
{
    if (!IsWindowVisible(window) || ClassOf(window) != "#32770" || !GetDlgItem(window, kBoxTextId))
        return false;
    bool hasButton = false;
    for (HWND child : Children(window)) {
        std::string kind = ClassOf(child);
        if (text::EqualsIgnoreCase(kind, "Button")) {
            int id = GetDlgCtrlID(child);
            if (!ButtonName(id))
                return false;
            hasButton = true;
        } else if (!text::EqualsIgnoreCase(kind, "Static")) {
            return false;
        }
    }
    return hasButton;
}

struct BoxSearch {
    const std::string* caption;
    HWND owner;
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<BoxSearch*>(context);
    if (!IsMessageBox(window))
        return TRUE;
    if (search->processId != 0 && ProcessOf(window) != search->processId)
        return TRUE;
    if (search->owner && GetWindow(window, GW_OWNER) != search->owner)
        return TRUE;
    if (*search->caption != "*") {
        char caption[1024];
        int length = GetWindowTextA(window, caption, sizeof caption);
        if (search->caption->compare(0, std::string::npos, caption, length) != 0)
            return TRUE;
    }
    search->found = window;
    return FALSE;
}

int ButtonId(const std::string& name)
{
    for (const auto& button : kButtons) {
        if (name == button.name)
            return button.id;
    }
    return static_cast<int>(ParseNumber(name, "button"));
}

} // namespace

HWND FindBox(const std::string& caption, HWND owner, const Options& options)
{
    BoxSearch search{&caption, owner, options.processId, nullptr};
    EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BoxInfo DescribeBox(HWND box, const Options& options)
{
    BoxInfo info;
    info.box = box;
    info.owner = GetWindow(box, GW_OWNER);
    info.text = ReadText(GetDlgItem(box, kBoxTextId), options);
    HWND iconControl = nullptr;
    std::vector<std::string> buttons;
    for (HWND child : Children(box)) {
        if (!IsWindowVisible(child))
            continue;
        std::string kind = ClassOf(child);
        if (text::EqualsIgnoreCase(kind, "Button")) {
            int id = GetDlgCtrlID(child);
            const char* name = ButtonName(id);
            buttons.push_back(name ? name : text::Format("%d", id));
        } else if (text::EqualsIgnoreCase(kind, "Static") &&
                   (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            iconControl = child;
        }
    }
    info.buttons = text::JoinText(buttons, ',');
    info.icon = IdentifyIcon(iconControl, options);
    return info;
}

void AnswerBox(HWND box, const std::string& button, const Options& options)
{
    int id = ButtonId(button);
    HWND control = GetDlgItem(box, id);
    if (!control || !IsWindowVisible(control))
        Fail("message box %s shows no button %s", HandleText(box).c_str(), button.c_str());
    RequireUsable(control);
    PostOrFail(control, BM_CLICK, 0, 0);
    if (!WaitUntil(options.timeoutMs, [&] { return !IsWindow(box) || !IsWindowVisible(box); }))
        Fail("message box %s still open %lu ms after pressing %s", HandleText(box).c_str(), options.timeoutMs,
             button.c_str());
}

} // namespace uidriver
