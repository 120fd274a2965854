#include "runtime/deskexe/Steps.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "framework/Text.h"
#include "tests/deskexe/ClientTestSupport.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ScratchDesktop.h"

namespace {

using client_test::StepFixture;
using testing_support::PathExists;
using testing_support::ScratchDesktop;
using testing_support::WriteFileBytes;

const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The Run entry of desk.exe, "(none)" when there is none.
std::string RunEntry()
{
    char value[1024];
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_CURRENT_USER, kRunKey, client::kRunValueName, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return "(none)";
    return value;
}

void SetRunEntry(const std::string& command)
{
    HKEY run;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &run,
                                             nullptr));
    RegSetValueExA(run, client::kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
    RegCloseKey(run);
}

void ClearRunEntry()
{
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kRunKey, client::kRunValueName);
}

// The Run entry as it was before the test, put back after it.
class SavedRunEntry {
public:
    SavedRunEntry() : before_(RunEntry()) {}
    ~SavedRunEntry()
    {
        if (before_ == "(none)")
            ClearRunEntry();
        else
            SetRunEntry(before_);
    }

private:
    std::string before_;
};

TEST(StartAtLogonTest, SetsReplacesAndClearsTheRunEntryAndADryRunLeavesIt)
{
    SavedRunEntry saved;
    const std::string command = "\"C:\\网吧\\澜岳桌面\\desk.exe\" /config \"\\\\服务器\\桌面\\desk.ini\"";
    struct Case {
        const char* what;
        const char* before; // nullptr: no entry
        bool on;
        bool dryRun;
        std::string after;
    };
    const Case cases[] = {
        {"on, none yet", nullptr, true, false, command},
        {"on, another command", "\"D:\\旧\\desk.exe\"", true, false, command},
        {"on, the same", command.c_str(), true, false, command},
        {"off, an entry", "\"D:\\旧\\desk.exe\"", false, false, "(none)"},
        {"off, none", nullptr, false, false, "(none)"},
        {"dry run, on", "\"D:\\旧\\desk.exe\"", true, true, "\"D:\\旧\\desk.exe\""},
        {"dry run, off", "\"D:\\旧\\desk.exe\"", false, true, "\"D:\\旧\\desk.exe\""},
    };
    for (const Case& c : cases) {
        if (c.before)
            SetRunEntry(c.before);
        else
            ClearRunEntry();
        StepFixture f;
        f.partition.other.startAtBoot = c.on;
        EXPECT_TRUE(client::ApplyStartAtLogon(f.Context(c.dryRun))) << c.what;
        EXPECT_EQ(c.after, RunEntry()) << c.what;
    }
}

// The program and arguments of a shortcut file.
struct ShortcutTarget {
    std::string program, arguments;
};

ShortcutTarget ReadShortcut(const std::string& file)
{
    ShortcutTarget target;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkA* link = nullptr;
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(text::Widen(file).c_str(), STGM_READ))) {
        char text[MAX_PATH] = "";
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        target.program = text;
        link->GetArguments(text, MAX_PATH);
        target.arguments = text;
    }
    if (persist)
        persist->Release();
    if (link)
        link->Release();
    CoUninitialize();
    return target;
}

TEST(DesktopShortcutTest, MakesItsShortcutToDeskExeAndRemovesOnlyItsOwn)
{
    ScratchDesktop desktop;
    const std::string file = desktop / "网吧桌面.lnk";
    StepFixture f;
    f.partition.other.shortcutName = "网吧桌面";

    f.partition.other.desktopShortcut = true;
    ASSERT_TRUE(client::ApplyDesktopShortcut(f.Context(true)));
    EXPECT_FALSE(PathExists(file)) << "a dry run makes nothing";
    ASSERT_TRUE(client::ApplyDesktopShortcut(f.Context(false)));
    const ShortcutTarget target = ReadShortcut(file);
    EXPECT_EQ(f.deskExePath, target.program);
    EXPECT_EQ(f.startArguments, target.arguments);

    f.partition.other.desktopShortcut = false;
    ASSERT_TRUE(client::ApplyDesktopShortcut(f.Context(true)));
    EXPECT_TRUE(PathExists(file)) << "a dry run removes nothing";
    ASSERT_TRUE(client::ApplyDesktopShortcut(f.Context(false)));
    EXPECT_FALSE(PathExists(file));

    // A file of that name that is not a shortcut to desk.exe is the user's.
    WriteFileBytes(file, "not ours");
    ASSERT_TRUE(client::ApplyDesktopShortcut(f.Context(false)));
    EXPECT_TRUE(PathExists(file));
}

