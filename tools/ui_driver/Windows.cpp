#include "tools/ui_driver/Windows.h"

#include <vector>

#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/Output.h"

namespace uidriver {

namespace {

constexpr DWORD kPollMs = 20;

struct CaptionSearch {
    const std::string* caption;
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchCaption(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<CaptionSearch*>(context);
    if (!IsWindowVisible(window))
        return TRUE;
    if (search->processId != 0 && ProcessOf(window) != search->processId)
        return TRUE;
    char caption[1024];
    int length = GetWindowTextA(window, caption, sizeof caption);
    if (search->caption->compare(0, std::string::npos, caption, length) != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

bool IsHandleText(const std::string& target)
{
    if (target.size() < 3 || target.compare(0, 2, "0x") != 0)
        return false;
    return target.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
}

HWND ParseHandle(const std::string& target)
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(ParseNumber(target, "window handle")));
}

bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& done)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (done())
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(kPollMs);
    }
}

HWND FindTopLevel(const std::string& caption, DWORD processId)
{
    CaptionSearch search{&caption, processId, nullptr};
    EnumWindows(MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ResolveWindow(const std::string& target, const Options& options)
{
    if (IsHandleText(target)) {
        HWND window = ParseHandle(target);
        if (!IsWindow(window))
            Fail("no window %s", target.c_str());
        return window;
    }
    HWND window = nullptr;
    if (!WaitUntil(options.timeoutMs, [&] { return (window = FindTopLevel(target, options.processId)) != nullptr; }))
        Fail("no visible window \"%s\" after %lu ms", target.c_str(), options.timeoutMs);
    return window;
}

HWND ResolveControl(HWND window, const std::string& id)
{
    if (id == ".")
        return window;
    int number = static_cast<int>(ParseNumber(id, "control id"));
    HWND control = GetDlgItem(window, number);
    if (!control)
        Fail("window %s has no control %d", HandleText(window).c_str(), number);
    return control;
}

void RequireUsable(HWND control)
{
    if (!IsWindowVisible(control))
        Fail("control %d is not shown", GetDlgCtrlID(control));
    if (!IsWindowEnabled(control))
        Fail("control %d is disabled", GetDlgCtrlID(control));
}

LRESULT SendOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const Options& options)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, options.timeoutMs, &result))
        Fail("message 0x%X to window %s got no answer (error %lu)", message, HandleText(window).c_str(),
             GetLastError());
    return static_cast<LRESULT>(result);
}

void PostOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!PostMessageA(window, message, wParam, lParam))
        Fail("cannot post message 0x%X to window %s (error %lu)", message, HandleText(window).c_str(),
             GetLastError());
}

std::string ReadText(HWND window, const Options& options)
{
    LRESULT length = SendOrFail(window, WM_GETTEXTLENGTH, 0, 0, options);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    LRESULT copied = SendOrFail(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), options);
    return std::string(buffer.data(), static_cast<size_t>(copied));
}

std::string ClassOf(HWND window)
{
    char name[256];
    int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

DWORD ProcessOf(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

} // namespace uidriver
