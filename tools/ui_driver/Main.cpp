// Drives the windows of another program from outside, for end-to-end tests: one command
// per run, its results on stdout (one line each, tab-separated fields, GBK text), exit
// code 0 on success, 1 with a message on stderr when the command fails or times out, 2 on
// a usage error.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>

#include "tools/ui_driver/Commands.h"
#include "tools/ui_driver/Failure.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage()
{
    fputs("usage: ui_driver [--timeout=MS] [--pid=N] [--owner=WINDOW] [--answer=BUTTON] [--escaped] COMMAND ARGS\n"
          "WINDOW: a handle (0x...) or the exact caption of a visible top-level window (waited for)\n"
          "ID: a dialog control id (decimal or 0x...), or . for the window itself\n"
          "--timeout: every wait, default 5000 ms; --pid: only windows of that process;\n"
          "--owner: only message boxes owned by that window; --escaped: TEXT uses \\\\ \\t \\r \\n\n"
          "Texts in results write \\\\ \\t \\r \\n for backslash, tab and line breaks.\n"
          "Input to a control that is disabled or hidden is refused.\n",
          stderr);
    for (const uidriver::Command& command : uidriver::AllCommands())
        fprintf(stderr, "  %-13s %-32s %s\n", command.name, command.arguments, command.description);
    return kUsage;
}

} // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        uidriver::CommandLine line = uidriver::ParseCommandLine(argc, argv);
        if (line.words.empty())
            return Usage();
        for (const uidriver::Command& command : uidriver::AllCommands()) {
            if (line.words[0] != command.name)
                continue;
            std::vector<std::string> arguments(line.words.begin() + 1, line.words.end());
            if (arguments.size() < command.minArguments || arguments.size() > command.maxArguments) {
                fprintf(stderr, "ui_driver: %s takes %s\n", command.name, command.arguments);
                return kUsage;
            }
            command.run(arguments, line.options);
            fflush(stdout);
            return 0;
        }
        fprintf(stderr, "ui_driver: unknown command %s\n", line.words[0].c_str());
        return Usage();
    } catch (const uidriver::Failure& failure) {
        fflush(stdout);
        fprintf(stderr, "ui_driver: %s\n", failure.what());
        return kFailed;
    }
}