TEST(DesktopShortcutTest, ANameThatIsNoFileNameIsRefused)
{
    ScratchDesktop desktop;
    for (const char* name : {"..\\外面", "a/b", "", "CON"}) {
        StepFixture f;
        f.partition.other.desktopShortcut = true;
        f.partition.other.shortcutName = name;
        EXPECT_FALSE(client::ApplyDesktopShortcut(f.Context(false))) << name;
    }
    EXPECT_TRUE(testing_support::ListTree(desktop.path()).empty());
}

TEST(TransparentLabelsTest, TheShellsLabelsLoseTheirBackgroundOnBothChains)
{
    for (auto bits : {testing_support::FakeShell::Bits::k32, testing_support::FakeShell::Bits::k64}) {
        testing_support::FakeShell shell(bits, {{"回收站", 10, 10}});
        ASSERT_NE(CLR_NONE, shell.LabelBackground());
        StepFixture f;
        f.seams.onWow64 = bits == testing_support::FakeShell::Bits::k64;
        f.partition.other.transparentLabels = true;
        ASSERT_TRUE(client::ApplyTransparentLabels(f.Context(true)));
        EXPECT_NE(CLR_NONE, shell.LabelBackground()) << "a dry run changes nothing";
        ASSERT_TRUE(client::ApplyTransparentLabels(f.Context(false)));
        EXPECT_EQ(CLR_NONE, shell.LabelBackground());
    }
    StepFixture f;
    f.partition.other.transparentLabels = true;
    EXPECT_FALSE(client::ApplyTransparentLabels(f.Context(false))) << "no shell";
}

TEST(ResolutionTest, SwitchesOnlyToAListedModeThatIsNotTheCurrentOne)
{
    struct Case {
        const char* what;
        bool on;
        const char* stored;
        bool dryRun;
        bool done;
        std::vector<std::string> switched;
    };
    const Case cases[] = {
        {"off", false, "800-600-32-60", false, true, {}},
        {"listed", true, "800-600-32-60", false, true, {"800-600-32-60"}},
        {"listed, dry run", true, "800-600-32-60", true, true, {}},
        {"the current mode", true, "1024-768-32-60", false, true, {}},
        {"not listed", true, "1024-768-32-75", false, false, {}},
        {"not a mode", true, "1024*768", false, false, {}},
    };
    for (const Case& c : cases) {
        StepFixture f;
        f.partition.other.setResolution = c.on;
        f.partition.other.resolution = c.stored;
        EXPECT_EQ(c.done, client::ApplyResolution(f.Context(c.dryRun))) << c.what;
        EXPECT_EQ(c.switched, f.switched) << c.what;
    }
    StepFixture f;
    f.partition.other.setResolution = true;
    f.partition.other.resolution = "800-600-32-60";
    f.seams.switchDisplayMode = [](const std::string&) { return false; };
    EXPECT_FALSE(client::ApplyResolution(f.Context(false))) << "refused by the system";
}

TEST(ApplyPartitionTest, EachStepRunsWhateverTheOthersDo)
{
    SavedRunEntry saved;
    ClearRunEntry();
    ScratchDesktop desktop;
    StepFixture f;
    // The resolution, the sync directory and the layout fail; the wallpaper, the Run entry
    // and the shortcut are made all the same.
    f.partition.other.setResolution = true;
    f.partition.other.resolution = "640-480-8-60";
    f.partition.icons.syncEnabled = true;
    f.partition.icons.syncDirectory = "不存在";
    f.partition.icons.arrangeEnabled = true;
    f.partition.icons.layoutGuid = "000000000000";
    f.partition.other.startAtBoot = true;
    f.partition.other.desktopShortcut = true;
    f.startArguments = "";

    EXPECT_EQ(3, client::ApplyPartition(f.Context(false)));
    EXPECT_EQ("\"" + f.deskExePath + "\"", RunEntry());
    EXPECT_TRUE(PathExists(desktop / "澜岳桌面.lnk"));
    EXPECT_TRUE(PathExists(f.partition.other.outputPath));

    const std::vector<std::string> lines = f.LogLines();
    const char* const starts[] = {"分辨率：", "壁纸：", "同步桌面：", "开机启动：", "桌面快捷：", "标签透明：", "图标排列："};
    ASSERT_EQ(std::size(starts), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(0u, lines[i].rfind(starts[i], 0)) << lines[i];
    EXPECT_NE(std::string::npos, lines[2].find("不存在"));
}

} // namespace
