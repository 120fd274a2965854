// desk-render as an operator runs it: a picture of the asked size, and a clear error with a
// non-zero exit for every file or argument it cannot use; damaged files never crash it.
#include "RenderFixture.h"

#include "framework/Text.h"
#include "runtime/render/Desktop.h"
#include "storage/DeskIni.h"

#include <windows.h>

namespace {

using testing_support::ReadFileBytes;
using testing_support::TestProgramDir;
using testing_support::WriteFileBytes;

// What one run of the command left behind. When the command could not be started the exit code
// stays 0, but a test failure has been recorded.
struct Outcome {
    DWORD exitCode = 0;
    std::string output; // stdout and stderr
};

// Runs desk-render in the scratch directory with its output going to a log file, waits for its end
// and returns the exit code and the log's text.
Outcome RunCommand(const testing_support::ScratchDir& dir, const std::vector<std::string>& arguments)
{
    const std::string program = TestProgramDir() + "..\\desk-render.exe";
    std::string commandLine = "\"" + program + "\"";
    // The quotes keep an argument with spaces, such as "no such dir\out.png", in one piece.
    // Arguments must not contain quotes or end in a backslash, which would need escaping.
    for (const std::string& argument : arguments)
        commandLine += " \"" + argument + "\"";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    static int runs = 0;
    // A test may run the command several times, so the counter gives each run a log of its own.
    const std::string log = dir / ("command" + std::to_string(++runs) + ".log");
    HANDLE out = CreateFileA(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out;
    startup.hStdError = out;
    PROCESS_INFORMATION process = {};
    Outcome run;
    // Only the log is handed down: a process that outlives the command (the desktop
    // process the first window-using program starts) would hold ctest's pipes otherwise.
    std::vector<HANDLE> own;
    for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        HANDLE handle = GetStdHandle(which);
        DWORD flags = 0;
        // A standard handle can be missing or invalid. When two of them are the same handle, the
        // flag is already cleared the second time, so it is noted once.
        if (handle && handle != INVALID_HANDLE_VALUE && GetHandleInformation(handle, &flags) &&
            (flags & HANDLE_FLAG_INHERIT)) {
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
            own.push_back(handle);
        }
    }
    // Inheritance has to be on for the log handle to reach the command. The scratch directory is
    // its current directory, which is what makes relative names such as "desk.ini" work.
    const BOOL started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, dir.path().c_str(), &startup, &process);
    // Restored before the result is looked at, so that a failed start leaves this process's
    // handles as they were too.
    for (HANDLE handle : own)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    if (!started) {
        CloseHandle(out);
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    // After a timeout the exit code reads STILL_ACTIVE, 259, so the caller's own check of the code
    // fails as well.
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0)
        ADD_FAILURE() << "desk-render did not end";
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(out);
    run.output = ReadFileBytes(log);
    return run;
}

// The size of a picture file, as GDI+ reads it; 0 by 0 when it cannot.
std::pair<UINT, UINT> PictureSize(const std::string& path)
{
    // GDI+ keeps the file open as long as the Bitmap lives; being local, it lets go of the file on
    // return.
    Gdiplus::Bitmap picture(text::Widen(path).c_str());
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return {0, 0};
    return {picture.GetWidth(), picture.GetHeight()};
}

class CommandTest : public render_test::RenderFixture {
protected:
    // desk.ini with the fixture's partition and a second one.
    void WriteDeskIni()
    {
        storage::DeskSettings settings;
        settings.global = scene_.global;
        settings.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(scene_.partition));
        // A copy that differs in name alone, so that a test can ask for a partition that is not
        // the first.
        auto second = std::make_unique<storage::DesktopConfig>(scene_.partition);
        second->name = "第二区";
        settings.table.partitions.push_back(std::move(second));
        storage::DeskIni ini(dir_ / "desk.ini");
        ASSERT_TRUE(ini.SaveGlobalValues(settings.global) && ini.SavePartitionTable(settings.table));
    }
};

TEST_F(CommandTest, WritesThePictureOfTheAskedSize)
{
    scene_.partition.slogan.visible = true;
    WriteDeskIni();
    Outcome run = RunCommand(dir_, {dir_ / "desk.ini", "第二区", dir_ / "out.png", "320x200", "--date=2024-02-10"});
    EXPECT_EQ(0u, run.exitCode) << run.output;
    EXPECT_EQ((std::pair<UINT, UINT>{320, 200}), PictureSize(dir_ / "out.png"));

    // Relative names and no size this time: the picture is then 1920 by 1080. The extension in
    // capitals has to be accepted too.
    run = RunCommand(dir_, {"desk.ini", "测试区", "out.BMP"});
    EXPECT_EQ(0u, run.exitCode) << run.output;
    EXPECT_EQ((std::pair<UINT, UINT>{1920, 1080}), PictureSize(dir_ / "out.BMP"));
    // Bitmap files begin with "BM", which shows that the extension chose the format and not just
    // the name.
    EXPECT_EQ("BM", ReadFileBytes(dir_ / "out.BMP").substr(0, 2));
}

