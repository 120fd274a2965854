// Modeless child pages inside a tab control: created with their host, shown and hidden by
// the tab's selection, handling their own controls, and destroyed with the host or alone.
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include <memory>

namespace {

using framework_tests::CHostDlg;
using framework_tests::CPageDlg;
using framework_tests::WindowTest;

class ChildPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr));
        host.Show(true);
    }

    // A mouse click on a tab header, as the operator selects a tab.
    void ClickTab(int index)
    {
        RECT header;
        ASSERT_TRUE(TabCtrl_GetItemRect(host.Tabs(), index, &header));
        LPARAM point = MAKELPARAM((header.left + header.right) / 2, (header.top + header.bottom) / 2);
        SendMessageA(host.Tabs(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(host.Tabs(), WM_LBUTTONUP, 0, point);
    }

    CHostDlg host;
};

TEST_F(ChildPageTest, PagesAreChildrenOfTheTabControlAndFollowItsSelection)
{
    for (CPageDlg& page : host.pages) {
        ASSERT_NE(page.m_hWnd, nullptr);
        EXPECT_EQ(GetParent(page.m_hWnd), host.Tabs());
        EXPECT_TRUE(GetWindowLongPtrA(page.m_hWnd, GWL_STYLE) & WS_CHILD);
    }
    EXPECT_TRUE(IsWindowVisible(host.pages[0].m_hWnd));
    EXPECT_FALSE(IsWindowVisible(host.pages[1].m_hWnd));

    ClickTab(1);
    EXPECT_EQ(TabCtrl_GetCurSel(host.Tabs()), 1);
    EXPECT_FALSE(IsWindowVisible(host.pages[0].m_hWnd));
    EXPECT_TRUE(IsWindowVisible(host.pages[1].m_hWnd));

    ClickTab(0);
    EXPECT_TRUE(IsWindowVisible(host.pages[0].m_hWnd));
    EXPECT_FALSE(IsWindowVisible(host.pages[1].m_hWnd));
}

TEST_F(ChildPageTest, EachPageHandlesItsOwnControls)
{
    // The hidden page's controls work too; a page keeps its state while hidden.
    SendMessageA(host.pages[1].GetDlgItem(IDC_FW_PAGE_BUTTON), BM_CLICK, 0, 0);
    host.pages[1].SetItemText(IDC_FW_PAGE_EDIT, "北京市某某网吧");
    EXPECT_EQ(host.pages[0].buttonClicks, 0);
    EXPECT_EQ(host.pages[1].buttonClicks, 1);
    EXPECT_EQ(host.pages[1].GetItemText(IDC_FW_PAGE_EDIT), "北京市某某网吧");
    EXPECT_EQ(host.pages[0].GetItemText(IDC_FW_PAGE_EDIT), "");
}

TEST_F(ChildPageTest, DestroyingTheHostUnbindsItsPages)
{
    HWND pageWindow = host.pages[1].m_hWnd;
    DestroyWindow(host.m_hWnd);
    EXPECT_EQ(host.m_hWnd, nullptr);
    EXPECT_EQ(host.pages[0].m_hWnd, nullptr);
    EXPECT_EQ(host.pages[1].m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(pageWindow));
}

TEST_F(ChildPageTest, DestroyingAPageObjectDestroysOnlyItsWindow)
{
    auto extra = std::make_unique<CPageDlg>();
    ASSERT_TRUE(extra->Create(host.Tabs()));
    HWND extraWindow = extra->m_hWnd;
    ASSERT_TRUE(IsChild(host.Tabs(), extraWindow));

    extra.reset();

    EXPECT_FALSE(IsWindow(extraWindow));
    EXPECT_TRUE(IsWindow(host.m_hWnd));
    EXPECT_TRUE(IsWindow(host.pages[0].m_hWnd));
}

} // namespace
