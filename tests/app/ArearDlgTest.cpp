// The partition editor, opened modally in-process on a desk.ini in a scratch program
// directory, driven by window messages, its message boxes answered by a script.
#include "app/ArearDlg.h"

#include "system/SystemFacts.h"
#include "program/ProgramFiles.h"
#include "framework/MessageBox.h"
#include "resources/ResourceIds.h"
#include "storage/DeskIni.h"
#include "ini/IniFile.h"
#include "storage/RecordSections.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Scratch.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::ScratchDir;

// Section and key of the value that TableValue reads back raw from the file.
const char* const kTable = "分区配置";
const char* const kTableKey = "智能分区";
// The table as one text: the switch, then each partition as <start-end>name in list order, joined
// by '|'. An added partition is expected as one more such piece at the end.
const char* const kThreePartitions =
    "开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>游戏区|<10.0.0.1-10.0.0.9>ABC";

const char* const kNameTaken = "该分区名已存在,请为该分区换个名吧~";
const char* const kNameUnstorable = "分区名称不能包含 | < > [ ] = 或换行,请为该分区换个名吧~";

// One message box as the script received it, copied so that it can be checked after the dialog has
// closed.
struct Box {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Every display section of a record as desk.ini would hold them, the name left out.
std::string DisplaySections(const storage::DesktopConfig& record)
{
    // Every copy gets the same name, so records of differently named partitions give equal bytes
    // when their display settings are equal.
    storage::DesktopConfig copy = record;
    copy.name = "比较";
    ini::IniDocument doc;
    storage::writeRecordSections(doc, copy, false);
    return doc.ToBytes();
}

// In table order, so comparing the result also checks the order of the partitions.
std::vector<std::string> Names(const storage::DeskSettings& settings)
{
    std::vector<std::string> names;
    for (const auto& p : settings.table.partitions)
        names.push_back(p->name);
    return names;
}

// Replaces the whole text, including the name that the modify mode has filled in.
void SetName(HWND dialog, const std::string& name)
{
    SetDlgItemTextA(dialog, IDC_EDITOR_NAME, name.c_str());
}

// The control takes the address packed into one number, with `a` in the highest byte.
void SetAddress(HWND dialog, int id, BYTE a, BYTE b, BYTE c, BYTE d)
{
    SendDlgItemMessageA(dialog, id, IPM_SETADDRESS, 0, MAKEIPADDRESS(a, b, c, d));
}

// Empties one field (0 to 3, left to right) of an address control, as deleting its digits does.
void BlankField(HWND dialog, int id, int field)
{
    // The fields are child edits of the address control. Their window order need not be their
    // order on screen, so they are sorted by their left edge.
    std::vector<std::pair<LONG, HWND>> fields;
    for (HWND edit = GetWindow(GetDlgItem(dialog, id), GW_CHILD); edit; edit = GetWindow(edit, GW_HWNDNEXT)) {
        RECT bounds;
        GetWindowRect(edit, &bounds);
        fields.push_back({bounds.left, edit});
    }
    std::sort(fields.begin(), fields.end());
    // Guards the index below. A failure here leaves only this function; the caller goes on.
    ASSERT_EQ(4u, fields.size());
    SetWindowTextA(fields[field].second, "");
}

// Posted and not sent: the clicks wait in the queue until the opened hook has returned, and are
// then handled in the order they were posted.
void PostCommand(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// A desk.ini with three partitions: the default one and two with display settings of
// their own, so that a copy from the wrong reference shows.
class ArearDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program directory has to be set before ProgramPath is asked, and the path and system
        // facts before WriteThreePartitions saves and loads through the same store.
        program::SetProgramDirForTesting(scratch_.path());
        deskIni_ = program::ProgramPath(program::names::kDeskIni);
        storage::TheDeskIni().SetPath(deskIni_);
        storage::TheDeskIni().SetSystemFacts(sys::QuerySystemFacts());
        // No real box appears: each request is recorded, then `onBox_` runs while the dialog is
        // still waiting for the answer, then the answer is given.
        fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& r) {
            boxes_.push_back({r.owner, r.text, r.caption, r.type});
            if (onBox_)
                onBox_();
            // Only a yes/no question gets the answer a test has chosen; every other box is
            // confirmed.
            return (r.type & MB_TYPEMASK) == MB_YESNO ? questionAnswer_ : IDOK;
        });
        WriteThreePartitions();
    }

    void TearDown() override
    {
        // The script captures this fixture, so it must not outlive it.
        fw::SetMessageBoxScript({});
        fw::SetDialogOpenedHook({});
        program::SetProgramDirForTesting("");
    }

    // Writes the file anew and loads it as the main window does.
    void WriteThreePartitions()
    {
        storage::DeskSettings written;
        written.table.autoPartition = true;
        // Returns the new record itself for further settings. The table holds pointers to its
        // records, and each record is filled before the next one is added.
        auto add = [&](const char* name, const char* start, const char* end) -> storage::DesktopConfig& {
            written.table.partitions.push_back(storage::NewDesktopConfig(sys::QuerySystemFacts()));
            storage::DesktopConfig& p = *written.table.partitions.back();
            p.name = name;
            p.startIp = start;
            p.endIp = end;
            return p;
        };
        // The default partition keeps the display settings of a new record, against which the two
        // below differ.
        add("默认区域", "0.0.0.0", "0.0.0.0");
        storage::DesktopConfig& game = add("游戏区", "192.168.1.1", "192.168.1.80");
        game.skin.skinName = "游戏风格";
        game.slogan.text = "游戏区的标语";
        game.other.setResolution = true;
        game.other.resolution = "1920-1080-32-60";
        game.icons.syncDirectory = "游戏图标";
        storage::DesktopConfig& abc = add("ABC", "10.0.0.1", "10.0.0.9");
        abc.skin.skinName = "ABC风格";
        abc.weather.size = 30;
        abc.sticker.enabled = false;
        abc.nameBar.priceList.text = "会员5元/时";
        // A failed assertion in this helper ends only the helper. Called from SetUp it also keeps
        // the test body from running; called from a test body it does not.
        ASSERT_TRUE(storage::TheDeskIni().SaveGlobalValues(written.global));
        ASSERT_TRUE(storage::TheDeskIni().SavePartitionTable(written.table));

        // Taken after both saves, so it is the complete file that an unchanged desk.ini is
        // compared with.
        initialBytes_ = ReadFileBytes(deskIni_);
        storage::SharedLists lists;
        // The settings under test come from the file and not from `written`, so memory and file
        // agree at the start.
        ASSERT_TRUE(storage::TheDeskIni().LoadEverything(settings_, lists));
        // Ties the constant to what was really written; the expected tables of the tests are built
        // on it.
        ASSERT_EQ(kThreePartitions, TableValue());
        // Tests call this again for each case, so the boxes and the callback of the case before
        // are dropped.
        boxes_.clear();
        onBox_ = nullptr;
    }

    // Opens the editor; `fill` sets its controls, then 确定 is clicked `okClicks` times
    // and 取消 once. IDOK: a click on 确定 ended it; IDCANCEL: it stayed open through them.
    INT_PTR Run(int mode, int index, const std::function<void(HWND)>& fill, int okClicks = 1)
    {
        // The editor works on `settings_`, where the tests look for its changes.
        app::CArearDlg editor(settings_, mode, index);
        fw::SetDialogOpenedHook([&](fw::CDialog& d) {
            // Kept for comparison with the owner of the boxes. After the dialog has closed the
            // value is only compared, not used as a window.
            dialog_ = d.m_hWnd;
            fill(d.m_hWnd);
            // With okClicks 0 the editor is only cancelled; with 2 a refused first click is
            // followed by another try on the same controls.
            for (int i = 0; i < okClicks; ++i)
                PostCommand(d.m_hWnd, IDOK);
            // Ends the dialog when every click on 确定 was refused; without it DoModal would not
            // return.
            PostCommand(d.m_hWnd, IDCANCEL);
        });
        const INT_PTR result = editor.DoModal(nullptr);
        // The hook refers to this call's arguments, so it is removed before they go.
        fw::SetDialogOpenedHook({});
        MSG msg;
        // When 确定 ended the dialog, the clicks posted after it may still be queued. They are
        // drained so that the next run starts with an empty queue.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        return result;
    }

    // Loads the file at each call, so it shows what is on disk and not what the settings hold.
    std::string TableValue() const { return ini::LoadIniFile(deskIni_).Get(kTable, kTableKey); }

    // A second load into fresh settings, for comparing the file's partitions with those in
    // `settings_`.
    storage::DeskSettings Reloaded() const
    {
        storage::DeskSettings reloaded;
        storage::SharedLists lists;
        // EXPECT and not ASSERT, because an ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(storage::TheDeskIni().LoadEverything(reloaded, lists));
        return reloaded;
    }

    // The one box shown, from the editor with the program's caption.
    void ExpectOneBox(const std::string& text, UINT type)
    {
        // Must be fatal: without a box the accesses below would be out of range.
        ASSERT_EQ(1u, boxes_.size());
        EXPECT_EQ(text, boxes_[0].text);
        EXPECT_EQ("澜岳桌面", boxes_[0].caption);
        EXPECT_EQ(MB_OK | type, boxes_[0].type);
        // The box has to belong to the editor that was open during the last Run.
        EXPECT_EQ(dialog_, boxes_[0].owner);
    }

    // Compares the file byte for byte but only the names of the settings in memory; tests that
    // touch addresses check those themselves.
    void ExpectNothingChanged(const std::vector<std::string>& names)
    {
        EXPECT_EQ(initialBytes_, ReadFileBytes(deskIni_));
        EXPECT_EQ(names, Names(settings_));
    }

    // The answer to a yes/no question.
    int questionAnswer_ = IDYES;
    ScratchDir scratch_;
    std::string deskIni_;
    // desk.ini as the last WriteThreePartitions left it.
    std::string initialBytes_;
    storage::DeskSettings settings_;
    std::vector<Box> boxes_;
    // Called for each box after it is recorded and before it is answered; may be empty.
    std::function<void()> onBox_;
    HWND dialog_ = nullptr;
};

