// The two buttons' actions with their dialogs and messages: an export from one program
// directory imported into another partition of another, and the questions, refusals and
// failures on the way.
#include "ThemeTestSupport.h"

#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "system/FileDialogs.h"
#include "storage/DeskIni.h"
#include "tests/support/ProgramDirProbe.h"
#include "themes/ThemeExport.h"
#include "themes/ThemeImport.h"
#include "themes/ThemePictures.h"

#include <gtest/gtest.h>

#include <deque>

using testing_support::BytesOrEmpty;
using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;
using themes_test::Cafe;
using themes_test::Desk;
using themes_test::FakeConfigWindow;
using themes_test::ProgramDir;

namespace {

// Questions and import messages carry this caption; the export's own messages are expected under
// "提示".
const char kCaption[] = "澜岳桌面";
const char kAskExportFirst[] = "导入主题将覆盖现有设置，是否保存当前配置？";
const char kAskTestRun[] = "配置设定保存完毕，是否测试效果？";
const UINT kQuestion = MB_YESNO | MB_ICONQUESTION;

// The two actions with scripted dialogs, and a test run that the recording desk.dll sees.
class ThemeActionsTest : public testing::Test {
protected:
    // The DLL directory is set for the whole process, so without this reset a later test would go
    // on searching the program directory of an earlier one.
    void TearDown() override { SetDllDirectoryA(nullptr); }

    // ASSERT_LT leaves only this helper, not the test that calls it. Callers therefore assert the
    // number of boxes first, so that a missing box ends the test there.
    void ExpectBox(size_t index, const std::string& text, const std::string& caption, UINT type, HWND owner)
    {
        ASSERT_LT(index, boxes_.size());
        EXPECT_EQ(text, boxes_[index].text);
        EXPECT_EQ(caption, boxes_[index].caption);
        EXPECT_EQ(type, boxes_[index].type);
        EXPECT_EQ(owner, boxes_[index].owner);
    }

    // A package of the sample partition 2 with one picture, made in its own directory.
    std::string MakePackage(const std::string& path)
    {
        // The manifest and one picture belong in a theme. desk.dll and ../up.txt do not: an import
        // must leave both out and report two skipped files.
        themes_test::WriteZip(path, {themes_test::File("lyzmPacket.ini", themes_test::SampleManifest()),
                                     themes_test::File("壁纸/新壁纸.jpg", "new"),
                                     themes_test::File("desk.dll", "not a library"),
                                     themes_test::File("../up.txt", "up")});
        return path;
    }

    // The recording desk.dll in the program directory, where the test run finds it.
    void InstallRuntime(const ProgramDir& program)
    {
        // FALSE lets the copy replace a desk.dll that is already there, such as the placeholder
        // text file a Cafe has in its program directory.
        ASSERT_TRUE(CopyFileA(testing_support::ToolPath("desk.dll").c_str(), (program / "desk.dll").c_str(), FALSE));
        ASSERT_TRUE(SetDllDirectoryA(program.Dir().c_str()));
    }

    // Declared ahead of the references below, which bind to its members: members are initialised
    // in the order of their declaration. boxes_ and dialogs_ record what was asked; answers_ and
    // chosen_ hold the replies, used in order. A file dialog that finds chosen_ empty counts as
    // cancelled, and some tests rely on that.
    themes_test::ScriptedDialogs scripted_;
    std::vector<fw::MessageBoxRequest>& boxes_ = scripted_.boxes;
    std::deque<int>& answers_ = scripted_.answers;
    std::vector<sys::FileDialogRequest>& dialogs_ = scripted_.dialogs;
    std::deque<std::optional<std::string>>& chosen_ = scripted_.chosen;
};

} // namespace

