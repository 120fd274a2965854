/*
 * Drives a colour button with real mouse input and reads back the pixels its palette has drawn.
 * Each mouse helper puts an event into the system's queue and then pumps this thread's messages
 * through Settle, so the effects of one step are in before the next begins. The fixture creates
 * the page, attaches the picker to the page's button and moves both to a known place; the position
 * helpers then turn palette and cell coordinates into screen points. The page records the button's
 * notifications for the tests to compare.
 */
#include "tests/pagekit/PickerTestSupport.h"

#include "editor/pagekit/colour/PaletteWindow.h"

namespace editor_tests {

namespace {

// Settling needs four empty rounds in a row, about 40 ms of silence, and gives up after three
// seconds so that endless messages cannot hang a test.
constexpr int kQuietRounds = 4;
constexpr DWORD kRoundMs = 10;
constexpr DWORD kMostMs = 3000;
// Timers keep coming (the caret's blink, the button's mouse tracking): they are handled
// but do not count as something still happening.
constexpr UINT kSystemTimer = 0x0118;

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    ASSERT_EQ(1u, SendInput(1, &input, sizeof input));
}

// Absolute mouse positions run from 0 to 65535 across the screen.
LONG Normalised(LONG pixel, int extent)
{
    // Rounded up so that scaling back and truncating gives the same pixel: pixel 100 of 1920
    // becomes 3414, and 3414 * 1920 / 65536 is 100, where 3413 would give 99. The product needs 64
    // bits from pixel 32768 on.
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
}

} // namespace

void Settle()
{
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to 0.
    for (int quiet = 0; quiet < kQuietRounds && GetTickCount() - start < kMostMs;) {
        MSG msg;
        bool any = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = any || (msg.message != WM_TIMER && msg.message != kSystemTimer);
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // One counted message starts the silence over, even after three quiet rounds.
        quiet = any ? 0 : quiet + 1;
        Sleep(kRoundMs);
    }
}

void MoveMouse(POINT to)
{
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(to.x, GetSystemMetrics(SM_CXSCREEN)),
              Normalised(to.y, GetSystemMetrics(SM_CYSCREEN)));
    Settle();
    POINT now;
    // The later steps aim at single cells, so the cursor must have arrived on the exact pixel.
    GetCursorPos(&now);
    ASSERT_EQ(to.x, now.x);
    ASSERT_EQ(to.y, now.y);
}

void DragMouse(POINT to)
{
    POINT from;
    GetCursorPos(&from);
    constexpr int kSteps = 3;
    // Multiplying before dividing makes the last step land on the target: from 10 to 20 the stops
    // are 13, 16 and 20.
    for (int step = 1; step <= kSteps; ++step)
        MoveMouse({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
}

void PressMouse()
{
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Settle();
}

void ReleaseMouse()
{
    SendMouse(MOUSEEVENTF_LEFTUP);
    Settle();
}

// Copies the window once, so later drawing does not change the result. On failure the size stays 0
// by 0 and At answers CLR_INVALID for every point.
WindowPixels::WindowPixels(HWND window)
{
    RECT frame;
    if (!GetWindowRect(window, &frame)) {
        ADD_FAILURE() << "no window to read";
        return;
    }
    width_ = frame.right - frame.left;
    height_ = frame.bottom - frame.top;
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch; it has to be done before the bits are read
    // directly.
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    bits_.resize(static_cast<size_t>(width_) * height_);
    for (size_t i = 0; i < bits_.size(); ++i) {
        const DWORD p = pixels[i]; // 0x00RRGGBB
        // COLORREF keeps red in the low byte, so the order is swapped: 0x00FF8000 becomes
        // 0x000080FF.
        bits_[i] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    SelectObject(memory, old);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(window, source);
}

const fw::MessageMap& CColourPageDlg::Messages() const
{
    static const fw::MessageMap map(CDialog::Messages(), {
        fw::OnMessage(WM_COMMAND, &CColourPageDlg::OnCommand),
    });
    return map;
}

LRESULT CColourPageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For a control's notification lParam is the control's window, with the id in the low word of
    // wParam and the code in the high word.
    if (reinterpret_cast<HWND>(lParam) == GetDlgItem(IDC_TEST_COLOUR_BUTTON))
        notifications.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    return 0;
}

void ColourPickerTest::SetUp()
{
    ASSERT_TRUE(page.Create(nullptr));
    ASSERT_TRUE(picker.SubclassDlgItem(IDC_TEST_COLOUR_BUTTON, page.m_hWnd));
    PlaceButtonAt({200, 200});
    page.Show(true);
    SetForegroundWindow(page.m_hWnd);
    Settle();
    // Cleared last, so that a test sees just what its own input causes.
    page.notifications.clear();
}

void ColourPickerTest::TearDown()
{
    // A test may end with its palette open. Closing it must also take the window class away.
    if (Palette()) {
        CloseWithoutChoice();
    }
    EXPECT_EQ(nullptr, Palette());
    EXPECT_FALSE(PaletteClassRegistered());
}

void ColourPickerTest::PlaceButtonAt(POINT at)
{
    RECT button;
    GetWindowRect(picker.m_hWnd, &button);
    RECT frame;
    GetWindowRect(page.m_hWnd, &frame);
    // The button's offset inside the frame does not change with a move: with the frame at 100, 100
    // and the button at 130, 160, a target of 200, 200 puts the page at 170, 140.
    SetWindowPos(page.m_hWnd, HWND_TOP, at.x - (button.left - frame.left), at.y - (button.top - frame.top), 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
    Settle();
}

RECT ColourPickerTest::ButtonRect() const
{
    RECT r;
    GetWindowRect(picker.m_hWnd, &r);
    return r;
}

POINT ColourPickerTest::ButtonCentre() const
{
    const RECT r = ButtonRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

HWND ColourPickerTest::Palette()
{
    return FindWindowA(editor::palette::kClassName, nullptr);
}

RECT ColourPickerTest::PaletteRect() const
{
    RECT r = {};
    GetWindowRect(Palette(), &r);
    return r;
}

POINT ColourPickerTest::OnPalette(int x, int y) const
{
    const RECT r = PaletteRect();
    return {r.left + x, r.top + y};
}

POINT ColourPickerTest::OnCell(int column, int row) const
{
    // From the outer corner a cell's pixels are 1 to 9 past a multiple of ten.
    return OnPalette(column * 10 + 5, row * 10 + 5);
}

// Leaves the left mouse button down, so the caller decides where it is released.
void ColourPickerTest::PressOnButton()
{
    // The page is the active window, as a click into it makes it.
    SetForegroundWindow(page.m_hWnd);
    MoveMouse(ButtonCentre());
    PressMouse();
    ASSERT_NE(nullptr, Palette()) << "no palette opened";
}

void ColourPickerTest::CloseWithoutChoice()
{
    const COLORREF before = picker.GetColour();
    DragMouse(OnPalette(100, 135));
    PressMouse();
    ReleaseMouse();
    EXPECT_EQ(before, picker.GetColour());
}

bool ColourPickerTest::PaletteClassRegistered()
{
    WNDCLASSA found;
    return GetClassInfoA(GetModuleHandleA(nullptr), editor::palette::kClassName, &found) != FALSE;
}

} // namespace editor_tests
