// A window of its own with a colour edit and its colour button, for the screenshot of the
// open palette and for tests that need a window of another process in a known colour.
// Picking a colour writes its colour text into the edit, as a page does.
//   picker_host [--background=RRGGBB] [--at=X,Y]
// --background fills the window with that colour; --at puts its top-left corner there.
// Its window, a popup without a caption, is found by its text "PickerHost"; the program
// ends when it is closed.
#include <windows.h>

#include <cstdio>
#include <optional>

#include "editor/pagekit/colour/ColorPicker.h"
#include "framework/Dialog.h"
#include "tools/picker_host/PickerHostIds.h"

namespace {

constexpr COLORREF kFirstColour = RGB(255, 128, 0);
constexpr char kWindowText[] = "PickerHost";

class CPickerHostDlg : public fw::CDialog {
public:
    CPickerHostDlg(HBRUSH background, std::optional<POINT> at)
        : CDialog(IDD_PICKER_HOST), m_background(background), m_at(at)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        SetText(kWindowText);
        m_picker.SubclassDlgItem(IDC_PICKER_HOST_BUTTON, m_hWnd);
        m_picker.SetColour(kFirstColour);
        if (m_at)
            SetWindowPos(m_hWnd, nullptr, m_at->x, m_at->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

    const fw::MessageMap& Messages() const override
    {
        static const fw::MessageMap map(CDialog::Messages(), {
            fw::OnCommand(IDC_PICKER_HOST_BUTTON, BN_CLICKED, &CPickerHostDlg::OnColourPicked),
            fw::OnMessage(WM_CTLCOLORDLG, &CPickerHostDlg::OnBackground),
            fw::OnMessage(WM_CTLCOLORSTATIC, &CPickerHostDlg::OnBackground),
        });
        return map;
    }

private:
    void OnColourPicked() { SetItemText(IDC_PICKER_HOST_EDIT, m_picker.GetColourText()); }

    std::optional<LRESULT> OnBackground(WPARAM dc, LPARAM)
    {
        if (!m_background)
            return std::nullopt;
        LOGBRUSH brush;
        GetObjectA(m_background, sizeof brush, &brush);
        SetBkColor(reinterpret_cast<HDC>(dc), brush.lbColor);
        return reinterpret_cast<LRESULT>(m_background);
    }

    editor::CColorPicker m_picker;
    HBRUSH m_background;
    std::optional<POINT> m_at;
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HBRUSH background = nullptr;
    std::optional<POINT> at;
    for (int i = 1; i < __argc; ++i) {
        unsigned colour = 0;
        long x = 0, y = 0;
        if (sscanf(__argv[i], "--background=%6x", &colour) == 1)
            background = CreateSolidBrush(RGB(colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
        else if (sscanf(__argv[i], "--at=%ld,%ld", &x, &y) == 2)
            at = POINT{x, y};
        else
            return 2;
    }
    CPickerHostDlg host(background, at);
    host.DoModal(nullptr);
    if (background)
        DeleteObject(background);
    return 0;
}