TEST_F(ThemeActionsTest, ExportImportsIntoAnotherPartitionOfAnotherProgramDirectory)
{
    // Program A: partition 2 of the sample, with its pictures but one.
    ProgramDir a("甲 程序\\");
    Desk source;
    storage_test::FillSample(source.settings, source.lists, storage_test::SampleSize());
    ASSERT_TRUE(storage::TheDeskIni().saveAll(source.settings, source.lists, "", -1));
    // A reference, not a copy: the save hook changes this partition during the export, and the
    // comparison at the end must see that change.
    storage::DesktopConfig& exported = *source.settings.table.partitions[2];
    FakeConfigWindow windowA(source.settings, source.lists, 2);
    // The pages store what the operator typed when the save message comes.
    windowA.beforeSave = [&] { exported.nameBar.titleBackground = "页面上选的"; };
    // The page's value is set for a moment to work out which pictures the package should hold,
    // then the loaded value goes back. An export that listed its pictures before the window had
    // saved would pack the wrong background.
    exported.nameBar.titleBackground = "页面上选的";
    std::vector<std::string> pictures = themes::ThemePictures(exported);
    exported.nameBar.titleBackground = "加载时的";
    // Guards the back() and pop_back() below, and makes sure the sample names enough pictures for
    // the test to mean something.
    ASSERT_GE(pictures.size(), 8u);
    // Still named by the configuration but put on no disk, so the import has one picture to report
    // as absent.
    const std::string missing = pictures.back();
    pictures.pop_back();
    // Size and seed differ from picture to picture, so two files swapped on the way would be
    // noticed.
    for (size_t i = 0; i < pictures.size(); ++i)
        a.Put(pictures[i], themes_test::NoiseBytes(20000 + i, static_cast<unsigned>(i)));
    // Two files that exist in A and that the saved configuration does not use. They must not
    // travel; the end of the test looks for them in B.
    a.Put("数据\\背景\\加载时的.png", "not this one");
    a.Put("数据\\贴图\\春节2.png", "a sticker");
    CreateDirectoryA((a / "主题").c_str(), nullptr);
    CreateDirectoryA((a / "Packet").c_str(), nullptr);

    // Chosen without an extension; the package is expected as 夏日.lyp.
    chosen_ = {a / "主题\\夏日"};
    themes::ExportTheme(windowA.Handle(), windowA, exported);
    // The manifest is written by the window's own save, pointed at the staging folder, and not by
    // the export itself.
    EXPECT_EQ(std::vector<std::string>{a / "Packet\\lyzmPacket.ini"}, windowA.savePaths);
    ASSERT_EQ(1u, dialogs_.size());
    EXPECT_TRUE(dialogs_[0].save);
    EXPECT_EQ("lyp文件(*.lyp)|*.lyp", dialogs_[0].filter);
    EXPECT_EQ(a / "主题", dialogs_[0].initialDir);
    EXPECT_EQ(windowA.Handle(), dialogs_[0].owner);
    ASSERT_EQ(1u, boxes_.size());
    const std::string package = a / "主题\\夏日.lyp";
    ExpectBox(0, "主题包导出成功！\r\n" + package, "提示", MB_OK | MB_ICONWARNING, windowA.Handle());
    ASSERT_TRUE(PathExists(package));
    EXPECT_EQ(themes_test::TakeSnapshot(a / "Packet\\").size(), 0u) << "the staging folder was not emptied";

    // Program B: the other café, its own templates, icon layouts and sync directories.
    Cafe b;
    storage::SharedLists& lists = b.lists;
    // B's shared lists are made to differ from A's, so that both what the import replaces and what
    // it must leave alone can be seen.
    lists.noticeTemplates[0].name = "乙的公告模板";
    lists.weatherTemplates[1].lines = {"乙的天气|#000000|9|B"};
    lists.syncDirectories = {"乙的同步目录"};
    lists.iconLayouts.begin()->second.name = "乙的坐标";
    // Memory and desk.ini agree before the import; the comparison at the end then speaks for the
    // import alone.
    ASSERT_TRUE(storage::TheDeskIni().saveAll(b.settings, lists, "", -1));
    // Copies, because the import changes `lists` and the partition in place.
    const storage::SharedLists listsBefore = lists;
    const storage::DesktopConfig before = *b.settings.table.partitions[1];
    InstallRuntime(b.program);
    FakeConfigWindow windowB(b.settings, lists, 1);

    boxes_.clear();
    dialogs_.clear();
    // In order: no export first, OK to the result message, yes to the test run.
    answers_ = {IDNO, IDOK, IDYES};
    chosen_ = {package};
    themes::ImportTheme(windowB.Handle(), windowB, b.settings, b.lists, 1);

    // A's configuration names pictures A's program directory did not have either.
    ASSERT_EQ(3u, boxes_.size());
    ExpectBox(0, kAskExportFirst, kCaption, kQuestion, windowB.Handle());
    // Position 0 means the text starts this way. The names of the absent pictures follow and are
    // not spelled out here.
    EXPECT_EQ(0u, boxes_[1].text.find(text::Format("主题包已导入到分区“普通区嘰1”，共%d张图片。\r\n"
                                                   "配置用到的以下图片主题包中没有，程序目录中也没有：\r\n",
                                                   static_cast<int>(pictures.size()))))
        << boxes_[1].text;
    ExpectBox(2, kAskTestRun, kCaption, kQuestion, windowB.Handle());
    ASSERT_EQ(1u, dialogs_.size());
    EXPECT_FALSE(dialogs_[0].save);
    EXPECT_EQ("lyp文件(*.lyp)|*.lyp", dialogs_[0].filter);
    EXPECT_EQ(b.program / "主题", dialogs_[0].initialDir);
    // The answer No to the first question means that window B is not asked to save anything.
    EXPECT_TRUE(windowB.savePaths.empty());
    const storage::DesktopConfig& imported = *b.settings.table.partitions[1];
    EXPECT_EQ(1, windowB.reloads);
    // The recording desk.dll notes its calls: the test run must start the partition by its name,
    // once.
    EXPECT_EQ("RunDesk\t" + imported.name + "\r\n", testing_support::RecordedRuntimeCalls(b.program.Dir()));

    // The display settings of A's partition, B's header and other functions.
    storage::DesktopConfig expected = exported;
    // Assigning through the base class replaces only the PartitionRecord part, so B keeps its
    // partition header while the display settings stay A's. `other` is then put back separately,
    // as it lies outside that base.
    static_cast<storage::PartitionRecord&>(expected) = before;
    expected.other = before.other;
    EXPECT_TRUE(imported == expected);
    // The templates the partition names take the place of B's of the same guid.
    ASSERT_EQ(listsBefore.noticeTemplates.size(), lists.noticeTemplates.size());
    EXPECT_TRUE(lists.noticeTemplates.back() == source.lists.noticeTemplates[0]);
    EXPECT_TRUE(lists.weatherTemplates.back() == source.lists.weatherTemplates[0]);
    EXPECT_TRUE(lists.iconLayouts == listsBefore.iconLayouts);
    EXPECT_EQ(listsBefore.syncDirectories, lists.syncDirectories);
    // desk.ini holds what memory holds.
    storage::DeskSettings saved;
    storage::SharedLists savedLists;
    // Read into fresh objects, so what is compared comes from the file and not from memory.
    ASSERT_TRUE(storage::TheDeskIni().LoadEverything(saved, savedLists));
    EXPECT_EQ("", storage_test::DifferenceOf(b.settings, saved));
    EXPECT_EQ("", storage_test::DifferenceOf(lists, savedLists));

    // Compared inside EXPECT_TRUE so that a mismatch does not print 20000 bytes of noise. A
    // picture that was not imported reads as empty and cannot equal its source, which has at least
    // 20000 bytes.
    for (size_t i = 0; i < pictures.size(); ++i)
        EXPECT_TRUE(ReadFileBytes(a / pictures[i]) == BytesOrEmpty(b.program / pictures[i])) << pictures[i];
    EXPECT_FALSE(PathExists(b.program / missing));
    EXPECT_FALSE(PathExists(b.program / "数据\\背景\\加载时的.png"));
    EXPECT_FALSE(PathExists(b.program / "数据\\贴图\\春节2.png"));
}

