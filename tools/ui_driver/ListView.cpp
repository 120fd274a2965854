/*
 * Reads the columns and rows of another process's list view, selects a row and finds where to
 * click one. List view messages carry pointers that the target must be able to follow, so
 * structures and text live in a RemoteBuffer: the structure at offset 0, the text at kStructRoom.
 * Each request writes the structure in the layout of the target's bitness, sends the message, then
 * reads the answer back from the same buffer. One buffer serves a whole listing, so it is prepared
 * again before each request.
 */
#include "tools/ui_driver/ListView.h"

#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/RemoteBuffer.h"
#include "tools/ui_driver/Windows.h"

namespace uidriver {

namespace {

// Size in bytes of the remote text area, terminator included. Buffers passed to ReadText must hold
// kStructRoom + kTextMax bytes.
constexpr int kTextMax = 4096;

// LVITEM and LVCOLUMN as a 64-bit process lays them out.
struct ListItem64 {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    // Five 4-byte fields end at 20, but a 64-bit pointer is aligned to 8, so pszText starts at 24.
    UINT padding1;
    uint64_t pszText;
    int cchTextMax;
    int iImage;
    uint64_t lParam;
    int iIndent;
    int iGroupId;
    UINT cColumns;
    UINT padding2;
    uint64_t puColumns;
    uint64_t piColFmt;
    int iGroup;
    UINT padding3;
};
static_assert(offsetof(ListItem64, pszText) == 24 && offsetof(ListItem64, lParam) == 40 && sizeof(ListItem64) == 88,
              "64-bit LVITEM layout");

struct ListColumn64 {
    UINT mask;
    int fmt;
    int cx;
    UINT padding1;
    uint64_t pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
    int cxMin;
    int cxDefault;
    int cxIdeal;
    UINT padding2;
};
static_assert(offsetof(ListColumn64, pszText) == 16 && sizeof(ListColumn64) == 56, "64-bit LVCOLUMN layout");

// Room for either layout of the structure, then the text.
constexpr size_t kStructRoom = 128;

// Writes an LVITEM in the target's layout at offset 0, with the text buffer after it.
void WriteItem(RemoteBuffer& buffer, int subItem, UINT state, UINT stateMask)
{
    // Empties the text area first, so that a request the target leaves unanswered reads as "" and
    // not as the previous cell's text.
    char empty = '\0';
    buffer.Write(&empty, 1, kStructRoom);
    if (buffer.TargetIs64Bit()) {
        ListItem64 item = {};
        item.iSubItem = subItem;
        item.state = state;
        item.stateMask = stateMask;
        // Going through uint32_t zero-extends the address: 0x80001000 stays as it is, where a
        // signed 32-bit value would widen to 0xFFFFFFFF80001000. The buffer's address must
        // therefore fit in 32 bits.
        item.pszText = static_cast<uint32_t>(buffer.At(kStructRoom));
        item.cchTextMax = kTextMax;
        buffer.Write(&item, sizeof item);
    } else {
        LVITEMA item = {};
        item.iSubItem = subItem;
        item.state = state;
        item.stateMask = stateMask;
        item.pszText = reinterpret_cast<char*>(buffer.At(kStructRoom));
        item.cchTextMax = kTextMax;
        buffer.Write(&item, sizeof item);
    }
}

void WriteTextColumn(RemoteBuffer& buffer)
{
    char empty = '\0';
    buffer.Write(&empty, 1, kStructRoom);
    if (buffer.TargetIs64Bit()) {
        ListColumn64 column = {};
        column.mask = LVCF_TEXT;
        column.pszText = static_cast<uint32_t>(buffer.At(kStructRoom));
        column.cchTextMax = kTextMax;
        buffer.Write(&column, sizeof column);
    } else {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = reinterpret_cast<char*>(buffer.At(kStructRoom));
        column.cchTextMax = kTextMax;
        buffer.Write(&column, sizeof column);
    }
}

// The text the target wrote behind the structure.
std::string ReadText(const RemoteBuffer& buffer)
{
    // The whole area is copied and its last byte forced to zero, so strlen stops inside the vector
    // even if the target wrote no terminator.
    std::vector<char> text(kTextMax);
    buffer.Read(text.data(), text.size(), kStructRoom);
    text.back() = '\0';
    return std::string(text.data(), strlen(text.data()));
}

int RowCount(HWND list, const Options& options)
{
    return static_cast<int>(SendOrFail(list, LVM_GETITEMCOUNT, 0, 0, options));
}

int ColumnCount(HWND list, const Options& options)
{
    HWND header = reinterpret_cast<HWND>(SendOrFail(list, LVM_GETHEADER, 0, 0, options));
    // A list without a header, or with an empty one, counts as one column, so ListRows still reads
    // each item's own text.
    if (!header)
        return 1;
    int count = static_cast<int>(SendOrFail(header, HDM_GETITEMCOUNT, 0, 0, options));
    return count > 0 ? count : 1;
}

RECT RowRect(HWND list, RemoteBuffer& buffer, int row, const Options& options)
{
    RECT rect = {};
    // The structure works both ways: `left` tells the target which part of the row to measure, and
    // the reply overwrites it with the rectangle in the list's client coordinates.
    rect.left = LVIR_LABEL;
    buffer.Write(&rect, sizeof rect);
    if (!SendOrFail(list, LVM_GETITEMRECT, row, buffer.At(), options))
        Fail("list view has no rectangle for row %d", row);
    buffer.Read(&rect, sizeof rect);
    return rect;
}

} // namespace

std::vector<std::string> ListColumns(HWND list, const Options& options)
{
    RemoteBuffer buffer(list, kStructRoom + kTextMax);
    std::vector<std::string> columns;
    int count = ColumnCount(list, options);
    for (int i = 0; i < count; ++i) {
        WriteTextColumn(buffer);
        if (!SendOrFail(list, LVM_GETCOLUMNA, i, buffer.At(), options))
            Fail("list view has no column %d", i);
        columns.push_back(ReadText(buffer));
    }
    return columns;
}

std::vector<std::vector<std::string>> ListRows(HWND list, const Options& options)
{
    RemoteBuffer buffer(list, kStructRoom + kTextMax);
    int columns = ColumnCount(list, options);
    int count = RowCount(list, options);
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < count; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            // The row travels in the message's wParam and the column in iSubItem; the mask stays 0
            // because LVM_GETITEMTEXT does not use it.
            WriteItem(buffer, column, 0, 0);
            SendOrFail(list, LVM_GETITEMTEXTA, row, buffer.At(), options);
            cells.push_back(ReadText(buffer));
        }
        rows.push_back(cells);
    }
    return rows;
}

