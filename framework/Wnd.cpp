#include "framework/Wnd.h"

#include <unordered_map>
#include <vector>

namespace fw {

namespace {

// The bound objects by window, in this process's memory: every message to a dialog or a
// bound control asks for its object, and under Wine a window property takes two round
// trips to the window server (some 10 us) each time.
class Bindings {
public:
    CWnd* Find(HWND hwnd)
    {
        AcquireSRWLockShared(&lock_);
        const auto found = objects_.find(hwnd);
        CWnd* object = found == objects_.end() ? nullptr : found->second;
        ReleaseSRWLockShared(&lock_);
        return object;
    }
    void Bind(HWND hwnd, CWnd* object)
    {
        AcquireSRWLockExclusive(&lock_);
        objects_[hwnd] = object;
        ReleaseSRWLockExclusive(&lock_);
    }
    void Unbind(HWND hwnd, const CWnd* object)
    {
        AcquireSRWLockExclusive(&lock_);
        if (const auto found = objects_.find(hwnd); found != objects_.end() && found->second == object)
            objects_.erase(found);
        ReleaseSRWLockExclusive(&lock_);
    }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, CWnd*> objects_;
};

Bindings& TheBindings()
{
    static Bindings bindings;
    return bindings;
}

} // namespace

CWnd::~CWnd()
{
    if (m_originalProc)
        UnsubclassWindow();
    else if (m_hWnd)
        Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    return hwnd ? TheBindings().Find(hwnd) : nullptr;
}

void CWnd::Attach(HWND hwnd)
{
    m_hWnd = hwnd;
    TheBindings().Bind(hwnd, this);
}

void CWnd::Detach()
{
    TheBindings().Unbind(m_hWnd, this);
    m_hWnd = nullptr;
}

bool CWnd::SubclassDlgItem(int id, HWND parent)
{
    HWND control = GetDlgItem(parent, id);
    return control && SubclassWindow(control);
}

bool CWnd::SubclassWindow(HWND hwnd)
{
    if (m_hWnd || !IsWindow(hwnd) || FromHandle(hwnd))
        return false;
    Attach(hwnd);
    m_originalProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
    return true;
}

HWND CWnd::UnsubclassWindow()
{
    HWND hwnd = m_hWnd;
    if (!m_originalProc)
        return nullptr;
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_originalProc));
    m_originalProc = nullptr;
    Detach();
    return hwnd;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = FromHandle(hwnd);
    if (!wnd)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The last message: unbind first, so that nothing reaches the object once the
        // window is gone, then let the control clean up after itself.
        WNDPROC original = wnd->m_originalProc;
        wnd->UnsubclassWindow();
        return CallWindowProcA(original, hwnd, message, wParam, lParam);
    }
    return wnd->WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultProc(message, wParam, lParam);
}

LRESULT CWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_originalProc)
        return CallWindowProcA(m_originalProc, m_hWnd, message, wParam, lParam);
    return DefWindowProcA(m_hWnd, message, wParam, lParam);
}

bool CWnd::OnReflectedMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

std::string WindowText(HWND hwnd)
{
    // The length is in bytes for ANSI text, possibly more than is then copied.
    std::vector<char> buffer(GetWindowTextLengthA(hwnd) + 1);
    int copied = GetWindowTextA(hwnd, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), copied > 0 ? copied : 0);
}

std::string CWnd::GetText() const
{
    return WindowText(m_hWnd);
}

void CWnd::SetText(const std::string& text)
{
    SetWindowTextA(m_hWnd, text.c_str());
}

void CWnd::Show(bool visible)
{
    ShowWindow(m_hWnd, visible ? SW_SHOW : SW_HIDE);
}

void CWnd::Enable(bool enabled)
{
    EnableWindow(m_hWnd, enabled);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

} // namespace fw
