// Our desk.dll, loaded and called as the program does: RunDesk renders the partition at the
// screen's size into its output path and makes it the wallpaper; StartPaperCenter opens
// the wallpaper centre. The wallpaper setting the tests change is put back afterwards.
#include "runtime/DeskRuntime.h"
#include "runtime/TestRunOutcome.h"

#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include "framework/MessageBox.h"
#include "tests/support/DeskRuns.h"
#include "tests/support/Scratch.h"

namespace {

using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::TestProgramDir;
using testing_support::WriteFileBytes;

std::string Wallpaper()
{
    char path[MAX_PATH] = "";
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, sizeof path, path, 0);
    return path;
}

// What a BMP file holds: its size and, for a 24-bit one, the colour (0xRRGGBB) of a pixel.
struct Bmp {
    int width = 0, height = 0, bits = 0;
    std::string bytes;

    explicit Bmp(const std::string& path) : bytes(ReadFileBytes(path))
    {
        if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
            return;
        width = Int(18);
        height = Int(22);
        bits = static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
    }
    int Int(size_t at) const
    {
        unsigned value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<int>(value);
    }
    unsigned Colour(int x, int y) const
    {
        const int rows = height < 0 ? -height : height, stride = (width * 3 + 3) & ~3;
        const size_t at = Int(10) + static_cast<size_t>(height < 0 ? y : rows - 1 - y) * stride + x * 3;
        return static_cast<unsigned char>(bytes[at + 2]) << 16 | static_cast<unsigned char>(bytes[at + 1]) << 8 |
               static_cast<unsigned char>(bytes[at]);
    }
};

int ThreadsOfThisProcess()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

// A solid-colour 24-bit BMP picture.
void WriteBmp(const std::string& path, int width, int height, unsigned rgb)
{
    const int stride = (width * 3 + 3) & ~3;
    std::string bytes(54 + static_cast<size_t>(stride) * height, '\0');
    auto put = [&](size_t at, unsigned value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<unsigned>(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            put(54 + static_cast<size_t>(y) * stride + x * 3, rgb, 3);
    WriteFileBytes(path, bytes);
}

// Our desk.dll in a scratch program directory, found through the DLL directory; the
// user's temporary directory points into the scratch directory as well.
class DeskDllTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedWallpaper_ = Wallpaper();
        ASSERT_EQ(nullptr, GetModuleHandleA("desk.dll"));
        ASSERT_TRUE(CopyFileA((TestProgramDir() + "..\\desk.dll").c_str(), (dir_ / "desk.dll").c_str(), FALSE));
        ASSERT_TRUE(SetDllDirectoryA(dir_.path().c_str()));
        ASSERT_TRUE(CreateDirectoryA((dir_ / "temp").c_str(), nullptr));
        for (const char* name : {"TMP", "TEMP"}) {
            char value[MAX_PATH] = "";
            GetEnvironmentVariableA(name, value, MAX_PATH);
            savedTemp_.push_back(value);
            SetEnvironmentVariableA(name, (dir_ / "temp").c_str());
        }
        fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& request) {
            boxes_.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        fw::SetMessageBoxScript(nullptr);
        SetDllDirectoryA(nullptr);
        SetEnvironmentVariableA("TMP", savedTemp_.at(0).c_str());
        SetEnvironmentVariableA("TEMP", savedTemp_.at(1).c_str());
        SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(savedWallpaper_.c_str()), SPIF_UPDATEINIFILE);
    }

    // desk.ini with the partition 测试区, whose picture goes to `outputPath`.
    void WriteDeskIni(const std::string& outputPath)
    {
        WriteFileBytes(dir_ / "desk.ini", "[全局配置]\r\n网吧名称=测试网吧\r\n[分区配置]\r\n智能分区=-开|<0.0.0.0-0.0.0.0>测试区\r\n"
                                          "[其它功能_测试区]\r\n生成路径=" + outputPath + "\r\n");
    }

    ScratchDir dir_;
    std::string savedWallpaper_;
    std::vector<std::string> savedTemp_;
    std::vector<std::string> boxes_;
};

TEST_F(DeskDllTest, RunDeskRendersTheScreenIntoTheOutputPathAndSetsTheWallpaper)
{
    const std::string output = dir_ / "生成\\新目录\\desk.bmp";
    WriteDeskIni(output);
    const int threads = ThreadsOfThisProcess();
    EXPECT_TRUE(testing_support::RunDeskToEnd("测试区"));

    ASSERT_TRUE(PathExists(output)) << "the missing directories are created";
    const Bmp bmp(output);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), bmp.width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), bmp.height < 0 ? -bmp.height : bmp.height);
    EXPECT_EQ(24, bmp.bits);
    EXPECT_EQ(output, Wallpaper());
    // Nothing of the library outlives the call.
    EXPECT_EQ(nullptr, GetModuleHandleA("desk.dll"));
    EXPECT_EQ(threads, ThreadsOfThisProcess());
    EXPECT_TRUE(boxes_.empty());
}