// In table order, which is also the order the reference list is expected to show.
const std::vector<std::string> kInitialNames = {"默认区域", "游戏区", "ABC"};

TEST_F(ArearDlgTest, OpensWithEveryPartitionToChooseFromAndTheFieldsOfItsMode)
{
    // The editor's controls as read while it was open; they are gone once Run returns.
    struct Seen {
        std::vector<std::string> items;
        LRESULT selected = CB_ERR;
        std::string name;
        bool startBlank = false, endBlank = false;
        DWORD start = 0, end = 0;
        std::string caption;
    };
    auto look = [](HWND d, Seen& seen) {
        HWND combo = GetDlgItem(d, IDC_EDITOR_REFERENCE);
        for (LRESULT i = 0, n = SendMessageA(combo, CB_GETCOUNT, 0, 0); i < n; ++i) {
            // The length leaves out the terminator, which the message writes over the one the
            // string keeps behind its last character.
            std::string item(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0), '\0');
            SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0]));
            seen.items.push_back(item);
        }
        seen.selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        seen.name = fw::WindowText(GetDlgItem(d, IDC_EDITOR_NAME));
        seen.startBlank = SendDlgItemMessageA(d, IDC_EDITOR_START_IP, IPM_ISBLANK, 0, 0) != 0;
        seen.endBlank = SendDlgItemMessageA(d, IDC_EDITOR_END_IP, IPM_ISBLANK, 0, 0) != 0;
        SendDlgItemMessageA(d, IDC_EDITOR_START_IP, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&seen.start));
        SendDlgItemMessageA(d, IDC_EDITOR_END_IP, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&seen.end));
        seen.caption = fw::WindowText(d);
    };

    Seen adding;
    // Adding has no partition of its own, hence index -1. No click on 确定, so the controls are seen
    // as the editor set them up.
    EXPECT_EQ(IDCANCEL, Run(app::CArearDlg::kAdd, -1, [&](HWND d) { look(d, adding); }, 0));
    EXPECT_EQ(kInitialNames, adding.items);
    // Adding preselects the first partition, while modifying selects the partition being edited.
    EXPECT_EQ(0, adding.selected);
    EXPECT_EQ("", adding.name);
    EXPECT_TRUE(adding.startBlank);
    EXPECT_TRUE(adding.endBlank);
    EXPECT_EQ("增加分区", adding.caption);

    Seen modifying;
    EXPECT_EQ(IDCANCEL, Run(app::CArearDlg::kModify, 1, [&](HWND d) { look(d, modifying); }, 0));
    EXPECT_EQ(kInitialNames, modifying.items);
    EXPECT_EQ(1, modifying.selected);
    EXPECT_EQ("游戏区", modifying.name);
    EXPECT_EQ(MAKEIPADDRESS(192, 168, 1, 1), modifying.start);
    EXPECT_EQ(MAKEIPADDRESS(192, 168, 1, 80), modifying.end);
    EXPECT_EQ("增加分区", modifying.caption);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ArearDlgTest, NewPartitionStartsFromTheChosenReferenceAndLandsLast)
{
    // Two references, so that an editor copying one fixed partition fails in at least one round.
    for (int reference : {1, 2}) {
        SCOPED_TRACE(reference);
        // The partition added in the round before has to go, or the count and the table text would
        // not fit.
        WriteThreePartitions();
        // Taken before the run, from the reference as it was when the editor opened.
        const std::string expected = DisplaySections(*settings_.table.partitions[reference]);
        // If the reference looked like the default partition, a copy of the wrong one would pass
        // unnoticed.
        ASSERT_NE(expected, DisplaySections(*settings_.table.partitions[0])) << "references must differ";

        EXPECT_EQ(IDOK, Run(app::CArearDlg::kAdd, -1, [&](HWND d) {
                      SetName(d, "网吧新区");
                      SetAddress(d, IDC_EDITOR_START_IP, 192, 168, 2, 1);
                      SetAddress(d, IDC_EDITOR_END_IP, 192, 168, 2, 50);
                      // CB_SETCURSEL sends the dialog no selection notice, so the choice counts
                      // only if the editor reads the list itself.
                      SendDlgItemMessageA(d, IDC_EDITOR_REFERENCE, CB_SETCURSEL, reference, 0);
                  }));
        ExpectOneBox("添加新分区操作成功！", MB_ICONEXCLAMATION);

        ASSERT_EQ(4u, settings_.table.partitions.size());
        const storage::DesktopConfig& added = *settings_.table.partitions[3];
        EXPECT_EQ("网吧新区", added.name);
        EXPECT_EQ("192.168.2.1", added.startIp);
        EXPECT_EQ("192.168.2.50", added.endIp);
        // The name is left out of the comparison, since the new partition has its own.
        EXPECT_EQ(expected, DisplaySections(added));

        EXPECT_EQ(std::string(kThreePartitions) + "|<192.168.2.1-192.168.2.50>网吧新区", TableValue());
        const storage::DeskSettings reloaded = Reloaded();
        ASSERT_EQ(4u, reloaded.table.partitions.size());
        EXPECT_EQ("网吧新区", reloaded.table.partitions[3]->name);
        // The display settings must also have been written under the new name, not only copied in
        // memory.
        EXPECT_EQ(expected, DisplaySections(*reloaded.table.partitions[3])) << "sections in desk.ini";
    }
}