TEST_F(CommandTest, RefusesWhatItCannotUse)
{
    WriteDeskIni();
    const char damaged[] = "\x00\xff[\x01\n=\r\n[分区配置\n智能分区=\xfe";
    // The text begins with a zero byte, so its length is passed along; built from the pointer
    // alone the string would be empty. The subtraction leaves out the literal's own terminator.
    WriteFileBytes(dir_ / "damaged.ini", std::string(damaged, sizeof damaged - 1));
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each case has one thing wrong with it and names a part of the message expected for it. A
    // width of 0 is refused as an argument, and a damaged file that can be read fails later, when
    // the partition is looked up.
    const Case cases[] = {
        {{"missing.ini", "测试区", "out.png"}, "no such file"},
        {{"desk.ini", "没有的区", "out.png"}, "no partition"},
        {{"damaged.ini", "测试区", "out.png"}, "no partition"},
        {{"desk.ini", "测试区", "out.jpg"}, "must be a .png or .bmp"},
        {{"desk.ini", "测试区", "out.png", "320by200"}, "unknown argument"},
        {{"desk.ini", "测试区", "out.png", "0x200"}, "unknown argument"},
        {{"desk.ini", "测试区", "out.png", "--date=2024-02-30"}, "not a date"},
        {{"desk.ini", "测试区", "no such dir\\out.png"}, "cannot write"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunCommand(dir_, c.arguments);
        EXPECT_EQ(1u, run.exitCode) << c.message;
        EXPECT_NE(std::string::npos, run.output.find(c.message)) << c.message << " / " << c.arguments[0] << " / " << run.output;
    }
    // Checked after all the cases, so it shows that no refused run left a picture under this name.
    EXPECT_FALSE(testing_support::PathExists(dir_ / "out.png"));
    // Wrong usage ends with 2, apart from the 1 for a file or value that cannot be used.
    EXPECT_EQ(2u, RunCommand(dir_, {"desk.ini"}).exitCode) << "too few arguments";
}

// Values no page writes: unreadable positions and colours, absurd sizes and offsets,
// broken lists. The partition still renders, with the wallpaper where nothing covers it.
TEST_F(CommandTest, DamagedValuesStillRender)
{
    WriteDeskIni();
    // Each section breaks its values in its own way: coordinates at both ends of the int range,
    // where -2147483648 cannot even be negated, colours with missing or wrong digits, sizes that
    // are zero, negative or huge, and lists with empty or surplus fields. The partition list and
    // the section names stay readable, so that the renderer reaches these values.
    const std::string damaged =
        "[全局配置]\r\n默认字体=没有这种字体\r\n"
        "[分区配置]\r\n智能分区=开|<1-2>坏区\r\n"
        "[壁纸配置_坏区]\r\n随机壁纸=-开\r\n固定壁纸=wall.png\r\n"
        "[Desk_坏区]\r\n风格宽度=99999999\r\n阴影颜色=#GG\r\n阴影透明=-300\r\n文字特效=描边\r\n"
        "[名称配置_坏区]\r\n显示坐标=-2147483648|2147483647\r\n网吧名称=开|#12|99999|影|B\r\n"
        "显示机号=开|$ID1$ID3$$$|#FFFFFF|-5|影|B\r\n机号偏移=-2147483648\r\n"
        "[天气配置_坏区]\r\n显示天气=开\r\n显示坐标=Z|X\r\n样式=#FFFFFF|0|影\r\n天气模板=没有\r\n"
        "[公告配置_坏区]\r\n显示公告=开\r\n显示坐标=-99999999|-99999999\r\n对齐方式=7\r\n"
        "[公共标语_坏区]\r\n显示标语=开\r\n显示坐标=X|Z\r\n标语内容=|#00FF00|100000|影|斜\r\n"
        "[节日贴图_坏区]\r\n是否开启=开\r\n节日图片=自动\r\n开始时间=2030年12月12日\r\n结束时间=2011年\r\n"
        "[壁纸插图_坏区]\r\n是否开启=开\r\n插图内容=||_|__|随机_X_Z|a_b_c_d|.._-1_-1\r\n"
        "[天气模板个数]\r\nguid=G\r\n[天气模板_G]\r\n名称=坏\r\n行数=3\r\n第0行=第九十九行=$nuli|#ZZZZZZ|0|B\r\n"
        "第1行==|||\r\n第2行=第一行=$city|#FFFFFF|65535\r\n";
    WriteFileBytes(dir_ / "desk.ini", damaged);
    const Outcome run = RunCommand(dir_, {"desk.ini", "坏区", "out.png", "400x300", "--date=2024-02-10"});
    EXPECT_EQ(0u, run.exitCode) << run.output;
    Gdiplus::Bitmap picture(text::Widen(dir_ / "out.png").c_str());
    ASSERT_EQ(Gdiplus::Ok, picture.GetLastStatus());
    EXPECT_EQ(400u, picture.GetWidth());
    Gdiplus::Color corner;
    // The bottom left pixel of a picture 300 high, a place that none of the damaged parts may
    // cover.
    picture.GetPixel(0, 299, &corner);
    EXPECT_TRUE(render_test::Near(render_test::kWallpaperColour, corner.GetValue())) << std::hex << corner.GetValue();
}

} // namespace
