#pragma once
// The driver's commands, each run with its arguments (the words after its name).
#include <string>
#include <vector>

#include "tools/ui_driver/Options.h"

namespace uidriver {

struct Command {
    const char* name;
    const char* arguments;  // for the usage text
    const char* description;
    size_t minArguments;
    size_t maxArguments;    // SIZE_MAX: any number
    void (*run)(const std::vector<std::string>& arguments, const Options& options);
};

const std::vector<Command>& AllCommands();

} // namespace uidriver