TEST_F(ArearDlgTest, NameOfAnotherPartitionIsRefusedInAnyLetterCase)
{
    struct Case {
        int mode;
        int index;
        const char* name;
    };
    // Each name belongs to a partition other than the one edited: "abc" and "Abc" meet "ABC" at
    // index 2, and 默认区域 is index 0 while index 1 is modified.
    const Case cases[] = {
        {app::CArearDlg::kAdd, -1, "游戏区"},
        {app::CArearDlg::kAdd, -1, "abc"},
        {app::CArearDlg::kAdd, -1, "默认区域"},
        {app::CArearDlg::kAdd, -1, "游戏区 "}, // the file would give it back without the blank
        {app::CArearDlg::kModify, 1, "默认区域"},
        {app::CArearDlg::kModify, 0, "Abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.clear();
        // The add cases leave both addresses empty, so the one box expected also shows that the
        // name is checked before the addresses.
        EXPECT_EQ(IDCANCEL, Run(c.mode, c.index, [&](HWND d) { SetName(d, c.name); }));
        ExpectOneBox(kNameTaken, MB_ICONEXCLAMATION);
        ExpectNothingChanged(kInitialNames);
    }
}

TEST_F(ArearDlgTest, NameThatCannotComeBackFromTheFileIsRefused)
{
    // Each name holds a character that has a meaning in the file: '|' separates partitions, '<'
    // and '>' enclose the range, brackets and '=' belong to sections and keys, and a line break
    // ends the line.
    const char* const names[] = {"游戏|区", "<新区", "新区>", "[新区", "新区]", "新=区", "新区\r\n二楼", "新区\n",
                                 "\r新区"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Both ways into the editor must refuse the name; modifying works on "ABC" at index 2.
        for (int mode : {app::CArearDlg::kAdd, app::CArearDlg::kModify}) {
            boxes_.clear();
            EXPECT_EQ(IDCANCEL, Run(mode, mode == app::CArearDlg::kAdd ? -1 : 2, [&](HWND d) { SetName(d, name); }));
            ExpectOneBox(kNameUnstorable, MB_ICONERROR);
            ExpectNothingChanged(kInitialNames);
        }
    }
}

// A partition no client can match is refused: the message says what to correct, the
// focus is on it, and nothing changes.
TEST_F(ArearDlgTest, PartitionsNoClientCanMatchAreRefusedAtTheFieldAtFault)
{
    // One refused input and the place where the focus must be while the message is shown.
    struct Case {
        const char* what;
        int index; // modified, or -1 to add
        const char* name;
        DWORD start, end;         // set before the field below is emptied
        int startBlank, endBlank; // the field emptied, or -1
        const char* message;
        int focus;           // the control that has the focus, or whose field has it
        bool focusOnBlank;   // in the one field left blank
    };
    // `a` is below `b`, so passing them in reverse gives a range that runs backwards.
    const DWORD a = MAKEIPADDRESS(10, 1, 1, 1), b = MAKEIPADDRESS(10, 1, 1, 9);
    const char* const kNoName = "分区名称不能为空,请为该分区起个名吧~";
    const char* const kStartIncomplete = "起始IP没有填写完整,请把四段数字都填上吧~";
    const char* const kEndIncomplete = "结束IP没有填写完整,请把四段数字都填上吧~";
    const char* const kBackwards = "起始IP不能大于结束IP,请重新填写结束IP吧~";
    // Unless a case is about the name, its name is acceptable, so that the address fault is the
    // one reported. The last case compares 0x0A000100 with 0x0A0000FF, a start exactly one above
    // the end, although its last byte is the smaller.
    const Case cases[] = {
        {"empty name", -1, "", a, b, -1, -1, kNoName, IDC_EDITOR_NAME, false},
        {"blank name", -1, "  \t", a, b, -1, -1, kNoName, IDC_EDITOR_NAME, false},
        {"name made blank", 1, " ", a, b, -1, -1, kNoName, IDC_EDITOR_NAME, false},
        {"start never typed", -1, "新区", 0, b, 0, -1, kStartIncomplete, IDC_EDITOR_START_IP, true},
        {"start with a blank third field", -1, "新区", a, b, 2, -1, kStartIncomplete, IDC_EDITOR_START_IP, true},
        {"end with a blank last field", 1, "游戏区", a, b, -1, 3, kEndIncomplete, IDC_EDITOR_END_IP, true},
        {"start above the end", -1, "新区", b, a, -1, -1, kBackwards, IDC_EDITOR_END_IP, false},
        {"start one above the end", 2, "ABC", MAKEIPADDRESS(10, 0, 1, 0), MAKEIPADDRESS(10, 0, 0, 255), -1, -1,
         kBackwards, IDC_EDITOR_END_IP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.clear();
        int focusedControl = 0;
        bool focusedBlank = false;
        // The focus is read while the box is up, because the dialog is gone after Run. So the
        // editor has to move the focus before it shows the message.
        onBox_ = [&] {
            HWND focus = GetFocus();
            focusedBlank = GetWindowTextLengthA(focus) == 0;
            // An address control's fields are edits of its own.
            HWND control = GetParent(focus) == dialog_ ? focus : GetParent(focus);
            // For the name the focus is a child of the dialog itself; for an address it is a field
            // one level deeper, and the control around it gives the id. 0 stands for neither.
            focusedControl = GetParent(control) == dialog_ ? GetDlgCtrlID(control) : 0;
        };
        const int mode = c.index < 0 ? app::CArearDlg::kAdd : app::CArearDlg::kModify;
        EXPECT_EQ(IDCANCEL, Run(mode, c.index, [&](HWND d) {
                      SetName(d, c.name);
                      SendDlgItemMessageA(d, IDC_EDITOR_START_IP, IPM_SETADDRESS, 0, c.start);
                      SendDlgItemMessageA(d, IDC_EDITOR_END_IP, IPM_SETADDRESS, 0, c.end);
                      // Emptied only after the addresses are set, since IPM_SETADDRESS fills all
                      // four fields again.
                      if (c.startBlank >= 0)
                          BlankField(d, IDC_EDITOR_START_IP, c.startBlank);
                      if (c.endBlank >= 0)
                          BlankField(d, IDC_EDITOR_END_IP, c.endBlank);
                      // A click on 确定 leaves the focus on it.
                      PostMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, IDOK)), TRUE);
                  }));
        ExpectOneBox(c.message, MB_ICONERROR);
        EXPECT_EQ(c.focus, focusedControl);
        // Checked only where one field was emptied; in the backwards cases all fields hold digits.
        if (c.focusOnBlank) {
            EXPECT_TRUE(focusedBlank);
        }
        ExpectNothingChanged(kInitialNames);
        // The helper compares names only, so an address of each partition modified above is
        // checked here.
        EXPECT_EQ("192.168.1.80", settings_.table.partitions[1]->endIp);
        EXPECT_EQ("10.0.0.1", settings_.table.partitions[2]->startIp);
    }
}

