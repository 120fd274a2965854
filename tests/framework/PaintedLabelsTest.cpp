// A dialog that draws its plain labels itself: which labels it takes, that it draws them
// as the static controls did, pixel for pixel, and that the dialog's keyboard groups stay
// as they were. Beneath it, the template reader gives back the resource byte for byte.
#include "TestDialogIds.h"
#include "WindowTestSupport.h"

#include "framework/DialogTemplate.h"
#include "framework/Text.h"
#include "tests/support/WindowPixels.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using framework_tests::WindowTest;

std::vector<BYTE> ResourceBytes(UINT id)
{
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    return std::vector<BYTE>(bytes, bytes + SizeofResource(module, resource));
}

TEST(DialogTemplateTest, WritesBackWhatItReadAndRefusesWhatIsCutShort)
{
    const std::vector<BYTE> resource = ResourceBytes(IDD_FW_LABELS);
    const std::optional<fw::DialogTemplate> read = fw::ReadDialogTemplate(resource.data(), resource.size());
    ASSERT_TRUE(read);
    ASSERT_EQ(16u, read->items.size());
    EXPECT_EQ(L"Button", read->items[0].ClassName());
    EXPECT_EQ(L"分组", read->items[0].TitleText());
    EXPECT_EQ(L"Edit", read->items[2].ClassName());
    EXPECT_EQ(static_cast<DWORD>(IDC_FW_LABELS_EDIT), read->items[2].id);

    const std::vector<DWORD> written = fw::WriteDialogTemplate(*read);
    const size_t size = written.size() * sizeof(DWORD);
    // The resource compiler pads the resource to a double word too.
    ASSERT_EQ((resource.size() + 3) / 4 * 4, size);
    EXPECT_EQ(0, memcmp(resource.data(), written.data(), resource.size()));

    for (size_t cut = 0; cut + 4 <= resource.size(); ++cut)
        EXPECT_FALSE(fw::ReadDialogTemplate(resource.data(), cut)) << cut << " bytes";
    std::vector<BYTE> plain = resource;
    plain[0] = 0; // not an extended template
    EXPECT_FALSE(fw::ReadDialogTemplate(plain.data(), plain.size()));
}

struct OpenDialog {
    fw::CDialog dialog{IDD_FW_LABELS};
    explicit OpenDialog(bool drawsLabels)
    {
        if (drawsLabels)
            dialog.DrawPlainLabels();
        EXPECT_TRUE(dialog.Create(nullptr));
        SetWindowPos(dialog.m_hWnd, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
};

std::vector<std::string> ChildTexts(HWND dialog)
{
    std::vector<std::string> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        texts.push_back(fw::WindowText(child));
    return texts;
}

TEST_F(WindowTest, PlainLabelsAreDrawnByTheDialogAndTheRestStayWindows)
{
    OpenDialog drawn(true);
    std::vector<std::string> labels;
    for (const fw::PaintedLabel& label : drawn.dialog.PlainLabels())
        labels.push_back(text::Narrow(label.text));
    const std::vector<std::string> expected = {"所在城市：", "右对齐的说明", "居中的两行说明，长到要在框里折成两行才放得下",
                                               "不带前缀 & 号", "选项："};
    EXPECT_EQ(expected, labels);
    // A mnemonic, an id, a hidden or disabled look, a border and an ellipsis need a window.
    const std::vector<std::string> windows = {"分组", "",     "名称(&N)：", "隐藏", "凹陷", "灰色",
                                              "省略", "可点击", "甲",       "乙",   "确定"};
    EXPECT_EQ(windows, ChildTexts(drawn.dialog.m_hWnd));

    OpenDialog asWindows(false);
    EXPECT_TRUE(asWindows.dialog.PlainLabels().empty());
    EXPECT_EQ(16u, ChildTexts(asWindows.dialog.m_hWnd).size());
}

TEST_F(WindowTest, DrawnLabelsLookAsTheStaticControlsDid)
{
    std::vector<RECT> places;
    testing_support::WindowPixels withLabels, withStatics;
    {
        OpenDialog drawn(true);
        for (const fw::PaintedLabel& label : drawn.dialog.PlainLabels())
            places.push_back(fw::PaintedLabels::Place(drawn.dialog.m_hWnd, label));
        withLabels = testing_support::CaptureClient(drawn.dialog.m_hWnd);
    }
    {
        OpenDialog asWindows(false);
        withStatics = testing_support::CaptureClient(asWindows.dialog.m_hWnd);
    }
    ASSERT_EQ(withStatics.width, withLabels.width);
    ASSERT_EQ(withStatics.height, withLabels.height);
    ASSERT_EQ(5u, places.size());
    for (const RECT& place : places) {
        int differing = 0, inked = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x) {
                differing += withLabels.At(x, y) != withStatics.At(x, y);
                inked += withLabels.At(x, y) != withLabels.At(place.left, place.top);
            }
        EXPECT_EQ(0, differing) << "at " << place.left << "," << place.top;
        EXPECT_GT(inked, 20) << "nothing drawn at " << place.left << "," << place.top;
    }
}

// A themed control draws its parent's background under it by asking the parent to print
// its client area; the labels must be part of it.
TEST_F(WindowTest, LabelsArePartOfThePrintedClientArea)
{
    OpenDialog drawn(true);
    const testing_support::WindowPixels printed = testing_support::PrintClient(drawn.dialog.m_hWnd);
    for (const fw::PaintedLabel& label : drawn.dialog.PlainLabels()) {
        const RECT place = fw::PaintedLabels::Place(drawn.dialog.m_hWnd, label);
        int inked = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                inked += printed.ColourAt(x, y) != RGB(255, 255, 255);
        EXPECT_GT(inked, 20) << text::Narrow(label.text);
    }
}

// The controls that the arrow keys reach from `control`, by id, leaving out labels.
std::set<int> GroupOf(HWND dialog, int control)
{
    std::set<int> group;
    HWND at = GetDlgItem(dialog, control);
    for (int step = 0; step < 32; ++step) {
        at = GetNextDlgGroupItem(dialog, at, FALSE);
        const int id = GetDlgCtrlID(at);
        if (id != -1 && id != 0xFFFF)
            group.insert(id);
    }
    return group;
}

TEST_F(WindowTest, TakingTheLabelsKeepsTheKeyboardGroups)
{
    OpenDialog drawn(true);
    OpenDialog asWindows(false);
    // The radio buttons stay a group of two: the label that started it hands the start on,
    // or they would join the link before it.
    const std::set<int> radios = {IDC_FW_LABELS_FIRST, IDC_FW_LABELS_SECOND};
    EXPECT_EQ(radios, GroupOf(asWindows.dialog.m_hWnd, IDC_FW_LABELS_FIRST));
    EXPECT_EQ(radios, GroupOf(drawn.dialog.m_hWnd, IDC_FW_LABELS_FIRST));
    for (int id : {IDC_FW_LABELS_EDIT, IDC_FW_LABELS_LINK, IDC_FW_LABELS_SECOND, IDOK}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(GroupOf(asWindows.dialog.m_hWnd, id), GroupOf(drawn.dialog.m_hWnd, id));
    }
}

} // namespace
