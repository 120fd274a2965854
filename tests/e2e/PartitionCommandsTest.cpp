// An operator's partition commands in the real program: add from a reference
// configuration, rename, a refused duplicate, delete, and the test run; desk.ini is
// checked after each.
#include "ProgramUnderTest.h"

#include "system/SystemFacts.h"
#include "storage/DeskIni.h"

#include <gtest/gtest.h>

namespace {

using e2e::Box;
using e2e::Line;
using e2e::ProgramUnderTest;

// The same title serves the add command (32780) and the modify command (32782).
const char kEditor[] = "增加分区";
// This text and the skin name below are set on 游戏区 alone, so finding them under another name shows
// where that configuration came from.
const char kGameSlogan[] = "游戏区的标语";
const char kGameSkin[] = "游戏风格";

// Starts from the defaults for this machine, so only the name and the address range differ between
// partitions made here.
std::unique_ptr<storage::DesktopConfig> Partition(const char* name, const char* start, const char* end)
{
    auto record = storage::NewDesktopConfig(sys::QuerySystemFacts());
    record->name = name;
    record->startIp = start;
    record->endIp = end;
    return record;
}

// Three partitions with the switch on; 游戏区 has display settings of its own.
void WriteThreePartitions(const std::string& path)
{
    // The order of the push_back calls is the order of the rows: 默认区域 is row 0, 游戏区 row 1 and ABC
    // row 2. The tests select rows by these numbers.
    storage::DeskSettings settings;
    settings.global = {"端到端网吧", "北京市", "", "微软雅黑"};
    settings.table.autoPartition = true;
    settings.table.partitions.push_back(Partition("默认区域", "0.0.0.0", "0.0.0.0"));
    settings.table.partitions.push_back(Partition("游戏区", "192.168.1.1", "192.168.1.80"));
    // back() is 游戏区 only until the next push_back, so these two settings have to stay between the
    // two calls.
    settings.table.partitions.back()->slogan.text = kGameSlogan;
    settings.table.partitions.back()->skin.skinName = kGameSkin;
    settings.table.partitions.push_back(Partition("ABC", "10.0.0.1", "10.0.0.9"));
    storage::DeskIni ini(path);
    // The table is written only if the global values were saved. A failed assertion leaves just
    // this helper, not the SetUp that called it.
    ASSERT_TRUE(ini.SaveGlobalValues(settings.global) && ini.SavePartitionTable(settings.table));
}

// Reads desk.ini afresh through the storage code on each call, so the result is what the program
// has written so far. A failed load is reported, but whatever was read is still returned.
storage::DeskSettings Load(const std::string& path)
{
    storage::DeskSettings settings;
    storage::SharedLists lists;
    storage::DeskIni ini(path);
    EXPECT_TRUE(ini.LoadEverything(settings, lists));
    return settings;
}

// The result points into `settings` and is valid only while that object lives, which is why the
// tests keep the loaded settings in a variable. The name must match exactly; without a match the
// result is null.
const storage::DesktopConfig* Find(const storage::DeskSettings& settings, const std::string& name)
{
    for (const auto& p : settings.table.partitions)
        if (p->name == name)
            return p.get();
    return nullptr;
}

// Each test gets its own program directory with the three partitions and a running program. main_
// doubles as the sign that a window is there to be closed: it is set last in SetUp, and TearDown
// does nothing while it is empty.
class PartitionCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Written before Start, so the program finds the partitions when it loads.
        WriteThreePartitions(program_.DeskIniPath());
        program_.Start();
        const std::vector<Line> window = program_.Drive({"wait-window", e2e::kMainWindow}, 30000);
        ASSERT_EQ(1u, window.size());
        main_ = window[0].at(1);
    }

    // Every test that leaves main_ set also checks a clean end: the window closes, the process
    // exits within ten seconds and its code is zero.
    void TearDown() override
    {
        if (main_.empty())
            return;
        program_.Drive({"close", main_});
        DWORD exitCode = 1;
        EXPECT_TRUE(program_.WaitForExit(10000, exitCode));
        EXPECT_EQ(0u, exitCode);
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // A row is reported as "row", index, name, start address, end address and more, so field 2
        // is the name.
        for (const Line& row : program_.Drive({"rows", main_, "1006"}))
            names.push_back(row.at(2));
        return names;
    }

    // Waits for the program's box, answers it and reports what it showed.
    Box AnswerBox(const std::string& answer) { return program_.AnswerBox(e2e::kBoxCaption, answer); }

    // Gives the editor's handle, or an empty string if it did not appear; callers assert on that
    // before sending anything to it.
    std::string OpenEditor(int command)
    {
        program_.Drive({"command", main_, std::to_string(command)});
        const std::vector<Line> editor = program_.Drive({"wait-window", kEditor});
        return editor.size() == 1 ? editor[0].at(1) : std::string();
    }

    ProgramUnderTest program_;
    std::string main_;
};

