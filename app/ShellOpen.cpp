#include "app/ShellOpen.h"

#include <windows.h>
#include <shellapi.h>

#include "system/SystemLibrary.h"

namespace app {

namespace {
ShellOpenScript& Script()
{
    static ShellOpenScript script;
    return script;
}
} // namespace

void ShellOpen(const std::string& address)
{
    if (Script()) {
        Script()(address);
        return;
    }
    static const auto execute = sys::SystemFunction<decltype(ShellExecuteA)>("shell32.dll", "ShellExecuteA");
    if (execute)
        execute(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void SetShellOpenScript(ShellOpenScript script)
{
    Script() = std::move(script);
}

} // namespace app
