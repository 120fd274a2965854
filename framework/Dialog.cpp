#include "framework/Dialog.h"

#include "framework/DialogTemplate.h"
#include "framework/Edit.h"

namespace fw {

namespace {

DialogOpenedHook& OpenedHook()
{
    static DialogOpenedHook hook;
    return hook;
}

// The control a parent's message is about, when the control is bound to an object that
// may want to handle it itself.
CWnd* ReflectionTarget(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND control = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        control = reinterpret_cast<HWND>(lParam);
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (wParam != 0 && item.CtlType != ODT_MENU)
            control = item.hwndItem;
        break;
    }
    default:
        break;
    }
    return control && control != dialog ? CWnd::FromHandle(control) : nullptr;
}

// A dialog procedure returns these results directly; every other result goes through
// DWLP_MSGRESULT with TRUE for "handled".
bool ReturnsResultDirectly(UINT message)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

// Gives PreTranslateMessage its turn while a modal dialog runs: the dialog loop calls the
// thread's message filter before it translates a message. The window of the message and
// then each of its parents up to the top-level window may consume it.
class ModalMessageFilter {
public:
    ModalMessageFilter()
    {
        if (depth_++ == 0)
            hook_ = SetWindowsHookExA(WH_MSGFILTER, &Filter, nullptr, GetCurrentThreadId());
    }
    ~ModalMessageFilter()
    {
        if (--depth_ == 0 && hook_) {
            UnhookWindowsHookEx(hook_);
            hook_ = nullptr;
        }
    }
    ModalMessageFilter(const ModalMessageFilter&) = delete;
    ModalMessageFilter& operator=(const ModalMessageFilter&) = delete;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == MSGF_DIALOGBOX && PreTranslate(*reinterpret_cast<MSG*>(lParam)))
            return TRUE;
        return CallNextHookEx(hook_, code, wParam, lParam);
    }

    static bool PreTranslate(MSG& msg)
    {
        for (HWND hwnd = msg.hwnd; hwnd; hwnd = ParentOf(hwnd))
            if (CWnd* wnd = CWnd::FromHandle(hwnd); wnd && wnd->PreTranslateMessage(msg))
                return true;
        return false;
    }

    static HWND ParentOf(HWND hwnd)
    {
        return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
    }

    static thread_local int depth_;
    static thread_local HHOOK hook_;
};

thread_local int ModalMessageFilter::depth_ = 0;
thread_local HHOOK ModalMessageFilter::hook_ = nullptr;

} // namespace

void SetDialogOpenedHook(DialogOpenedHook hook)
{
    OpenedHook() = std::move(hook);
}

CDialog::CDialog(UINT templateId) : m_templateId(templateId) {}

CDialog::~CDialog()
{
    if (HWND hwnd = m_hWnd) {
        // Unbind first: the messages of the destruction must not reach a half-destroyed object.
        Detach();
        DestroyWindow(hwnd);
    }
}

INT_PTR CDialog::DoModal(HWND parent)
{
    return Open(parent, true);
}

bool CDialog::Create(HWND parent)
{
    return Open(parent, false) != 0;
}

// Every dialog of the program is created here, so that owner and hooks are set in one place.
INT_PTR CDialog::Open(HWND parent, bool modal)
{
    HINSTANCE module = GetModuleHandleA(nullptr);
    LPARAM self = reinterpret_cast<LPARAM>(this);
    // The template as the resource holds it, or without the labels the dialog draws.
    m_labels.reset();
    std::vector<DWORD> withoutLabels;
    if (m_drawsLabels) {
        if (std::optional<DialogTemplate> dialog = LoadDialogTemplate(module, m_templateId)) {
            m_labels = std::make_unique<PaintedLabels>();
            m_labels->TakeFrom(*dialog);
            withoutLabels = WriteDialogTemplate(*dialog);
        }
    }
    size_t size = 0;
    const DLGTEMPLATE* dialogTemplate = withoutLabels.empty()
                                            ? FindDialogTemplate(module, m_templateId, size)
                                            : reinterpret_cast<const DLGTEMPLATE*>(withoutLabels.data());
    if (!dialogTemplate)
        return modal ? -1 : 0;
    if (modal) {
        // Only a top-level window can own a popup; it is the window that must be disabled.
        HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
        ModalMessageFilter filter;
        return DialogBoxIndirectParamA(module, dialogTemplate, owner, &CDialog::DialogProc, self);
    }
    return CreateDialogIndirectParamA(module, dialogTemplate, parent, &CDialog::DialogProc, self) != nullptr;
}

