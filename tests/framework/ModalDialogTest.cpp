// Modal dialogs: ended by the user's actions, nested in each other, opened from a page,
// with the pages' key filter running inside the modal loop.
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include <functional>

namespace {

using framework_tests::CFormDlg;
using framework_tests::CHostDlg;
using framework_tests::kEndWith;
using framework_tests::ScopedOpenedHook;
using framework_tests::WindowTest;

void PostKey(HWND window, WPARAM key)
{
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 1 | (3u << 30));
}

using ModalDialogTest = WindowTest;

TEST_F(ModalDialogTest, EndsWithTheResultOfTheUsersAction)
{
    struct Case {
        const char* what;
        std::function<void(fw::CDialog&)> act;
        INT_PTR expected;
    };
    const Case cases[] = {
        {"click on 确定", [](fw::CDialog& d) { PostMessageA(d.GetDlgItem(IDOK), BM_CLICK, 0, 0); }, IDOK},
        {"click on 取消", [](fw::CDialog& d) { PostMessageA(d.GetDlgItem(IDCANCEL), BM_CLICK, 0, 0); }, IDCANCEL},
        {"close box", [](fw::CDialog& d) { PostMessageA(d.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        {"Enter in the edit", [](fw::CDialog& d) { PostKey(d.GetDlgItem(IDC_FW_EDIT), VK_RETURN); }, IDOK},
        {"Escape in the edit", [](fw::CDialog& d) { PostKey(d.GetDlgItem(IDC_FW_EDIT), VK_ESCAPE); }, IDCANCEL},
        {"a handler's EndDialog", [](fw::CDialog& d) { PostMessageA(d.m_hWnd, kEndWith, 7, 0); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFormDlg form;
        bool opened = false;
        ScopedOpenedHook hook([&](fw::CDialog& d) {
            opened = true;
            c.act(d);
        });
        EXPECT_EQ(form.DoModal(), c.expected);
        EXPECT_TRUE(opened);
        EXPECT_EQ(form.m_hWnd, nullptr);
        framework_tests::PumpMessages();
    }
}

TEST_F(ModalDialogTest, NestedModalDisablesItsOwnerUntilItEnds)
{
    CFormDlg outer;
    CFormDlg inner;
    HWND outerWindow = nullptr;
    HWND innerOwner = nullptr;
    bool outerEnabledDuring = true;
    bool outerEnabledAfter = false;
    INT_PTR innerResult = 0;
    ScopedOpenedHook hook([&](fw::CDialog& d) {
        if (&d == &outer) {
            outerWindow = d.m_hWnd;
            PostMessageA(d.GetDlgItem(IDC_FW_APPLY), BM_CLICK, 0, 0);
        } else {
            innerOwner = GetWindow(d.m_hWnd, GW_OWNER);
            outerEnabledDuring = IsWindowEnabled(outerWindow);
            PostMessageA(d.GetDlgItem(IDOK), BM_CLICK, 0, 0);
        }
    });
    outer.onApply = [&] {
        innerResult = inner.DoModal(outer.m_hWnd);
        outerEnabledAfter = IsWindowEnabled(outer.m_hWnd);
        PostMessageA(outer.m_hWnd, kEndWith, 9, 0);
    };

    EXPECT_EQ(outer.DoModal(), 9);
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(innerOwner, outerWindow);
    EXPECT_FALSE(outerEnabledDuring);
    EXPECT_TRUE(outerEnabledAfter);
}

TEST_F(ModalDialogTest, ModalOpenedFromAPageIsOwnedByTheTopLevelWindow)
{
    CHostDlg host;
    CFormDlg inner;
    HWND hostWindow = nullptr;
    HWND innerOwner = nullptr;
    bool hostEnabledDuring = true;
    bool hostEnabledAfter = false;
    INT_PTR innerResult = 0;
    ScopedOpenedHook hook([&](fw::CDialog& d) {
        if (&d == &host) {
            hostWindow = d.m_hWnd;
            PostMessageA(host.pages[0].GetDlgItem(IDC_FW_PAGE_BUTTON), BM_CLICK, 0, 0);
        } else if (&d == &inner) {
            innerOwner = GetWindow(d.m_hWnd, GW_OWNER);
            hostEnabledDuring = IsWindowEnabled(host.m_hWnd);
            PostMessageA(d.m_hWnd, kEndWith, 3, 0);
        }
    });
    host.pages[0].onButton = [&] {
        innerResult = inner.DoModal(host.pages[0].m_hWnd);
        hostEnabledAfter = IsWindowEnabled(host.m_hWnd);
        PostMessageA(host.m_hWnd, kEndWith, 4, 0);
    };

    EXPECT_EQ(host.DoModal(), 4);
    EXPECT_EQ(innerResult, 3);
    EXPECT_EQ(innerOwner, hostWindow) << "not the page, which is a child window";
    EXPECT_FALSE(hostEnabledDuring);
    EXPECT_TRUE(hostEnabledAfter);
}

TEST_F(ModalDialogTest, PageFiltersKeysBeforeTheModalLoopUsesThem)
{
    struct Case {
        bool swallowEnter;
        INT_PTR expected; // Enter reaches the host's default button unless the page swallows it
    };
    for (const Case& c : {Case{false, IDOK}, Case{true, 5}}) {
        SCOPED_TRACE(c.swallowEnter ? "page swallows Enter" : "page lets Enter pass");
        CHostDlg host;
        host.pages[0].swallowEnter = c.swallowEnter;
        ScopedOpenedHook hook([&](fw::CDialog& d) {
            if (&d != &host)
                return;
            PostKey(host.pages[0].GetDlgItem(IDC_FW_PAGE_EDIT), VK_RETURN);
            PostMessageA(host.m_hWnd, kEndWith, 5, 0);
        });
        EXPECT_EQ(host.DoModal(), c.expected);
        // What the ended dialog left unread must not reach the next one.
        framework_tests::PumpMessages();
    }
}

TEST_F(ModalDialogTest, MissingTemplateOpensNothing)
{
    fw::CDialog missing(IDD_FW_MISSING);
    bool opened = false;
    ScopedOpenedHook hook([&](fw::CDialog&) { opened = true; });
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(nullptr));
    EXPECT_FALSE(opened);
    EXPECT_EQ(missing.m_hWnd, nullptr);
}

} // namespace