// The range is compared as numbers, not as texts: "9.255.255.255" is below "10.0.0.0".
TEST_F(ArearDlgTest, RangeAcrossAByteBoundaryIsAccepted)
{
    EXPECT_EQ(IDOK, Run(app::CArearDlg::kAdd, -1, [&](HWND d) {
                  SetName(d, "新区");
                  SetAddress(d, IDC_EDITOR_START_IP, 9, 255, 255, 255);
                  SetAddress(d, IDC_EDITOR_END_IP, 10, 0, 0, 0);
              }));
    ExpectOneBox("添加新分区操作成功！", MB_ICONEXCLAMATION);
    EXPECT_EQ(std::string(kThreePartitions) + "|<9.255.255.255-10.0.0.0>新区", TableValue());
}

// A range that shares addresses with another partition's is warned of, naming it: 是
// saves it all the same (a range carved out of another), 否 returns to the editor.
TEST_F(ArearDlgTest, AnOverlappingRangeIsWarnedOfNamingTheOtherPartition)
{
    const char kAsk[] = "该地址段与分区“ABC”的地址段重叠，客户机将取排在前面的分区。\r\n是否仍然保存？";
    const auto overlapping = [](HWND d) {
        SetName(d, "新区");
        SetAddress(d, IDC_EDITOR_START_IP, 10, 0, 0, 9);
        SetAddress(d, IDC_EDITOR_END_IP, 10, 0, 0, 20);
    };
    // With 否 the editor stays open, and the 取消 posted by Run ends it.
    questionAnswer_ = IDNO;
    EXPECT_EQ(IDCANCEL, Run(app::CArearDlg::kAdd, -1, overlapping));
    // Only the question: a declined save reports neither success nor failure.
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(kAsk, boxes_[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONWARNING), boxes_[0].type);
    ExpectNothingChanged({"默认区域", "游戏区", "ABC"});

    boxes_.clear();
    // The same input again, now confirmed: the question comes first and the success message after
    // the save.
    questionAnswer_ = IDYES;
    EXPECT_EQ(IDOK, Run(app::CArearDlg::kAdd, -1, overlapping));
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(kAsk, boxes_[0].text);
    EXPECT_EQ("添加新分区操作成功！", boxes_[1].text);
    EXPECT_EQ(std::string(kThreePartitions) + "|<10.0.0.9-10.0.0.20>新区", TableValue());

    // Next to a range, and a partition modified within its own range, ask nothing.
    boxes_.clear();
    EXPECT_EQ(IDOK, Run(app::CArearDlg::kModify, 2, [](HWND d) {
                  SetAddress(d, IDC_EDITOR_START_IP, 10, 0, 0, 1);
                  SetAddress(d, IDC_EDITOR_END_IP, 10, 0, 0, 8);
              }));
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ("修改分区操作成功！", boxes_[0].text);
}

