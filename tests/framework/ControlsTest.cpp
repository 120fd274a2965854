// The control helpers against real controls: what a page reads back is what the control
// holds, code page 936 texts included.
#include "WindowTestSupport.h"

#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/Edit.h"
#include "framework/IpAddress.h"
#include "framework/ListView.h"
#include "framework/RedrawPause.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

using framework_tests::WindowTest;

class ControlsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_INTERNET_CLASSES | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&classes);
        parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }

    HWND Child(const char* windowClass, DWORD style)
    {
        HWND child = CreateWindowExA(0, windowClass, "", WS_CHILD | style, 0, 0, 300, 200, parent, nullptr, nullptr,
                                     nullptr);
        EXPECT_NE(child, nullptr);
        return child;
    }

    HWND parent = nullptr;
};

TEST(LeadingNumber, ReadsTheDigitsATextStartsWith)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"350px", 350}, {"abc", 0}, {"", 0}, {"-20", -20}, {" 12", 12}, {"12 34", 12}, {"+7", 7}, {"99999999999", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::LeadingNumber(c.text), c.value) << c.text;
}

TEST_F(ControlsTest, CheckBoxAndEditHoldWhatWasSet)
{
    const fw::CheckBox box(Child("BUTTON", BS_AUTOCHECKBOX));
    EXPECT_FALSE(box.Checked());
    box.SetChecked(true);
    EXPECT_TRUE(box.Checked());
    box.SetChecked(false);
    EXPECT_FALSE(box.Checked());

    const fw::Edit edit(Child("EDIT", ES_AUTOHSCROLL));
    const std::string long_text(3000, 'x');
    edit.SetText("显示名称 " + long_text);
    EXPECT_EQ(edit.Text(), "显示名称 " + long_text);
    edit.SetText("24号");
    EXPECT_EQ(edit.Number(), 24);
    edit.SetNumber(-6);
    EXPECT_EQ(edit.Text(), "-6");
}

TEST_F(ControlsTest, ComboBoxSelectsByPrefixAndClearsWhenNothingMatches)
{
    const fw::ComboBox box(Child("COMBOBOX", CBS_DROPDOWNLIST));
    box.AddAll({"蓝色天空", "Green", "green2"});
    EXPECT_EQ(box.Items(), (std::vector<std::string>{"蓝色天空", "Green", "green2"}));
    EXPECT_EQ(box.SelectionText(), "");

    EXPECT_TRUE(box.SelectPrefix("GREEN"));
    EXPECT_EQ(box.Selection(), 1);
    EXPECT_TRUE(box.SelectPrefix("蓝色"));
    EXPECT_EQ(box.SelectionText(), "蓝色天空");
    EXPECT_FALSE(box.SelectPrefix("红"));
    EXPECT_EQ(box.Selection(), -1) << "no match leaves no selection, not the last one";

    box.Clear();
    EXPECT_EQ(box.Count(), 0);
}

TEST_F(ControlsTest, ListViewRowsReadBackWhole)
{
    const fw::ListView list(Child(WC_LISTVIEWA, LVS_REPORT));
    list.InsertColumn(0, "分区名", 80);
    list.InsertColumn(1, "备注", 80);
    const std::string remark(700, 'r');
    ASSERT_EQ(list.InsertRow(0, "游戏区"), 0);
    list.SetCell(0, 1, remark);
    ASSERT_EQ(list.InsertRow(1, "办公区"), 1);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Cell(0, 0), "游戏区");
    EXPECT_EQ(list.Cell(0, 1), remark);
    EXPECT_EQ(list.SelectedRow(), -1);
    ListView_SetItemState(list.Handle(), 1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.SelectedRow(), 1);
    list.DeleteAllRows();
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(ControlsTest, ListFilledDuringARedrawPauseIsShownAndRepaintedAfterIt)
{
    ShowWindow(parent, SW_SHOWNA);
    UpdateWindow(parent);
    const fw::ListView list(Child(WC_LISTVIEWA, LVS_REPORT | WS_VISIBLE));
    list.InsertColumn(0, "分区名", 80);
    UpdateWindow(list.Handle());
    {
        const fw::RedrawPause pause(list.Handle());
        for (int row = 0; row < 50; ++row)
            list.InsertRow(row, "游戏区");
        EXPECT_FALSE(GetUpdateRect(list.Handle(), nullptr, FALSE)) << "nothing is painted during the pause";
    }
    EXPECT_TRUE(IsWindowVisible(list.Handle()));
    EXPECT_TRUE(GetUpdateRect(list.Handle(), nullptr, FALSE)) << "the list repaints when the pause ends";
    EXPECT_EQ(list.RowCount(), 50);
    EXPECT_EQ(list.Cell(49, 0), "游戏区");
}

TEST_F(ControlsTest, IpAddressTakesOnlyAddresses)
{
    const fw::IpAddress address(Child(WC_IPADDRESSA, 0));
    address.SetDotted("192.168.0.25");
    EXPECT_EQ(address.Dotted(), "192.168.0.25");
    EXPECT_EQ(address.FilledFields(), 4);
    for (const char* bad : {"192.168.0", "1.2.3.256", "1.2.3.4.5", "a.b.c.d", ""}) {
        address.SetDotted("10.0.0.1");
        address.SetDotted(bad);
        EXPECT_EQ(address.FilledFields(), 0) << bad;
        EXPECT_EQ(address.Dotted(), "0.0.0.0") << bad;
    }
}

// The fields are told apart as the control itself tells them: by the field it focuses.
TEST_F(ControlsTest, IpAddressFindsAndFocusesItsFirstBlankField)
{
    ShowWindow(parent, SW_SHOW);
    const fw::IpAddress address(Child(WC_IPADDRESSA, WS_VISIBLE));
    address.Clear();
    EXPECT_EQ(address.FirstBlankField(), 0);
    address.SetDotted("10.1.2.3");
    EXPECT_EQ(address.FirstBlankField(), -1);
    for (int field : {3, 1}) {
        address.FocusField(field);
        HWND focused = GetFocus();
        ASSERT_TRUE(IsChild(address.Handle(), focused)) << field;
        SetWindowTextA(focused, "");
        EXPECT_EQ(address.FirstBlankField(), field);
    }
    EXPECT_EQ(address.FilledFields(), 2);
}

} // namespace
