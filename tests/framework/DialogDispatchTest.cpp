// Commands, notifications and messages reach the handlers that a dialog's table names,
// through the base tables too; controls bound to objects see their reflected messages first.
#include "TestDialogIds.h"
#include "WindowTestSupport.h"

#include "framework/Static.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using framework_tests::WindowTest;

// A private message of the kind the program sends its windows, with a path argument.
constexpr UINT WM_TEST_SAVE = WM_APP + 0x100;

// A base with one handler of its own, as a family of pages shares one.
class CBaseFormDlg : public fw::CDialog {
public:
    CBaseFormDlg() : CDialog(IDD_FW_FORM) {}
    int otherClicks = 0;

protected:
    const fw::MessageMap& Messages() const override
    {
        static const fw::MessageMap map(CDialog::Messages(), {
            fw::OnCommand(IDC_FW_OTHER, BN_CLICKED, &CBaseFormDlg::OnOther),
        });
        return map;
    }

private:
    void OnOther() { ++otherClicks; }
};

class CFormDlg : public CBaseFormDlg {
public:
    int applyClicks = 0;
    int editChanges = 0;
    int okPresses = 0;
    int labelClicks = 0;
    std::vector<NMLISTVIEW> itemChanges;
    std::vector<std::string> savedPaths;
    bool keepCaption = false;
    std::vector<std::string> captionsOffered;

protected:
    const fw::MessageMap& Messages() const override
    {
        static const fw::MessageMap map(CBaseFormDlg::Messages(), {
            fw::OnCommand(IDC_FW_APPLY, BN_CLICKED, &CFormDlg::OnApply),
            fw::OnCommand(IDC_FW_EDIT, EN_CHANGE, &CFormDlg::OnEditChange),
            fw::OnCommand(IDC_FW_LABEL, STN_CLICKED, &CFormDlg::OnLabelClicked),
            fw::OnNotify(IDC_FW_LIST, LVN_ITEMCHANGED, &CFormDlg::OnItemChanged),
            fw::OnMessage(WM_TEST_SAVE, &CFormDlg::OnSaveConfig),
            fw::OnMessage(WM_SETTEXT, &CFormDlg::OnSetText),
        });
        return map;
    }
    void OnOK() override { ++okPresses; }

private:
    void OnApply() { ++applyClicks; }
    void OnEditChange() { ++editChanges; }
    void OnLabelClicked() { ++labelClicks; }
    void OnItemChanged(NMHDR& header) { itemChanges.push_back(reinterpret_cast<NMLISTVIEW&>(header)); }
    LRESULT OnSaveConfig(WPARAM path, LPARAM)
    {
        savedPaths.push_back(path ? reinterpret_cast<const char*>(path) : "");
        return 42;
    }
    std::optional<LRESULT> OnSetText(WPARAM, LPARAM text)
    {
        captionsOffered.push_back(reinterpret_cast<const char*>(text));
        if (keepCaption)
            return TRUE;
        return std::nullopt;
    }
};

class DialogDispatchTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(form.Create(nullptr));
        form.Show(true);
    }

    void Click(int id) { SendMessageA(form.GetDlgItem(id), BM_CLICK, 0, 0); }

    CFormDlg form;
};

TEST_F(DialogDispatchTest, CommandsReachTheHandlerOfTheirIdAndCode)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        int apply, other, ok, edit;
    };
    const Case cases[] = {
        {"click on 应用", [this] { Click(IDC_FW_APPLY); }, 1, 0, 0, 0},
        {"click on 其它, in the base table", [this] { Click(IDC_FW_OTHER); }, 0, 1, 0, 0},
        {"click on 确定, CDialog's entry calls the override",
         [this] { Click(IDOK); }, 0, 0, 1, 0},
        {"IDOK without a control, as from Enter",
         [this] { SendMessageA(form.m_hWnd, WM_COMMAND, IDOK, 0); }, 0, 0, 1, 0},
        {"another code from 应用",
         [this] {
             SendMessageA(form.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FW_APPLY, BN_DOUBLECLICKED),
                          reinterpret_cast<LPARAM>(form.GetDlgItem(IDC_FW_APPLY)));
         },
         0, 0, 0, 0},
        {"text set into the edit", [this] { form.SetItemText(IDC_FW_EDIT, "网吧"); }, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.applyClicks = form.otherClicks = form.okPresses = form.editChanges = 0;
        c.act();
        EXPECT_EQ(form.applyClicks, c.apply);
        EXPECT_EQ(form.otherClicks, c.other);
        EXPECT_EQ(form.okPresses, c.ok);
        EXPECT_EQ(form.editChanges, c.edit);
    }
    // The overridden OnOK kept the dialog.
    EXPECT_TRUE(IsWindow(form.m_hWnd));
}