// Trail bytes that equal a delimiter are part of a character, and blanks the file keeps
// stay; the name reads back as stored.
TEST_F(ArearDlgTest, NameIsStoredAsTheFileGivesItBack)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // What is typed, and what both the file and the settings must hold afterwards.
    const Case cases[] = {
        {"東区", "東区"},         // 0x96 0x7C: trail byte '|'
        {"乕乚", "乕乚"},         // 0x81 0x5B, 0x81 0x5D: trail bytes '[' and ']'
        {"朶", "朶"},             // 0x96 0x5C: trail byte '\\'
        {" 二楼", " 二楼"},       // a leading blank survives
        {"三楼 \t", "三楼"},      // trailing blanks do not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteThreePartitions();
        EXPECT_EQ(IDOK, Run(app::CArearDlg::kAdd, -1, [&](HWND d) {
                      SetName(d, c.typed);
                      SetAddress(d, IDC_EDITOR_START_IP, 0, 0, 0, 0);
                      SetAddress(d, IDC_EDITOR_END_IP, 0, 0, 0, 0);
                  }));
        ExpectOneBox("添加新分区操作成功！", MB_ICONEXCLAMATION);
        EXPECT_EQ(std::string(kThreePartitions) + "|<0.0.0.0-0.0.0.0>" + c.stored, TableValue());
        const storage::DeskSettings reloaded = Reloaded();
        ASSERT_EQ(4u, reloaded.table.partitions.size());
        // The name in the file and the one in memory must agree, so the trailing blanks have to go
        // from both.
        EXPECT_EQ(c.stored, reloaded.table.partitions[3]->name);
        EXPECT_EQ(c.stored, settings_.table.partitions[3]->name);
    }
}

