#pragma once
// Test runs as the program starts them (runtime/DeskRuntime.h), waited for to their end.
#include <string>

namespace testing_support {

// Starts a test run for `partitionName` and waits until it has ended: the WPARAM of its
// end message, TRUE when desk.dll was called; FALSE also when it could not be started.
bool RunDeskToEnd(const std::string& partitionName);

} // namespace testing_support
