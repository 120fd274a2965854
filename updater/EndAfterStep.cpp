#include "updater/EndAfterStep.h"

#include <windows.h>

#include <string>

#include "updater/FileSwap.h"

namespace updater {

namespace {
constexpr char kVariable[] = "DESKUPDATE_END_AFTER";
// The exit code of an updater ended at a step, as a test's kill gives it.
constexpr UINT kEndedExitCode = 9;
} // namespace

void EndAfterStepNamedInEnvironment()
{
    char value[64];
    const DWORD length = GetEnvironmentVariableA(kVariable, value, sizeof value);
    if (length == 0 || length >= sizeof value)
        return;
    const std::string last(value, length);
    SetStepObserverForTesting([last](const std::string& step) {
        if (step == last)
            TerminateProcess(GetCurrentProcess(), kEndedExitCode);
    });
}

} // namespace updater
