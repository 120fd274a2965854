#pragma once
// The one message for a configuration that could not be written to desk.ini, for every
// place that saves it: start-up, the main window, the configuration window.
#include <windows.h>

namespace program {

// An error box owned by `owner`: the configuration was not saved, and desk.ini must be
// one that can be written.
void ReportSaveFailure(HWND owner);

} // namespace program
