#pragma once
// A command that cannot do what it was asked ends the driver with a message on stderr.
#include <stdexcept>
#include <string>

namespace uidriver {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws a Failure with the printf-formatted message.
[[noreturn]] void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace uidriver