// Adds a partition with 游戏区 as the reference and checks the list row, the 智能分区 line and the stored
// configuration. The address range must be the typed one, while slogan and skin must be the
// reference's.
TEST_F(PartitionCommandsTest, AddFromAReferenceConfiguration)
{
    const std::string editor = OpenEditor(32780);
    ASSERT_FALSE(editor.empty());
    program_.Drive({"set-text", editor, "1007", "网吧新区"});
    program_.Drive({"set-ip", editor, "1008", "10.1.1.1"});
    program_.Drive({"set-ip", editor, "1009", "10.1.1.50"});
    // Item 1 stands for 游戏区, the partition whose slogan and skin are looked for below.
    program_.Drive({"select-combo", editor, "1021", "1"});
    // Button 1 is the standard IDOK.
    program_.Drive({"click", editor, "1"});
    const Box done = AnswerBox("ok");
    EXPECT_EQ("添加新分区操作成功！", done.text);
    EXPECT_EQ(editor, done.owner);
    EXPECT_EQ("exclamation", done.icon);
    program_.Drive({"wait-gone", editor});

    // Only the last row is compared. Its index is 3 because three partitions were there before.
    EXPECT_EQ((std::vector<Line>{{"row", "3", "网吧新区", "10.1.1.1", "10.1.1.50", "已存在", "未说明"}}),
              std::vector<Line>{program_.Drive({"rows", main_, "1006"}).back()});
    // The value is the switch followed by one <start-end>name entry for each partition, joined
    // with |. The new partition goes at the end and the older entries stay as they were.
    EXPECT_EQ("开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>游戏区|<10.0.0.1-10.0.0.9>ABC"
              "|<10.1.1.1-10.1.1.50>网吧新区",
              program_.IniValue("分区配置", "智能分区"));
    const storage::DeskSettings saved = Load(program_.DeskIniPath());
    const storage::DesktopConfig* added = Find(saved, "网吧新区");
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(kGameSlogan, added->slogan.text) << "not the reference's configuration";
    EXPECT_EQ(kGameSkin, added->skin.skinName);
}

TEST_F(PartitionCommandsTest, RenameKeepsTheConfigurationUnderTheNewName)
{
    program_.Drive({"select-row", main_, "1006", "1"});
    const std::string editor = OpenEditor(32782);
    ASSERT_FALSE(editor.empty());
    EXPECT_EQ((std::vector<Line>{{"text", "游戏区"}}), program_.Drive({"get-text", editor, "1007"}));
    program_.Drive({"set-text", editor, "1007", "对战区"});
    program_.Drive({"click", editor, "1"});
    const Box done = AnswerBox("ok");
    EXPECT_EQ("修改分区操作成功！", done.text);
    EXPECT_EQ("exclamation", done.icon);
    program_.Drive({"wait-gone", editor});

    // The renamed partition keeps its place in the list, and its address range is unchanged in the
    // line below.
    EXPECT_EQ((std::vector<std::string>{"默认区域", "对战区", "ABC"}), Names());
    EXPECT_EQ("开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>对战区|<10.0.0.1-10.0.0.9>ABC",
              program_.IniValue("分区配置", "智能分区"));
    const std::vector<std::string> sections = program_.SectionNames();
    // The old name must be gone from the section names as well; sections left behind under it
    // would be a second copy of the configuration. The underscore in the suffix makes the whole
    // partition name match, not just its ending.
    EXPECT_FALSE(e2e::AnySectionEndsWith(sections, "_游戏区"));
    EXPECT_TRUE(e2e::AnySectionEndsWith(sections, "_对战区"));
    const storage::DeskSettings saved = Load(program_.DeskIniPath());
    const storage::DesktopConfig* renamed = Find(saved, "对战区");
    ASSERT_NE(nullptr, renamed);
    EXPECT_EQ(kGameSlogan, renamed->slogan.text);
}