TEST_F(ThemeActionsTest, ExportGivesThePackageItsExtension)
{
    Cafe cafe;
    FakeConfigWindow window(cafe.settings, cafe.lists, 0);
    // The extension is compared without regard to case and only at the end of the name: 冬日.LYP
    // stays as it is, while a.lyp.bak becomes a.lyp.bak.lyp.
    const std::pair<const char*, const char*> cases[] = {
        {"主题\\夏日", "主题\\夏日.lyp"}, {"主题\\夏日.lyp", "主题\\夏日.lyp"}, {"主题\\冬日.LYP", "主题\\冬日.LYP"},
        {"主题\\a.lyp.bak", "主题\\a.lyp.bak.lyp"}};
    CreateDirectoryA((cafe.program / "主题").c_str(), nullptr);
    for (const auto& [chosen, written] : cases) {
        // The first two cases write the same file; without the deletion the second could pass on
        // what the first left behind.
        DeleteFileA((cafe.program / written).c_str());
        chosen_ = {cafe.program / chosen};
        // This function returns its result and shows no message of its own, so boxes_ is still
        // empty when the cancelled export below is checked.
        EXPECT_EQ(themes::ExportResult::kDone, themes::ChooseAndWritePackage(window.Handle(), window, *cafe.settings.table.partitions[0]));
        EXPECT_TRUE(PathExists(cafe.program / written)) << chosen;
    }
    // Cancelled: nothing is saved, written or said.
    const size_t saves = window.savePaths.size();
    // Every scripted choice has been used by now, so this dialog is cancelled. The count of saves
    // must stay where the loop left it: the target is asked for before the window saves.
    themes::ExportTheme(window.Handle(), window, *cafe.settings.table.partitions[0]);
    EXPECT_EQ(saves, window.savePaths.size());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ThemeActionsTest, AFailedExportSaysSoAndLeavesNoPackage)
{
    Cafe cafe;
    CreateDirectoryA((cafe.program / "主题").c_str(), nullptr);
    storage::DesktopConfig& partition = *cafe.settings.table.partitions[0];
    FakeConfigWindow window(cafe.settings, cafe.lists, 0);
    FakeConfigWindow savesNothing(cafe.settings, cafe.lists, 7); // no partition 7 to write
    // The manifest is there, but the window says the save failed: its answer counts, not
    // the file.
    FakeConfigWindow saysItFailed(cafe.settings, cafe.lists, 0);
    saysItFailed.answer = false;
    // The windows are held by reference, so savePaths can be read from the same object the export
    // used.
    const struct {
        const char* what;
        FakeConfigWindow& window;
        std::string target;
    } cases[] = {
        {"no manifest written", savesNothing, cafe.program / "主题\\a.lyp"},
        {"a manifest written, the save said to have failed", saysItFailed, cafe.program / "主题\\b.lyp"},
        {"a target folder that does not exist", window, cafe.program / "没有的目录\\a.lyp"},
    };
    for (const auto& c : cases) {
        boxes_.clear();
        chosen_ = {c.target};
        themes::ExportTheme(c.window.Handle(), c.window, partition);
        // The save is tried once in each case, even where the target folder does not exist.
        EXPECT_EQ(1u, c.window.savePaths.size()) << c.what;
        ASSERT_EQ(1u, boxes_.size()) << c.what;
        ExpectBox(0, "主题包导出失败！", "提示", MB_OK | MB_ICONWARNING, c.window.Handle());
        EXPECT_FALSE(PathExists(c.target)) << c.what;
        // A failed export must clear the staging folder too, or the next package could pick up
        // what it left.
        EXPECT_EQ(0u, themes_test::TakeSnapshot(cafe.program / "Packet\\").size()) << c.what;
    }
}

