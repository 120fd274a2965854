// What the partition list costs the platform by itself: the bare window with the main
// window's list of 200 partitions in it and nothing else, as large as it is there and with
// the same columns, styles, font and common controls of version 6 (the program's
// manifest). The window benchmark starts it beside the bare window and the program; it
// ends when the window is closed.
#include "BareFrame.h"

#include <commctrl.h>

#include <cwchar>
#include <iterator>

namespace {

// The list's place in the main window at 96 DPI.
constexpr RECT kList = {16, 270, 574, 415};
constexpr int kRows = 200;

struct Column {
    const wchar_t* title;
    int width;
};
const Column kColumns[] = {
    {L"分区名", 80}, {L"开始IP", 80}, {L"结束IP", 80}, {L"配置文件", 80}, {L"备注", 230},
};

void SetCell(HWND list, int row, int column, const wchar_t* text)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text);
    SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

void Fill(HWND list)
{
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = kColumns[i].width;
        column.pszText = const_cast<wchar_t*>(kColumns[i].title);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (int row = 0; row < kRows; ++row) {
        wchar_t name[32], start[32], end[32];
        swprintf(name, std::size(name), L"分区%d", row + 1);
        swprintf(start, std::size(start), L"192.168.%d.1", row % 250);
        swprintf(end, std::size(end), L"192.168.%d.254", row % 250);
        SetCell(list, row, 0, name);
        SetCell(list, row, 1, start);
        SetCell(list, row, 2, end);
        SetCell(list, row, 3, L"已存在");
        SetCell(list, row, 4, L"未说明");
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HWND window = bench::CreateBareFrame(instance, "list window");
    if (!window)
        return 1;
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                    LVS_SHOWSELALWAYS,
                                kList.left, kList.top, kList.right - kList.left, kList.bottom - kList.top, window,
                                nullptr, instance, nullptr);
    if (!list)
        return 1;
    // The main window's font, "MS Shell Dlg" of 8 points.
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg");
    ReleaseDC(nullptr, screen);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Fill(list);
    const int result = bench::RunBareFrame(window, show);
    DeleteObject(font);
    return result;
}
