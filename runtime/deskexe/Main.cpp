// desk.exe: applies this PC's partition of desk.ini on a client of the café. No window of
// its own; what it did goes to its log, and a dry run prints it.
#include <windows.h>
#include <shellapi.h>

#include "framework/Text.h"
#include "runtime/deskexe/ClientRun.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(text::Narrow(words[i]));
        LocalFree(words);
    }
    client::ClientOptions options;
    std::string error;
    const bool understood = client::ParseClientOptions(arguments, options, error);
    // A dry run prints its report, and so does a command line that cannot be run.
    client::RunLog log(client::DefaultLogFile(), options.dryRun || !understood);
    if (!understood) {
        log.Line("desk.exe：" + error + "；用法：desk.exe [/config 路径] [/partition 分区名] [/dry-run] [/watch]");
        return client::kNothingApplied;
    }
    char exe[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return client::RunClient(options, std::string(exe, n), client::SystemSeams(), log);
}