TEST_F(DialogDispatchTest, NotificationCarriesItsHeaderToTheHandler)
{
    HWND list = form.GetDlgItem(IDC_FW_LIST);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>("默认区域");
    ASSERT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 0);
    form.itemChanges.clear();

    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);

    ASSERT_EQ(form.itemChanges.size(), 1u);
    const NMLISTVIEW& change = form.itemChanges[0];
    EXPECT_EQ(change.hdr.hwndFrom, list);
    EXPECT_EQ(change.hdr.idFrom, static_cast<UINT_PTR>(IDC_FW_LIST));
    EXPECT_EQ(change.iItem, 0);
    EXPECT_TRUE(change.uNewState & LVIS_SELECTED);
    EXPECT_FALSE(change.uOldState & LVIS_SELECTED);
}

TEST_F(DialogDispatchTest, PrivateMessageGetsItsArgumentAndReturnsItsResult)
{
    const char path[] = "C:\\澜岳\\Packet\\lyzmPacket.ini";
    EXPECT_EQ(SendMessageA(form.m_hWnd, WM_TEST_SAVE, reinterpret_cast<WPARAM>(path), 0), 42);
    ASSERT_TRUE(PostMessageA(form.m_hWnd, WM_TEST_SAVE, 0, 0));
    EXPECT_EQ(form.savedPaths.size(), 1u) << "a posted message waits for the loop";
    framework_tests::PumpMessages();
    EXPECT_EQ(form.savedPaths, (std::vector<std::string>{path, ""}));
}

TEST_F(DialogDispatchTest, MessageHandlerCanLeaveTheMessageToTheDefault)
{
    struct Case {
        bool keep;
        const char* expectedCaption;
    };
    for (const Case& c : {Case{true, "框架测试"}, Case{false, "当前配置分区：默认区域"}}) {
        SCOPED_TRACE(c.keep ? "handled" : "left to the default");
        form.keepCaption = c.keep;
        form.captionsOffered.clear();
        form.SetText("当前配置分区：默认区域");
        EXPECT_EQ(form.captionsOffered, std::vector<std::string>{"当前配置分区：默认区域"});
        EXPECT_EQ(form.GetText(), c.expectedCaption);
    }
}

// A label that handles its own click and colour query, as the hyperlink label does.
class CReflectingLabel : public fw::CStatic {
public:
    CReflectingLabel() : brush(CreateSolidBrush(RGB(0, 0, 255))) {}
    ~CReflectingLabel() override { DeleteObject(brush); }
    HBRUSH brush;
    int clicks = 0;
    int drawings = 0;

    bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override
    {
        if (message == WM_CTLCOLORSTATIC) {
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
            ++clicks;
            return true;
        }
        if (message == WM_DRAWITEM) {
            ++drawings;
            result = TRUE;
            return true;
        }
        return false;
    }
};

TEST_F(DialogDispatchTest, BoundControlHandlesItsReflectedMessagesBeforeTheDialog)
{
    HWND labelWindow = form.GetDlgItem(IDC_FW_LABEL);
    HDC dc = GetDC(labelWindow);
    auto clickLabel = [&] {
        SendMessageA(labelWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(labelWindow, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    };
    auto colourQuery = [&] {
        return SendMessageA(form.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(labelWindow));
    };
    {
        CReflectingLabel label;
        ASSERT_TRUE(label.SubclassDlgItem(IDC_FW_LABEL, form.m_hWnd));
        ASSERT_TRUE(label.HasNotifyStyle());
        clickLabel();
        EXPECT_EQ(label.clicks, 1);
        EXPECT_EQ(form.labelClicks, 0);
        // A colour query's result is the brush itself, not a "handled" flag.
        EXPECT_EQ(colourQuery(), reinterpret_cast<LRESULT>(label.brush));

        // An owner-drawn control draws itself; a menu item's drawing (id 0) is not a control's.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = IDC_FW_LABEL;
        item.hwndItem = labelWindow;
        item.hDC = dc;
        EXPECT_EQ(SendMessageA(form.m_hWnd, WM_DRAWITEM, IDC_FW_LABEL, reinterpret_cast<LPARAM>(&item)), TRUE);
        item.CtlType = ODT_MENU;
        SendMessageA(form.m_hWnd, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(label.drawings, 1);
    }
    clickLabel();
    EXPECT_EQ(form.labelClicks, 1) << "without the object the dialog's own entry gets the click";
    ReleaseDC(labelWindow, dc);
}

} // namespace