TEST_F(ThemeActionsTest, ImportCanExportTheCurrentConfigurationFirst)
{
    Cafe cafe;
    CreateDirectoryA((cafe.program / "主题").c_str(), nullptr);
    FakeConfigWindow window(cafe.settings, cafe.lists, 0);
    const std::string package = MakePackage(cafe.program / "主题\\新.lyp");

    // Yes to exporting first, then a reply that dismisses the result message, then No to the test
    // run.
    answers_ = {IDYES, IDNO, IDNO};
    // Two dialogs draw on this queue: the export takes the backup's name first, then the import
    // takes the package to open.
    chosen_ = {cafe.program / "主题\\备份", package};
    themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
    ASSERT_EQ(2u, dialogs_.size());
    EXPECT_TRUE(dialogs_[0].save);
    EXPECT_FALSE(dialogs_[1].save);
    EXPECT_TRUE(PathExists(cafe.program / "主题\\备份.lyp"));
    EXPECT_EQ(std::vector<std::string>{cafe.program / "Packet\\lyzmPacket.ini"}, window.savePaths);
    // The export's own message is left out; two entries were left out of the import.
    ASSERT_EQ(3u, boxes_.size());
    ExpectBox(0, kAskExportFirst, kCaption, kQuestion, window.Handle());
    // The manifest is counted neither as a picture nor as skipped, so the four entries give one
    // picture and two skipped files.
    ASSERT_EQ(0u, boxes_[1].text.find("主题包已导入到分区“游戏区億0”，共1张图片。\r\n"
                                      "其中2个文件不属于图片目录，已跳过。\r\n"
                                      "配置用到的以下图片主题包中没有，程序目录中也没有：\r\n"))
        << boxes_[1].text;
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes_[1].type);
    ExpectBox(2, kAskTestRun, kCaption, kQuestion, window.Handle());
    EXPECT_EQ("new", ReadFileBytes(cafe.program / "壁纸\\新壁纸.jpg"));
    // The package carries a desk.dll as well. The program's own must survive, or a theme could
    // replace the program's code.
    EXPECT_EQ("the program's own desk.dll", ReadFileBytes(cafe.program / "desk.dll"));
    EXPECT_EQ("", testing_support::RecordedRuntimeCalls(cafe.program.Dir())) << "No starts no test run";
}

