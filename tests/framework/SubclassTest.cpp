// A control bound with SubclassDlgItem sees its own messages first, keeps its own
// behaviour through the original procedure, and is unbound when either side goes away.
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include "framework/Static.h"

#include <map>

namespace {

using framework_tests::CFormDlg;
using framework_tests::WindowTest;

constexpr UINT kPing = WM_APP + 70;
constexpr LRESULT kPong = 77;

class CCountingLabel : public fw::CStatic {
public:
    std::map<UINT, int> seen;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ++seen[message];
        if (message == kPing)
            return kPong;
        return DefaultProc(message, wParam, lParam);
    }
};

class SubclassTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(form.Create(nullptr));
        form.Show(true);
        labelWindow = form.GetDlgItem(IDC_FW_LABEL);
        originalProc = GetWindowLongPtrA(labelWindow, GWLP_WNDPROC);
    }

    CFormDlg form;
    HWND labelWindow = nullptr;
    LONG_PTR originalProc = 0;
};

TEST_F(SubclassTest, BoundControlSeesItsMessagesAndKeepsItsOwnBehaviour)
{
    CCountingLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
    EXPECT_EQ(label.m_hWnd, labelWindow);
    EXPECT_EQ(fw::CWnd::FromHandle(labelWindow), &label);
    EXPECT_EQ(label.GetDlgCtrlID(), IDC_FW_LABEL);

    label.SetText("官网：");
    EXPECT_EQ(label.seen[WM_SETTEXT], 1);
    EXPECT_EQ(form.GetItemText(IDC_FW_LABEL), "官网：") << "the static control stored the text";

    EXPECT_EQ(SendMessageA(labelWindow, kPing, 0, 0), kPong);

    InvalidateRect(labelWindow, nullptr, TRUE);
    UpdateWindow(labelWindow);
    EXPECT_EQ(label.seen[WM_PAINT], 1);
}

TEST_F(SubclassTest, UnsubclassGivesTheControlItsProcedureBack)
{
    CCountingLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
    EXPECT_NE(GetWindowLongPtrA(labelWindow, GWLP_WNDPROC), originalProc);

    EXPECT_EQ(label.UnsubclassWindow(), labelWindow);
    EXPECT_EQ(GetWindowLongPtrA(labelWindow, GWLP_WNDPROC), originalProc);
    EXPECT_EQ(label.m_hWnd, nullptr);
    EXPECT_EQ(fw::CWnd::FromHandle(labelWindow), nullptr);
    SetWindowTextA(labelWindow, "QQ群：");
    EXPECT_EQ(label.seen[WM_SETTEXT], 0);
    EXPECT_EQ(SendMessageA(labelWindow, kPing, 0, 0), 0);

    // The same object binds again.
    ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
    EXPECT_EQ(SendMessageA(labelWindow, kPing, 0, 0), kPong);
}

TEST_F(SubclassTest, BindingEndsWhenTheWindowIsDestroyed)
{
    CCountingLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
    const HWND formWindow = form.m_hWnd;
    EXPECT_EQ(fw::CWnd::FromHandle(formWindow), &form);

    DestroyWindow(form.m_hWnd);

    // A later window may get the same handle: it must not find these objects.
    EXPECT_EQ(fw::CWnd::FromHandle(labelWindow), nullptr);
    EXPECT_EQ(fw::CWnd::FromHandle(formWindow), nullptr);
    EXPECT_EQ(label.seen[WM_DESTROY], 1);
    EXPECT_EQ(label.seen[WM_NCDESTROY], 0) << "the last message goes to the control only";
    EXPECT_EQ(label.m_hWnd, nullptr);
    EXPECT_EQ(form.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(labelWindow));
}

TEST_F(SubclassTest, ObjectDestroyedFirstLeavesAWorkingControl)
{
    {
        CCountingLabel label;
        ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
    }
    EXPECT_EQ(GetWindowLongPtrA(labelWindow, GWLP_WNDPROC), originalProc);
    EXPECT_EQ(fw::CWnd::FromHandle(labelWindow), nullptr);
    form.SetItemText(IDC_FW_LABEL, "使用教程");
    EXPECT_EQ(form.GetItemText(IDC_FW_LABEL), "使用教程");
}

TEST_F(SubclassTest, BindingFailsForMissingOrTakenControls)
{
    CCountingLabel label;
    EXPECT_FALSE(label.SubclassDlgItem(9999, form.m_hWnd));
    EXPECT_EQ(label.m_hWnd, nullptr);

    ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
    CCountingLabel second;
    EXPECT_FALSE(second.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd)) << "the control is taken";
    EXPECT_FALSE(label.SubclassDlgItem(IDC_FW_EDIT, form.m_hWnd)) << "the object is bound";
    EXPECT_EQ(SendMessageA(labelWindow, kPing, 0, 0), kPong);
    EXPECT_EQ(second.seen[kPing], 0);
}

} // namespace
