#include "runtime/deskexe/Steps.h"

#include <windows.h>

namespace client {

const char* const kRunValueName = "澜岳桌面";

namespace {

const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The Run entry's command, "" when there is none.
std::string CurrentEntry(HKEY run)
{
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(run, kRunValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return "";
    std::string value(size, '\0');
    if (RegQueryValueExA(run, kRunValueName, nullptr, &type, reinterpret_cast<BYTE*>(&value[0]), &size) !=
        ERROR_SUCCESS)
        return "";
    value.resize(size);
    while (!value.empty() && value.back() == '\0')
        value.pop_back();
    return value;
}

} // namespace

bool ApplyStartAtLogon(const StepContext& c)
{
    const bool wanted = c.partition.other.startAtBoot;
    std::string command = "\"" + c.deskExePath + "\"";
    if (!c.startArguments.empty())
        command += " " + c.startArguments;

    HKEY run;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &run,
                        nullptr) != ERROR_SUCCESS) {
        c.log.Line("开机启动：无法打开启动项");
        return false;
    }
    const std::string current = CurrentEntry(run);
    bool done = true;
    if (wanted && current == command) {
        c.log.Line("开机启动：启动项已是 " + command);
    } else if (wanted) {
        if (c.dryRun) {
            c.log.Line("开机启动：将设启动项 " + command);
        } else {
            done = RegSetValueExA(run, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                                  static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
            c.log.Line(done ? "开机启动：已设启动项 " + command : std::string("开机启动：无法设启动项"));
        }
    } else if (RegQueryValueExA(run, kRunValueName, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        c.log.Line("开机启动：未开启");
    } else if (c.dryRun) {
        c.log.Line("开机启动：将删除启动项");
    } else {
        done = RegDeleteValueA(run, kRunValueName) == ERROR_SUCCESS;
        c.log.Line(done ? "开机启动：已删除启动项" : "开机启动：无法删除启动项");
    }
    RegCloseKey(run);
    return done;
}

} // namespace client
