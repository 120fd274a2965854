#include "framework/ListView.h"

#include <commctrl.h>

#include <algorithm>

namespace fw {

void ListView::AddExtendedStyle(DWORD styles) const
{
    ListView_SetExtendedListViewStyleEx(m_control, styles, styles);
}

void ListView::InsertColumn(int index, const std::string& title, int width) const
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(title.c_str());
    column.cx = width;
    SendMessageA(m_control, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

void ListView::FitLastColumn(int width) const
{
    const int last = Header_GetItemCount(ListView_GetHeader(m_control)) - 1;
    if (last < 0)
        return;
    // The room the columns have without either scroll bar, less the vertical one where the
    // rows will need it.
    RECT client;
    GetClientRect(m_control, &client);
    int room = client.right;
    if (GetWindowLongA(m_control, GWL_STYLE) & WS_VSCROLL)
        room += GetSystemMetrics(SM_CXVSCROLL);
    if (RowCount() > ListView_GetCountPerPage(m_control))
        room -= GetSystemMetrics(SM_CXVSCROLL);
    for (int column = 0; column < last; ++column)
        room -= ListView_GetColumnWidth(m_control, column);
    ListView_SetColumnWidth(m_control, last, std::max(0, std::min(width, room)));
}

int ListView::InsertRow(int row, const std::string& text) const
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(text.c_str());
    return static_cast<int>(SendMessageA(m_control, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListView::SetCell(int row, int column, const std::string& text) const
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(m_control, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

std::string ListView::Cell(int row, int column) const
{
    // LVM_GETITEMTEXT gives no length: grow the buffer until the text fits.
    for (size_t size = 256;; size *= 2) {
        std::string text(size, '\0');
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = &text[0];
        item.cchTextMax = static_cast<int>(size);
        const LRESULT length = SendMessageA(m_control, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        if (static_cast<size_t>(length) + 1 < size) {
            text.resize(static_cast<size_t>(length));
            return text;
        }
    }
}

void ListView::DeleteAllRows() const
{
    ListView_DeleteAllItems(m_control);
}

int ListView::RowCount() const
{
    return ListView_GetItemCount(m_control);
}

int ListView::SelectedRow() const
{
    return ListView_GetNextItem(m_control, -1, LVNI_SELECTED);
}

} // namespace fw
