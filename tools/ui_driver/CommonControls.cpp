/*
 * Reads and operates combo boxes, tab controls and IP address fields by sending them window
 * messages under the timeout in Options. Combo text travels through ordinary local buffers,
 * because Windows itself carries it between processes for these messages. Tab rectangles and IP
 * addresses are not carried that way, so the control fills a RemoteBuffer that is read back after
 * the call. A bad index or malformed address ends in Fail.
 */
#include "tools/ui_driver/CommonControls.h"

#include <commctrl.h>

#include <cstdio>

#include "framework/Text.h"
#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/RemoteBuffer.h"
#include "tools/ui_driver/Windows.h"

namespace uidriver {

ComboItems ReadCombo(HWND combo, const Options& options)
{
    ComboItems items;
    int count = static_cast<int>(SendOrFail(combo, CB_GETCOUNT, 0, 0, options));
    // Across processes Wine hands the ANSI form of CB_GETLBTEXT the item's UTF-16 bytes, so
    // the text is asked for in UTF-16 and converted here.
    for (int i = 0; i < count; ++i) {
        LRESULT length = SendOrFail(combo, CB_GETLBTEXTLEN, i, 0, options);
        if (length == CB_ERR)
            Fail("combo box has no item %d", i);
        // The reported length leaves out the terminator, which CB_GETLBTEXT also writes, hence one
        // more element.
        std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
        DWORD_PTR copied = 0;
        if (!SendMessageTimeoutW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                                 options.timeoutMs, &copied) ||
            static_cast<LRESULT>(copied) == CB_ERR)
            Fail("combo box gave no text for item %d", i);
        items.texts.push_back(text::Narrow(std::wstring(text.data(), copied)));
    }
    // With nothing chosen CB_GETCURSEL gives CB_ERR, which is -1, the same as the field's default.
    items.selected = static_cast<int>(SendOrFail(combo, CB_GETCURSEL, 0, 0, options));
    return items;
}

void SelectComboItem(HWND combo, int index, const Options& options)
{
    RequireUsable(combo);
    if (SendOrFail(combo, CB_SETCURSEL, index, 0, options) == CB_ERR)
        Fail("combo box has no item %d", index);
    // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is produced here. It is posted so
    // that the driver need not wait for the handler, which may open a modal dialog.
    PostOrFail(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

POINT TabPoint(HWND tab, int index, const Options& options)
{
    int count = static_cast<int>(SendOrFail(tab, TCM_GETITEMCOUNT, 0, 0, options));
    if (index < 0 || index >= count)
        Fail("tab %d is not there (%d tabs)", index, count);
    RemoteBuffer buffer(tab, sizeof(RECT));
    if (!SendOrFail(tab, TCM_GETITEMRECT, index, buffer.At(), options))
        Fail("tab control has no rectangle for tab %d", index);
    RECT rect;
    buffer.Read(&rect, sizeof rect);
    // Still in the tab control's client coordinates: left 10 and right 50 give x = 30.
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(tab, &point);
    return point;
}

void SetIpAddress(HWND control, const std::string& address, const Options& options)
{
    RequireUsable(control);
    if (address.empty()) {
        SendOrFail(control, IPM_CLEARADDRESS, 0, 0, options);
        return;
    }
    unsigned fields[4];
    char rest = 0;
    if (sscanf(address.c_str(), "%u.%u.%u.%u%c", &fields[0], &fields[1], &fields[2], &fields[3], &rest) != 4 ||
        fields[0] > 255 || fields[1] > 255 || fields[2] > 255 || fields[3] > 255)
        Fail("\"%s\" is not a dotted IPv4 address", address.c_str());
    SendOrFail(control, IPM_SETADDRESS, 0, MAKEIPADDRESS(fields[0], fields[1], fields[2], fields[3]), options);
}

std::string GetIpAddress(HWND control, int& filledFields, const Options& options)
{
    RemoteBuffer buffer(control, sizeof(DWORD));
    DWORD address = 0;
    buffer.Write(&address, sizeof address);
    filledFields = static_cast<int>(SendOrFail(control, IPM_GETADDRESS, 0, buffer.At(), options));
    buffer.Read(&address, sizeof address);
    // FIRST_IPADDRESS takes the highest byte: 0xC0A80001 becomes 192.168.0.1.
    return text::Format("%lu.%lu.%lu.%lu", FIRST_IPADDRESS(address), SECOND_IPADDRESS(address),
                        THIRD_IPADDRESS(address), FOURTH_IPADDRESS(address));
}

} // namespace uidriver
