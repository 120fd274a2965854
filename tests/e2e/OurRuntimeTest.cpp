// The program with the desk.dll it ships: the test run's desktop appears at the
// partition's output path with the screen's size and the wallpaper setting names it; the
// wallpaper-centre mode shows the centre's window and ends with it.
#include "ProgramUnderTest.h"

#include "system/SystemFacts.h"
#include "storage/DeskIni.h"

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using e2e::ProgramUnderTest;
using testing_support::PathExists;
using testing_support::ReadFileBytes;

const char kDesktopKey[] = "Control Panel\\Desktop";

// The wallpaper as the user's settings hold it (another process set it).
std::string WallpaperSetting()
{
    char value[MAX_PATH] = "";
    DWORD size = sizeof value;
    // RegGetValueA ends a REG_SZ value with a null even if the stored data lacks one, so the
    // buffer can be returned as a C string. A missing value or one longer than the buffer gives an
    // empty string.
    if (RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, "Wallpaper", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return "";
    return value;
}

void SetWallpaperSetting(const std::string& value)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    // The size of a REG_SZ value counts the terminating null, hence the added one.
    RegSetValueExA(key, "Wallpaper", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

int LittleEndian(const std::string& bytes, size_t at)
{
    // Builds the number from the highest byte down: 00 04 00 00 gives 4 after i = 1, then 4 << 8 |
    // 0 = 1024. The unsigned char cast keeps bytes above 7F from spreading their sign. The caller
    // must make sure four bytes exist at `at`.
    unsigned value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int>(value);
}

TEST(OurRuntimeTest, TestRunRendersThePartitionAndMakesItTheWallpaper)
{
    // Read before the program starts, because the run replaces the setting.
    const std::string saved = WallpaperSetting();
    ProgramUnderTest program("", e2e::Runtime::kOurs);
    const std::string output = program.Dir() + "生成的壁纸\\游戏区.bmp";
    {
        // The block ends the DeskIni object's life before the program starts and reads the file.
        storage::DeskSettings settings;
        settings.global = {"端到端网吧", "北京市", "", "微软雅黑"};
        for (const char* name : {"默认区域", "游戏区"}) {
            settings.table.partitions.push_back(storage::NewDesktopConfig(sys::QuerySystemFacts()));
            settings.table.partitions.back()->name = name;
        }
        // The last partition added is 游戏区, which is row 1 in the main window's list.
        settings.table.partitions.back()->other.outputPath = output;
        storage::DeskIni ini(program.DeskIniPath());
        ASSERT_TRUE(ini.SaveGlobalValues(settings.global) && ini.SavePartitionTable(settings.table));
    }
    program.Start();
    const std::vector<e2e::Line> window = program.Drive({"wait-window", e2e::kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    const std::string main = window[0].at(1);
    program.Drive({"select-row", main, "1006", "1"});
    program.Drive({"command", main, "32784"});
    program.AnswerBox(e2e::kBoxCaption, "yes");

    // Polls for up to about ten seconds, since the rendering goes on after the question has been
    // answered.
    for (int i = 0; i < 100 && WallpaperSetting() != output; ++i)
        Sleep(100);
    EXPECT_EQ(output, WallpaperSetting());
    ASSERT_TRUE(PathExists(output));
    const std::string bmp = ReadFileBytes(output);
    // A bitmap's file header takes 14 bytes and its info header 40; width and height lie within
    // them at offsets 18 and 22.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ("BM", bmp.substr(0, 2));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), LittleEndian(bmp, 18));
    // A bitmap stored from the top row down has a negative height, so only the size is compared.
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), std::abs(LittleEndian(bmp, 22)));
    // The end of the run says what was applied and where the wallpaper went.
    const e2e::Box said = program.AnswerBox(e2e::kBoxCaption, "ok");
    EXPECT_EQ(said.text, "已在本机应用分区“游戏区”的配置，壁纸已写入：" + output);
    EXPECT_EQ(said.owner, main);
    EXPECT_EQ(said.icon, "information");

    program.Drive({"close", main});
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(10000, exitCode));
    SetWallpaperSetting(saved);
}

TEST(OurRuntimeTest, PaperCenterModeLastsAsLongAsTheCentresWindow)
{
    ProgramUnderTest program("", e2e::Runtime::kOurs);
    program.Start("/papercenter");
    const std::vector<e2e::Line> window = program.Drive({"wait-window", "壁纸中心"}, 30000);
    ASSERT_EQ(1u, window.size());
    // WaitForExit leaves this untouched on a timeout, so the zero expected at the end can only
    // come from the process.
    DWORD exitCode = 1;
    EXPECT_FALSE(program.WaitForExit(500, exitCode)) << "the program waits for the window";
    program.Drive({"close", window[0].at(1)});
    ASSERT_TRUE(program.WaitForExit(10000, exitCode));
    EXPECT_EQ(0u, exitCode);
    // Laying out the directory deletes desk.ini, so a file found here would have been written
    // during this run.
    EXPECT_FALSE(PathExists(program.DeskIniPath())) << "the configuration program ran";
}

} // namespace