// After a run the operator learns the partition and the wallpaper's file; a run that wrote
// none says so.
TEST_F(DeskDllTest, TheTestRunsOutcomeNamesThePartitionAndTheWallpapersFile)
{
    const std::string output = dir_ / "desk.bmp";
    WriteDeskIni(output);
    const runtime::WallpaperMark before = runtime::MarkWallpaper();
    EXPECT_TRUE(testing_support::RunDeskToEnd("测试区"));
    EXPECT_EQ("已在本机应用分区“测试区”的配置，壁纸已写入：" + output, runtime::TestRunOutcome("测试区", before));

    const runtime::WallpaperMark again = runtime::MarkWallpaper();
    EXPECT_TRUE(testing_support::RunDeskToEnd("没有的区"));
    EXPECT_EQ("已在本机应用分区“没有的区”的配置，但没有写入壁纸。", runtime::TestRunOutcome("没有的区", again));
}

TEST_F(DeskDllTest, AnOutputPathThatCannotBeWrittenFallsBackToTheTemporaryDirectory)
{
    WriteFileBytes(dir_ / "a file", "not a directory");
    for (const std::string& output : {dir_ / "a file\\desk.bmp", dir_ / "desk.jpg", std::string()}) {
        WriteDeskIni(output);
        DeleteFileA((dir_ / "temp\\desk.bmp").c_str());
        EXPECT_TRUE(testing_support::RunDeskToEnd("测试区"));
        EXPECT_TRUE(PathExists(dir_ / "temp\\desk.bmp")) << output;
        EXPECT_EQ(dir_ / "temp\\desk.bmp", Wallpaper()) << output;
    }
    EXPECT_FALSE(PathExists(dir_ / "desk.jpg"));
}

TEST_F(DeskDllTest, UnknownPartitionOrDamagedFileChangesNothing)
{
    WriteDeskIni(dir_ / "desk.bmp");
    const std::string before = Wallpaper();
    EXPECT_TRUE(testing_support::RunDeskToEnd("没有的区"));
    WriteFileBytes(dir_ / "desk.ini", std::string("\xff\xfe[\x01\x00]\r\n=", 10));
    EXPECT_TRUE(testing_support::RunDeskToEnd("测试区"));
    EXPECT_FALSE(PathExists(dir_ / "desk.bmp"));
    EXPECT_FALSE(PathExists(dir_ / "temp\\desk.bmp"));
    EXPECT_EQ(before, Wallpaper());
}

TEST_F(DeskDllTest, PaperCenterShowsTheWallpapersAndSetsTheChosenOne)
{
    ASSERT_TRUE(CreateDirectoryA((dir_ / "壁纸").c_str(), nullptr));
    WriteBmp(dir_ / "壁纸\\红.bmp", 40, 30, 0xFF0000);
    WriteBmp(dir_ / "壁纸\\蓝.bmp", 40, 30, 0x0000FF);
    WriteFileBytes(dir_ / "壁纸\\坏.jpg", "not a picture");
    WriteFileBytes(dir_ / "壁纸\\说明.txt", "not a picture either");

    ASSERT_TRUE(runtime::StartPaperCenter());
    HMODULE library = GetModuleHandleA("desk.dll");
    ASSERT_NE(nullptr, library) << "the library stays loaded";
    HWND window = FindWindowA("DeskPaperCenter", "壁纸中心");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(window, nullptr));
    HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(2, ListView_GetItemCount(list)) << "only the pictures it can read";
    char name[64];
    ListView_GetItemText(list, 1, 0, name, sizeof name);
    EXPECT_STREQ("蓝.bmp", name);

    // Enter on the second picture, as the keyboard chooses one.
    ListView_SetItemState(list, 1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    SendMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
    const std::string applied = dir_ / "temp\\deskpaper.bmp";
    EXPECT_EQ(applied, Wallpaper());
    ASSERT_TRUE(PathExists(applied));
    const Bmp bmp(applied);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), bmp.width);
    EXPECT_EQ(0x0000FFu, bmp.Colour(bmp.width / 2, 5));
    char caption[128];
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ("壁纸中心 - 已设为壁纸：蓝.bmp", caption);

    // Closing the window ends the host's message loop.
    DestroyWindow(window);
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    FreeLibrary(library);
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
