#pragma once
// What a program directory holds after the code under test ran: desk.ini as the platform's
// own private-profile functions read it, and the calls the recording desk.dll saw.
#include <string>
#include <vector>

namespace testing_support {

// The file's bytes, or "" when it does not exist.
std::string BytesOrEmpty(const std::string& path);
// GetPrivateProfileStringA with a buffer large enough for any value; "<missing>" when absent.
std::string PlatformIniValue(const std::string& iniPath, const std::string& section, const std::string& key);
// GetPrivateProfileSectionNamesA, in file order.
std::vector<std::string> PlatformSectionNames(const std::string& iniPath);
// Everything the recording desk.dll in `programDir` was called with, once the test runs
// this process started have ended.
std::string RecordedRuntimeCalls(const std::string& programDir);

} // namespace testing_support