TEST_F(PartitionCommandsTest, DuplicateNameInAnotherLetterCaseIsRefused)
{
    // The whole file is compared byte by byte later, so a rewrite that changed anything at all
    // would show.
    const std::string before = program_.DeskIniBytes();
    const std::string editor = OpenEditor(32780);
    ASSERT_FALSE(editor.empty());
    // Differs from the existing ABC in letter case only.
    program_.Drive({"set-text", editor, "1007", "abc"});
    program_.Drive({"click", editor, "1"});
    const Box refused = AnswerBox("ok");
    EXPECT_EQ("该分区名已存在,请为该分区换个名吧~", refused.text);
    EXPECT_EQ(editor, refused.owner);
    EXPECT_EQ("exclamation", refused.icon);

    // The editor stays open with nothing written; cancel leaves everything as it was.
    EXPECT_EQ((std::vector<Line>{{"text", "abc"}}), program_.Drive({"get-text", editor, "1007"}));
    EXPECT_EQ(before, program_.DeskIniBytes());
    // Button 2 is the standard IDCANCEL.
    program_.Drive({"click", editor, "2"});
    program_.Drive({"wait-gone", editor});
    EXPECT_EQ(before, program_.DeskIniBytes());
    EXPECT_EQ((std::vector<std::string>{"默认区域", "游戏区", "ABC"}), Names());
}

// The refusal leaves the focus where the address is to be typed, and the real box gives it
// back there: what the operator types next lands in the end address.
TEST_F(PartitionCommandsTest, BlankEndAddressIsRefusedAndTypedAtTheFocus)
{
    const std::string before = program_.DeskIniBytes();
    const std::string editor = OpenEditor(32780);
    ASSERT_FALSE(editor.empty());
    program_.Drive({"set-text", editor, "1007", "网吧新区"});
    // The end address, control 1009, is deliberately left alone; the refusal has to be about it.
    program_.Drive({"set-ip", editor, "1008", "10.1.1.1"});
    program_.Drive({"click", editor, "1"});
    const Box refused = AnswerBox("ok");
    e2e::ExpectBox(refused, "结束IP没有填写完整,请把四段数字都填上吧~", editor, "error", "ok");
    EXPECT_EQ(before, program_.DeskIniBytes());

    // "10.1.1.9": digits and the period that moves to the next field.
    program_.Drive({"key", "49", "48", "190", "49", "190", "49", "190", "57"});
    // No command has addressed control 1009 before this, so the typed keys can only have reached
    // it through the focus. Key codes 48 to 57 are the digits and 190 is the period.
    EXPECT_EQ((std::vector<Line>{{"ip", "10.1.1.9", "4"}}), program_.Drive({"get-ip", editor, "1009"}));
    program_.Drive({"click", editor, "1"});
    EXPECT_EQ("添加新分区操作成功！", AnswerBox("ok").text);
    program_.Drive({"wait-gone", editor});
    EXPECT_EQ("开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>游戏区|<10.0.0.1-10.0.0.9>ABC"
              "|<10.1.1.1-10.1.1.9>网吧新区",
              program_.IniValue("分区配置", "智能分区"));
}

