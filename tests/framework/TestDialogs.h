/*
 * Three CDialog subclasses route commands, notifications and private messages through message maps
 * chained to CDialog's own, so a test drives a window by sending to it and observes it through
 * public callbacks, counters and page members. The host builds its tabs and both child pages
 * during initialisation; after that a selection change only switches which page is visible. Ending
 * a dialog and quitting the thread's message loop are separate messages, and the form alone
 * handles the second.
 */
#pragma once
// Dialogs over the test templates, shared by the framework tests.
#include "TestDialogIds.h"

#include "framework/Dialog.h"

#include <commctrl.h>

#include <functional>

namespace framework_tests {

// Test-private messages.
constexpr UINT kEndWith = WM_APP + 60;  // EndDialog(WPARAM)
constexpr UINT kQuitWith = WM_APP + 61; // PostQuitMessage(WPARAM)

// IDD_FW_FORM: ends on kEndWith, quits on kQuitWith, runs onApply for 应用.
class CFormDlg : public fw::CDialog {
public:
    CFormDlg() : CDialog(IDD_FW_FORM) {}
    std::function<void()> onApply;

protected:
    // Built on the first call and shared by all instances, which works because the entries hold
    // member pointers and no object.
    const fw::MessageMap& Messages() const override
    {
        static const fw::MessageMap map(CDialog::Messages(), {
            fw::OnCommand(IDC_FW_APPLY, BN_CLICKED, &CFormDlg::OnApply),
            fw::OnMessage(kEndWith, &CFormDlg::OnEndWith),
            fw::OnMessage(kQuitWith, &CFormDlg::OnQuitWith),
        });
        return map;
    }

private:
    void OnApply()
    {
        // Calling an empty std::function throws, so a test that sets no callback can still click
        // the button.
        if (onApply)
            onApply();
    }
    LRESULT OnEndWith(WPARAM result, LPARAM)
    {
        EndDialog(static_cast<INT_PTR>(result));
        return 0;
    }
    LRESULT OnQuitWith(WPARAM code, LPARAM)
    {
        PostQuitMessage(static_cast<int>(code));
        return 0;
    }
};

// IDD_FW_PAGE: counts its button's clicks; can swallow Enter before any dialog sees it.
class CPageDlg : public fw::CDialog {
public:
    CPageDlg() : CDialog(IDD_FW_PAGE) {}
    int buttonClicks = 0;
    std::function<void()> onButton;
    bool swallowEnter = false;

    bool PreTranslateMessage(MSG& msg) override
    {
        return swallowEnter && msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
    }

protected:
    const fw::MessageMap& Messages() const override
    {
        static const fw::MessageMap map(CDialog::Messages(), {
            fw::OnCommand(IDC_FW_PAGE_BUTTON, BN_CLICKED, &CPageDlg::OnButton),
        });
        return map;
    }

private:
    void OnButton()
    {
        // Counted before the callback runs, so a callback on the first click already reads 1.
        ++buttonClicks;
        if (onButton)
            onButton();
    }
};

// IDD_FW_HOST: two pages in its tab control, as the configuration window holds its pages:
// created at initialisation, the first one shown, switched by the tab's selection.
class CHostDlg : public fw::CDialog {
public:
    CHostDlg() : CDialog(IDD_FW_HOST) {}
    CPageDlg pages[2];

    HWND Tabs() const { return GetDlgItem(IDC_FW_TABS); }

protected:
    BOOL OnInitDialog() override
    {
        HWND tabs = Tabs();
        const char* titles[] = {"第一页", "第二页"};
        for (int i = 0; i < 2; ++i) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            // The struct's text pointer is not const because it also serves for reading items
            // back; inserting only reads the text.
            item.pszText = const_cast<char*>(titles[i]);
            SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        }
        RECT area;
        GetClientRect(tabs, &area);
        // FALSE turns the control's whole rectangle into the area left beside the labels, so the
        // tabs are inserted first. The result is in the tab control's client coordinates, which
        // MoveWindow needs for its children.
        TabCtrl_AdjustRect(tabs, FALSE, &area);
        for (CPageDlg& page : pages) {
            page.Create(tabs);
            MoveWindow(page.m_hWnd, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        }
        ShowPage(0);
        return TRUE;
    }

    const fw::MessageMap& Messages() const override
    {
        static const fw::MessageMap map(CDialog::Messages(), {
            fw::OnNotify(IDC_FW_TABS, TCN_SELCHANGE, &CHostDlg::OnTabChanged),
            fw::OnMessage(kEndWith, &CHostDlg::OnEndWith),
        });
        return map;
    }

private:
    void ShowPage(int index)
    {
        // One page is shown and the other hidden; an index of -1, the control's answer for no
        // selection, hides both.
        for (int i = 0; i < 2; ++i)
            pages[i].Show(i == index);
    }
    void OnTabChanged(NMHDR&) { ShowPage(TabCtrl_GetCurSel(Tabs())); }
    LRESULT OnEndWith(WPARAM result, LPARAM)
    {
        EndDialog(static_cast<INT_PTR>(result));
        return 0;
    }
};

} // namespace framework_tests
