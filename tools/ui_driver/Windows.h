#pragma once
// Finding windows and controls of another process and talking to them.
//
// A WINDOW argument is a handle (0x followed by hex digits, as the driver prints them) or
// the exact caption of a visible top-level window, waited for up to the timeout. An ID
// argument is a dialog control id, or "." for the window itself.
#include <windows.h>

#include <functional>
#include <string>

#include "tools/ui_driver/Options.h"

namespace uidriver {

// Polls `done` every few milliseconds; true as soon as it holds, false after `timeoutMs`.
bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& done);

// A visible top-level window with exactly this caption (of process `processId` unless 0).
HWND FindTopLevel(const std::string& caption, DWORD processId);

// Whether a WINDOW argument is a handle, and the handle it gives.
bool IsHandleText(const std::string& target);
HWND ParseHandle(const std::string& target);

HWND ResolveWindow(const std::string& target, const Options& options);
HWND ResolveControl(HWND window, const std::string& id);

// What a person could not do is refused: input to a control that is disabled or not shown.
void RequireUsable(HWND control);

// A sent message that fails (the target hung past the timeout or went away) fails the
// command; a sent message waits for the target, so clicks that may open a message box are
// posted instead.
LRESULT SendOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const Options& options);
void PostOrFail(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The text of a window of any process (WM_GETTEXT, which the system carries across).
std::string ReadText(HWND window, const Options& options);

std::string ClassOf(HWND window);
DWORD ProcessOf(HWND window);

} // namespace uidriver