// Deletes row 2, which is ABC, and checks that its list row, its entry in the 智能分区 line and its
// sections are all gone.
TEST_F(PartitionCommandsTest, DeleteAfterTheQuestion)
{
    program_.Drive({"select-row", main_, "1006", "2"});
    program_.Drive({"command", main_, "32781"});
    const Box asked = AnswerBox("yes");
    e2e::ExpectBox(asked, "确定要将该分区删除吗？", main_, "exclamation", "yes,no");

    // The rewrite and reload follow the answer; the list shows them when they are done.
    std::vector<std::string> names;
    // Reads the list again on each pass, for about five seconds at most, and stops as soon as two
    // rows are left. The last reading stays in names for the comparison.
    for (int i = 0; i < 50 && (names = Names()).size() != 2; ++i)
        Sleep(100);
    EXPECT_EQ((std::vector<std::string>{"默认区域", "游戏区"}), names);
    EXPECT_EQ("开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>游戏区",
              program_.IniValue("分区配置", "智能分区"));
    EXPECT_FALSE(e2e::AnySectionEndsWith(program_.SectionNames(), "_ABC"));
    // The deletion rewrites the file, so a value outside the partitions is checked to have
    // survived.
    EXPECT_EQ("端到端网吧", program_.IniValue("全局配置", "网吧名称"));
}

TEST_F(PartitionCommandsTest, TestRunReachesTheRuntimeWithThePartitionsName)
{
    const std::string before = program_.DeskIniBytes();
    program_.Drive({"select-row", main_, "1006", "1"});
    program_.Drive({"command", main_, "32784"});
    const Box asked = AnswerBox("yes");
    e2e::ExpectBox(asked, "立即应用[游戏区]的相关配置到本机上？\r\n亲，仅测试有效！", main_, "question", "yes,no");

    std::string calls;
    // The call comes some time after the answer, so the log is polled until something is in it.
    for (int i = 0; i < 50 && (calls = program_.RuntimeCalls()).empty(); ++i)
        Sleep(100);
    // A recorded call is the function's name, a tab, the partition's name and a line end.
    // Comparing the whole log also shows that there was exactly one call.
    EXPECT_EQ("RunDesk\t游戏区\r\n", calls);
    // The recording runtime sets no wallpaper, and the end of the run says so.
    e2e::ExpectBox(AnswerBox("ok"), "已在本机应用分区“游戏区”的配置，但没有写入壁纸。", main_, "information", "ok");
    // Applying the configuration for a test must not write to desk.ini.
    EXPECT_EQ(before, program_.DeskIniBytes());
}

// The runtime's work runs beside the window: while desk.dll is inside RunDesk the main
// window answers, and a program closed meanwhile lets the run finish before it ends.
TEST_F(PartitionCommandsTest, TheWindowAnswersWhileTheRuntimeRuns)
{
    // A manual-reset event, created unsignalled before the command is sent, so that it already
    // exists when the runtime is called. The run is held until SetEvent below.
    HANDLE hold = CreateEventA(nullptr, TRUE, FALSE, "RecordingDeskHold");
    ASSERT_NE(nullptr, hold);
    program_.Drive({"select-row", main_, "1006", "1"});
    program_.Drive({"command", main_, "32784"});
    AnswerBox("yes");
    std::string calls;
    for (int i = 0; i < 50 && (calls = program_.RuntimeCalls()).empty(); ++i)
        Sleep(100);
    // Once the call is in the log the runtime has been entered, so the checks that follow take
    // place during the run.
    ASSERT_EQ("RunDesk\t游戏区\r\n", calls) << "the runtime was not called";

    // The driver reports handles as hexadecimal text. Window handles have 32 significant bits, so
    // an unsigned long holds them.
    HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::stoul(main_, nullptr, 16)));
    DWORD_PTR result = 0;
    // WM_NULL does nothing in the window, but the call succeeds only if the window's thread
    // handles messages. A zero result means that it gave no answer within five seconds.
    EXPECT_NE(0, SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result))
        << "the main window did not answer while the runtime ran";
    program_.Drive({"close", main_});
    // Keeps TearDown from closing the window a second time; the exit is checked here instead.
    main_.clear();
    DWORD exitCode = 1;
    // The window has been closed but the run is still held, so the process must outlive this wait.
    // Releasing the event then lets it end with code zero.
    EXPECT_FALSE(program_.WaitForExit(500, exitCode)) << "the program ended before its test run";
    SetEvent(hold);
    EXPECT_TRUE(program_.WaitForExit(10000, exitCode));
    EXPECT_EQ(0u, exitCode);
    CloseHandle(hold);
}

} // namespace
