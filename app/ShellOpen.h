#pragma once
// Opening a web address with the shell, the one way the program does it, so that tests
// can see what would be opened instead of starting a browser.
#include <functional>
#include <string>

namespace app {

// Asks the shell to "open" the address (no parameters, no working directory, shown
// normally). The shell's result is not used.
void ShellOpen(const std::string& address);

// A test installs a script that receives each address in place of the shell; an empty
// function restores the shell.
using ShellOpenScript = std::function<void(const std::string& address)>;
void SetShellOpenScript(ShellOpenScript script);

} // namespace app
