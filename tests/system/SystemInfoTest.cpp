#include "system/SystemInfo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/Text.h"
#include "tests/support/Scratch.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::ToolPath;

bool RunningUnderWine()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// A 32-bit program on a 64-bit system runs under WOW64.
bool SystemIs64Bit()
{
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

TEST(SystemInfoTest, Wow64MatchesTheSystemsWordSize)
{
    EXPECT_EQ(SystemIs64Bit(), sys::IsWow64());
}

// The key of a program's own settings in Wine: Version there is the Windows version
// that Wine reports to a program of that file name.
std::string AppDefaultsKey(const std::string& exeName)
{
    return "Software\\Wine\\AppDefaults\\" + exeName;
}

// Runs a copy of the system probe and returns its report, one field list per line.
std::vector<std::vector<std::string>> RunProbe(const std::string& exe, const std::string& reportPath)
{
    std::string commandLine = "\"" + exe + "\" \"" + reportPath + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "cannot start " << exe << ": " << GetLastError();
        return {};
    }
    WaitForSingleObject(process.hProcess, 30000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(0u, exitCode) << exe;
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : text::SplitText(ReadFileBytes(reportPath), '\n')) {
        if (!line.empty())
            lines.push_back(text::SplitText(line.substr(0, line.size() - 1), '\t'));
    }
    return lines;
}

TEST(SystemProbeTest, OsKindForEachReportedVersion)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "reporting another Windows version per program is a Wine setting";
    struct Case {
        std::string version; // Wine's name of the Windows version to report
        std::string result, kind;
    };
    const std::string win7 = sys::IsWow64() ? "3" : "2";
    const Case cases[] = {
        {"winxp", "1", "1"},    // 5.1
        {"win7", "1", win7},    // 6.1
        {"win2008r2", "1", win7}, // 6.1 as well: only the version counts
        {"winxp64", "0", "-1"}, // 5.2
        {"vista", "0", "-1"},   // 6.0
        {"win10", "0", "-1"},   // 10.0
        {"win98", "0", "-1"},   // not the NT platform
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        std::string exeName = "probe_" + std::to_string(GetCurrentProcessId()) + "_" + c.version + ".exe";
        ASSERT_TRUE(CopyFileA(ToolPath("system_probe.exe").c_str(), (scratch / exeName).c_str(), FALSE));
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, AppDefaultsKey(exeName).c_str(), 0, nullptr,
                                                 0, KEY_SET_VALUE, nullptr, &key, nullptr));
        RegSetValueExA(key, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.version.c_str()),
                       static_cast<DWORD>(c.version.size() + 1));
        RegCloseKey(key);

        auto report = RunProbe(scratch / exeName, scratch / (c.version + ".txt"));
        RegDeleteKeyA(HKEY_CURRENT_USER, AppDefaultsKey(exeName).c_str());
        ASSERT_GE(report.size(), 1u) << c.version;
        EXPECT_EQ((std::vector<std::string>{"QueryOsKind", c.result, c.kind}), report[0]) << c.version;
    }
}

TEST(SystemProbeTest, ProgramDirOfAProgramWithGbkNames)
{
    // 淺 ends with the byte '\\': in the directory and in the file name it is no separator.
    ScratchDir scratch;
    std::string dir = scratch / "淺目录\\";
    ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
    std::string exe = dir + "東淺.exe";
    ASSERT_TRUE(CopyFileA(ToolPath("system_probe.exe").c_str(), exe.c_str(), FALSE));

    auto report = RunProbe(exe, scratch / "report.txt");
    ASSERT_EQ(2u, report.size());
    EXPECT_EQ((std::vector<std::string>{"GetProgramDir", dir}), report[1]);
}

// Points HKEY_CURRENT_USER of this process at a scratch key, so that the user's real
// icon size is neither read nor changed.
class ShellIconSizeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, scratchKey_.c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &root_, nullptr));
        ASSERT_EQ(ERROR_SUCCESS, RegOverridePredefKey(HKEY_CURRENT_USER, root_));
    }
    void TearDown() override
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(root_);
        RegDeleteTreeA(HKEY_CURRENT_USER, scratchKey_.c_str());
    }

    void SetIconSize(const char* value)
    {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", 0,
                                                 nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
        if (value)
            RegSetValueExA(key, "Shell Icon Size", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                           static_cast<DWORD>(strlen(value) + 1));
        else
            RegDeleteValueA(key, "Shell Icon Size");
        RegCloseKey(key);
    }

    std::string scratchKey_ = "Software\\DeskTest_" + std::to_string(GetCurrentProcessId());
    HKEY root_ = nullptr;
};

TEST_F(ShellIconSizeTest, ReadsTheValueAsNumber)
{
    EXPECT_EQ(0, sys::ShellIconSize()); // no key
    SetIconSize(nullptr);
    EXPECT_EQ(0, sys::ShellIconSize()); // no value
    SetIconSize("48");
    EXPECT_EQ(48, sys::ShellIconSize());
    SetIconSize("32");
    EXPECT_EQ(32, sys::ShellIconSize());
}

} // namespace