const std::vector<PaintedLabel>& CDialog::PlainLabels() const
{
    static const std::vector<PaintedLabel> none;
    return m_labels ? m_labels->Labels() : none;
}

bool CDialog::DrawLabels(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_labels || m_labels->Labels().empty())
        return false;
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hWnd, &paint);
        m_labels->Paint(m_hWnd, dc);
        EndPaint(m_hWnd, &paint);
        return true;
    }
    // A themed control asks for its parent's background through this (a group box's
    // frame stands on it), and so does a window printed whole.
    if (message == WM_PRINTCLIENT && (lParam & PRF_CLIENT)) {
        m_labels->Paint(m_hWnd, reinterpret_cast<HDC>(wParam));
        return true;
    }
    return false;
}

void CDialog::EndDialog(INT_PTR result)
{
    ::EndDialog(m_hWnd, result);
}

HWND CDialog::GetDlgItem(int id) const
{
    return ::GetDlgItem(m_hWnd, id);
}

std::string CDialog::GetItemText(int id) const
{
    HWND item = GetDlgItem(id);
    return item ? WindowText(item) : std::string();
}

void CDialog::SetItemText(int id, const std::string& text)
{
    SetDlgItemTextA(m_hWnd, id, text.c_str());
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::Observe(UINT, WPARAM, LPARAM) {}

const MessageMap& CDialog::Messages() const
{
    static const MessageMap map({
        OnCommand(IDOK, BN_CLICKED, &CDialog::OnOK),
        OnCommand(IDCANCEL, BN_CLICKED, &CDialog::OnCancel),
    });
    return map;
}

bool CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result, bool& byTable)
{
    if (CWnd* control = ReflectionTarget(m_hWnd, message, wParam, lParam))
        if (control->OnReflectedMessage(message, wParam, lParam, result))
            return true;
    const MessageEntry* entry = Messages().Find(message, wParam, lParam);
    if (!entry)
        return false;
    std::optional<LRESULT> handled = entry->call(*this, wParam, lParam);
    if (!handled)
        return false;
    result = *handled;
    byTable = true;
    return true;
}

// Two stages: until WM_INITDIALOG brings the object (WM_SETFONT and the creation messages
// come before it) the window gets the default handling; from then on every message goes
// to the object the window is bound to.
INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only dialogs run this procedure, so the object bound to one is a CDialog.
    auto* dialog = static_cast<CDialog*>(CWnd::FromHandle(hwnd));
    if (message == WM_INITDIALOG && !dialog) {
        dialog = reinterpret_cast<CDialog*>(lParam);
        dialog->Attach(hwnd);
        CentreSingleLineEdits(hwnd);
        BOOL setFocus = dialog->OnInitDialog();
        if (OpenedHook())
            OpenedHook()(*dialog);
        return setFocus;
    }
    if (!dialog)
        return FALSE;
    if (message == WM_NCDESTROY) {
        dialog->Detach();
        return FALSE;
    }
    dialog->Observe(message, wParam, lParam);
    LRESULT result = 0;
    bool byTable = false;
    if (!dialog->Dispatch(message, wParam, lParam, result, byTable))
        return dialog->DrawLabels(message, wParam, lParam) ? TRUE : FALSE;
    // The handler may have destroyed the dialog or its object: use only `hwnd` from here.
    if (byTable)
        if (auto* still = static_cast<CDialog*>(CWnd::FromHandle(hwnd)))
            still->AfterHandler();
    if (ReturnsResultDirectly(message))
        return result;
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

} // namespace fw