TEST_F(ThemeActionsTest, ImportStopsWhenTheExportBeforeItFails)
{
    Cafe cafe;
    FakeConfigWindow window(cafe.settings, cafe.lists, 0);
    const std::string package = MakePackage(cafe.program / "新.lyp");
    answers_ = {IDYES};
    // The second choice is bait: an import that went on after the failed export would open a
    // second dialog and take it.
    chosen_ = {cafe.program / "没有的目录\\备份", package};
    themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
    ASSERT_EQ(2u, boxes_.size());
    ExpectBox(1, "主题包导出失败！", "提示", MB_OK | MB_ICONWARNING, window.Handle());
    EXPECT_EQ(1u, dialogs_.size()) << "the package was asked for after the failed export";
    // The operator asked for a backup and did not get one, so the configuration must not be
    // overwritten.
    cafe.ExpectUnchanged();
}

TEST_F(ThemeActionsTest, ARefusedImportSaysWhyAndChangesNothing)
{
    Cafe cafe;
    FakeConfigWindow window(cafe.settings, cafe.lists, 0);
    // Has the right extension and the content of an ini file: the package must be judged by what
    // is in it.
    WriteFileBytes(cafe.program / "假的.lyp", "[分区配置]\r\n");
    answers_ = {IDNO};
    chosen_ = {cafe.program / "假的.lyp"};
    themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
    ASSERT_EQ(2u, boxes_.size());
    ExpectBox(1, "所选文件不是有效的主题包。\r\n主题未导入，现有的设置和图片均未改变。", kCaption,
              MB_OK | MB_ICONERROR, window.Handle());
    EXPECT_EQ(0, window.reloads);
    cafe.ExpectUnchanged();

    // A desk.ini that cannot be replaced: the program's one message for a failed save.
    const std::string package = MakePackage(cafe.program / "新.lyp");
    // FILE_SHARE_READ lets others read desk.ini but not write, delete or replace it while this
    // handle is open. The import can therefore load and check everything and fails at the save.
    HANDLE reader = CreateFileA((cafe.program / "desk.ini").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    boxes_.clear();
    answers_ = {IDNO};
    chosen_ = {package};
    themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
    // Closed before the checks, so that the lock itself does not get in the way of them or of the
    // import that follows.
    CloseHandle(reader);
    ASSERT_EQ(2u, boxes_.size());
    ExpectBox(1, "配置设定未能保存！请检查程序目录下的desk.ini是否可以写入。", kCaption, MB_OK | MB_ICONERROR,
              window.Handle());
    // The window must not reload: its pages would then show settings that were not saved.
    EXPECT_EQ(0, window.reloads);
    cafe.ExpectUnchanged();

    // No package chosen: nothing more is asked.
    boxes_.clear();
    // chosen_ is empty, so the file dialog is cancelled and the question about exporting remains
    // the one box shown.
    answers_ = {IDNO};
    themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
    EXPECT_EQ(1u, boxes_.size());
    cafe.ExpectUnchanged();
}

// A picture that cannot be written is refused with the true reason, naming the picture.
TEST_F(ThemeActionsTest, APictureThatCannotBeWrittenIsRefusedWithItsReason)
{
    // MAX_PATH is 260, so the file name alone, at 264 characters, is over the limit wherever the
    // program directory lies.
    const std::string longName = std::string(MAX_PATH, 'a') + ".png";
    // `said` holds the first sentence of the expected message. It names the picture with '\\',
    // although the entry in the package uses '/'.
    const struct {
        const char* what;
        std::string entry;
        const char* folderInTheWay;
        std::string said;
    } cases[] = {
        {"a path too long for the program directory", "数据/背景/" + longName, nullptr,
         "主题包中的数据\\背景\\" + longName + "放入程序目录后路径过长，无法写入。"},
        {"a folder where the picture goes", "数据/背景/挡路.png", "数据\\背景\\挡路.png",
         "图片无法写入程序目录：数据\\背景\\挡路.png处已有同名的文件夹。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new program directory for each case, so a folder set up by one cannot affect the next.
        Cafe cafe;
        if (c.folderInTheWay) {
            // The parents may exist already, so their results are not checked. The last folder is
            // the obstacle itself and has to be there, or the case would test nothing.
            CreateDirectoryA((cafe.program / "数据").c_str(), nullptr);
            CreateDirectoryA((cafe.program / "数据\\背景").c_str(), nullptr);
            ASSERT_TRUE(CreateDirectoryA((cafe.program / c.folderInTheWay).c_str(), nullptr));
        }
        const std::string package = cafe.program / "新.lyp";
        themes_test::WriteZip(package, {themes_test::File("lyzmPacket.ini", themes_test::SampleManifest()),
                                        themes_test::File(c.entry, "picture")});
        FakeConfigWindow window(cafe.settings, cafe.lists, 0);
        // The fixture lives through the whole loop, so the boxes of the case before are dropped to
        // keep the count of two exact.
        boxes_.clear();
        answers_ = {IDNO};
        chosen_ = {package};
        themes::ImportTheme(window.Handle(), window, cafe.settings, cafe.lists, 0);
        ASSERT_EQ(2u, boxes_.size());
        ExpectBox(1, c.said + "\r\n主题未导入，现有的设置和图片均未改变。", kCaption, MB_OK | MB_ICONERROR, window.Handle());
        // The picture fails after the manifest has been found good, so this also shows that no
        // setting was stored ahead of it.
        cafe.ExpectUnchanged();
    }
}
