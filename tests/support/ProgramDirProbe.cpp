/*
 * Looks at a program directory through the private-profile functions and as raw file bytes.
 */
#include "tests/support/ProgramDirProbe.h"

#include "runtime/DeskRuntime.h"
#include "tests/support/Scratch.h"

#include <windows.h>

namespace testing_support {

std::string BytesOrEmpty(const std::string& path)
{
    return PathExists(path) ? ReadFileBytes(path) : std::string();
}

std::string PlatformIniValue(const std::string& iniPath, const std::string& section, const std::string& key)
{
    std::vector<char> value(1 << 16);
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "<missing>", value.data(),
                             static_cast<DWORD>(value.size()), iniPath.c_str());
    // Building the string from data() ends it at the first null, which drops the unused rest of
    // the 65536-byte buffer.
    return value.data();
}

std::vector<std::string> PlatformSectionNames(const std::string& iniPath)
{
    std::vector<char> buffer(1 << 16);
    DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), iniPath.c_str());
    std::vector<std::string> names;
    // The names lie back to back, each closed by a null: for "A", "BC" p advances by 2, then by 3,
    // and stops at the null that closes the list.
    for (const char* p = buffer.data(); p < buffer.data() + n && *p; p += names.back().size() + 1)
        names.emplace_back(p);
    return names;
}

std::string RecordedRuntimeCalls(const std::string& programDir)
{
    // The program's test runs in this process have all ended.
    runtime::WaitForDeskRuns();
    return BytesOrEmpty(programDir + "desk_calls.log");
}

} // namespace testing_support