void SelectRow(HWND list, int row, const Options& options)
{
    int count = RowCount(list, options);
    if (row < 0 || row >= count)
        Fail("row %d is not in the list (%d rows)", row, count);
    // Setting a state uses no text, so one byte after the structure is enough for the terminator
    // WriteItem puts there.
    RemoteBuffer buffer(list, kStructRoom + 1);
    constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
    WriteItem(buffer, 0, 0, kChosen);
    // Item -1 means every row: state 0 under the mask kChosen clears selection and focus
    // everywhere. This has to come before the chosen row is set, or it would clear that one too.
    SendOrFail(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), buffer.At(), options);
    WriteItem(buffer, 0, kChosen, kChosen);
    if (!SendOrFail(list, LVM_SETITEMSTATE, row, buffer.At(), options))
        Fail("list view refused to select row %d", row);
}

POINT RowPoint(HWND list, int row, const Options& options)
{
    int count = RowCount(list, options);
    // `row` equal to `count` is allowed and means the empty space: with 3 rows, 0 to 2 are rows
    // and 3 is the space below.
    if (row < 0 || row > count)
        Fail("row %d is not in the list (%d rows; %d is the space below them)", row, count, count);
    RemoteBuffer buffer(list, sizeof(RECT));
    POINT point;
    if (row < count) {
        // Scrolling moves the rows, so it must happen before the rectangle is read. FALSE asks for
        // the row to be wholly visible, not just partly.
        SendOrFail(list, LVM_ENSUREVISIBLE, row, FALSE, options);
        RECT rect = RowRect(list, buffer, row, options);
        point = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    } else if (count > 0) {
        RECT last = RowRect(list, buffer, count - 1, options);
        // Half a row below the last one, plus a pixel: a last row from 100 to 118 gives y = 118 +
        // 9 + 1 = 128.
        point = POINT{(last.left + last.right) / 2, last.bottom + (last.bottom - last.top) / 2 + 1};
    } else {
        // With no rows to measure, the point is placed 8 pixels below the header, or below the top
        // edge if no header is visible.
        LONG top = 0;
        HWND header = reinterpret_cast<HWND>(SendOrFail(list, LVM_GETHEADER, 0, 0, options));
        RECT headerRect;
        if (header && IsWindowVisible(header) && GetWindowRect(header, &headerRect)) {
            // GetWindowRect gives screen coordinates; both corners are converted to the list's
            // client area, which the other branches use as well.
            MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&headerRect), 2);
            top = headerRect.bottom;
        }
        point = POINT{20, top + 8};
    }
    // Checked while the point is still in client coordinates. When rows fill the list, the space
    // below them is out of view and the call fails here.
    RECT client;
    GetClientRect(list, &client);
    if (!PtInRect(&client, point))
        Fail("row %d lies outside the visible part of the list", row);
    ClientToScreen(list, &point);
    return point;
}

} // namespace uidriver