TEST_F(ArearDlgTest, ModifyKeepsItsOwnNameOrTakesAFreeOne)
{
    struct Case {
        int index;
        const char* name;
        const char* table;
    };
    // Its own name is no clash for a partition, nor is the same name in other letters: "ABC" may
    // become "abc". The third case takes a name that no partition has.
    const Case cases[] = {
        {1, "游戏区", "开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.99>游戏区|<10.0.0.1-10.0.0.9>ABC"},
        {2, "abc", "开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.80>游戏区|<10.0.0.1-10.0.0.99>abc"},
        {1, "新游戏区", "开|<0.0.0.0-0.0.0.0>默认区域|<192.168.1.1-192.168.1.99>新游戏区|<10.0.0.1-10.0.0.9>ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteThreePartitions();
        // Taken before the run, because the editor changes this very record.
        const std::string display = DisplaySections(*settings_.table.partitions[c.index]);
        EXPECT_EQ(IDOK, Run(app::CArearDlg::kModify, c.index, [&](HWND d) {
                      SetName(d, c.name);
                      // Only the end address is set; the start in the expected table is the one
                      // the editor filled in itself.
                      if (c.index == 1)
                          SetAddress(d, IDC_EDITOR_END_IP, 192, 168, 1, 99);
                      else
                          SetAddress(d, IDC_EDITOR_END_IP, 10, 0, 0, 99);
                  }));
        ExpectOneBox("修改分区操作成功！", MB_ICONEXCLAMATION);
        ASSERT_EQ(3u, settings_.table.partitions.size());
        EXPECT_EQ(c.name, settings_.table.partitions[c.index]->name);
        EXPECT_EQ(c.table, TableValue());
        const storage::DeskSettings reloaded = Reloaded();
        ASSERT_EQ(3u, reloaded.table.partitions.size());
        // For a renamed partition this holds only if its display settings are found under the new
        // name.
        EXPECT_EQ(display, DisplaySections(*reloaded.table.partitions[c.index])) << "sections under the name";
    }
}

TEST_F(ArearDlgTest, CancelAfterTypingWritesAndChangesNothing)
{
    // Both modes get a name, an address and another reference, none of which may reach the
    // settings or the file without 确定.
    for (int mode : {app::CArearDlg::kAdd, app::CArearDlg::kModify}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(IDCANCEL, Run(mode, mode == app::CArearDlg::kAdd ? -1 : 1,
                                [&](HWND d) {
                                    SetName(d, "网吧新区");
                                    SetAddress(d, IDC_EDITOR_START_IP, 172, 16, 0, 1);
                                    SendDlgItemMessageA(d, IDC_EDITOR_REFERENCE, CB_SETCURSEL, 2, 0);
                                },
                                0));
        EXPECT_TRUE(boxes_.empty());
        ExpectNothingChanged(kInitialNames);
        // Index 1 is the partition the modify round typed over.
        EXPECT_EQ("192.168.1.1", settings_.table.partitions[1]->startIp);
    }
}

// A directory where the new file would be written makes every write of desk.ini fail.
TEST_F(ArearDlgTest, FailedWriteKeepsTheDialogOpenAndTheListAsTheFileHasIt)
{
    struct Case {
        int mode;
        int index;
        const char* message;
    };
    const Case cases[] = {
        {app::CArearDlg::kAdd, -1, "添加新分区操作失败！"},
        {app::CArearDlg::kModify, 1, "修改分区操作失败！"},
    };
    // The name of the new file, written beside desk.ini; a directory of that name is in its way
    // for both cases.
    const std::string obstacle = deskIni_ + ".new";
    ASSERT_TRUE(CreateDirectoryA(obstacle.c_str(), nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        boxes_.clear();
        // Name and range are acceptable and overlap nothing, so the failed write is the only thing
        // left to report.
        EXPECT_EQ(IDCANCEL, Run(c.mode, c.index, [&](HWND d) {
                      SetName(d, "网吧新区");
                      SetAddress(d, IDC_EDITOR_START_IP, 172, 16, 0, 1);
                      SetAddress(d, IDC_EDITOR_END_IP, 172, 16, 0, 9);
                  }));
        ExpectOneBox(c.message, MB_ICONERROR);
        ExpectNothingChanged(kInitialNames);
        EXPECT_EQ("192.168.1.1", settings_.table.partitions[1]->startIp);
    }
}

TEST_F(ArearDlgTest, RetryAfterAFailedWriteSucceeds)
{
    const std::string obstacle = deskIni_ + ".new";
    ASSERT_TRUE(CreateDirectoryA(obstacle.c_str(), nullptr));
    // The obstacle goes while the failure box of the first click is up, so the second click can
    // write. At the second box the call finds nothing to remove, which does no harm.
    onBox_ = [&] { RemoveDirectoryA(obstacle.c_str()); };
    // Two clicks on 确定 with nothing typed between them: the controls must keep their input through
    // the failure.
    EXPECT_EQ(IDOK, Run(app::CArearDlg::kAdd, -1,
                        [&](HWND d) {
                            SetName(d, "网吧新区");
                            SetAddress(d, IDC_EDITOR_START_IP, 10, 1, 1, 1);
                            SetAddress(d, IDC_EDITOR_END_IP, 10, 1, 1, 1);
                        },
                        2));
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ("添加新分区操作失败！", boxes_[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes_[0].type);
    EXPECT_EQ("添加新分区操作成功！", boxes_[1].text);
    // The new name appears once, so the failed try left no partition behind in the list.
    EXPECT_EQ((std::vector<std::string>{"默认区域", "游戏区", "ABC", "网吧新区"}), Names(settings_));
    EXPECT_EQ(std::string(kThreePartitions) + "|<10.1.1.1-10.1.1.1>网吧新区", TableValue());
}

} // namespace
