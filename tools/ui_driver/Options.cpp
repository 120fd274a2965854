#include "tools/ui_driver/Options.h"

#include <cerrno>
#include <cstdlib>

#include "tools/ui_driver/Failure.h"

namespace uidriver {

namespace {

// The value of "--name=value" when `arg` is that option.
bool OptionValue(const std::string& arg, const char* name, std::string& value)
{
    std::string prefix = std::string("--") + name + "=";
    if (arg.compare(0, prefix.size(), prefix) != 0)
        return false;
    value = arg.substr(prefix.size());
    return true;
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        if (OptionValue(arg, "timeout", value))
            line.options.timeoutMs = static_cast<DWORD>(ParseNumber(value, "timeout"));
        else if (OptionValue(arg, "pid", value))
            line.options.processId = static_cast<DWORD>(ParseNumber(value, "process id"));
        else if (OptionValue(arg, "owner", value))
            line.options.owner = value;
        else if (OptionValue(arg, "answer", value))
            line.options.answer = value;
        else if (arg == "--escaped")
            line.options.escaped = true;
        else if (arg.compare(0, 2, "--") == 0)
            Fail("unknown option %s", arg.c_str());
        else
            line.words.push_back(arg);
    }
    return line;
}

long long ParseNumber(const std::string& text, const char* what)
{
    if (text.empty())
        Fail("%s is empty", what);
    size_t digits = text[0] == '-' ? 1 : 0;
    int base = text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0 ? 16 : 10;
    errno = 0;
    char* end = nullptr;
    long long value = strtoll(text.c_str(), &end, base);
    if (errno != 0 || *end != '\0')
        Fail("%s \"%s\" is not a number", what, text.c_str());
    return value;
}

} // namespace uidriver
