/*
 * Carries out the driver's commands on the windows of a running program: a table maps each command
 * name to a handler taking the arguments and the options. A typical handler turns its first
 * arguments into a window or control handle, acts through messages, real mouse or keyboard input
 * or the control helpers, and prints its answer as lines of fields. Handlers return nothing;
 * failure goes through Fail, and the code after such a call relies on its not returning. They
 * index their arguments without checking how many there are, so the counts in the table must be
 * enforced before a handler runs. Posted commands finish before their effect shows, which is what
 * the waiting commands are for.
 */
#include "tools/ui_driver/Commands.h"

#include <commctrl.h>
#include <windows.h>

#include <cstdint>

#include "framework/Text.h"
#include "tools/ui_driver/CommonControls.h"
#include "tools/ui_driver/Failure.h"
#include "tools/ui_driver/Input.h"
#include "tools/ui_driver/ListView.h"
#include "tools/ui_driver/MessageBoxes.h"
#include "tools/ui_driver/Output.h"
#include "tools/ui_driver/Windows.h"

namespace uidriver {

namespace {

using Args = std::vector<std::string>;

std::string Number(long long value)
{
    return text::Format("%lld", value);
}

// Windows reports a BOOL as zero or any other value; the result is brought to 0 or 1 so that tests
// can compare the text exactly.
std::string Flag(const char* name, bool on)
{
    return text::Format("%s=%d", name, on ? 1 : 0);
}

// Used by SetText alone: its text may need characters that are awkward on a command line, and is
// unescaped only when the options ask for it.
std::string TextArgument(const std::string& argument, const Options& options)
{
    return options.escaped ? Unescape(argument) : argument;
}

// Needs at least two arguments: the window in args[0] and the control in args[1]. The window is
// resolved first because the control is looked up inside it.
HWND Control(const Args& args, const Options& options)
{
    return ResolveControl(ResolveWindow(args[0], options), args[1]);
}

// Makes no range check of its own. MenuPick tests the sign itself; the other handlers pass the
// number on as it is.
int Index(const std::string& argument, const char* what)
{
    return static_cast<int>(ParseNumber(argument, what));
}

void WaitWindow(const Args& args, const Options& options)
{
    PrintLine({"window", HandleText(ResolveWindow(args[0], options))});
}

// A handle names one window, and the wait ends when that window is destroyed or hidden. A caption
// is looked up afresh at each check, so a second window with the same caption keeps the wait going
// after the first has closed.
void WaitGone(const Args& args, const Options& options)
{
    std::string target = args[0];
    bool byHandle = IsHandleText(target);
    HWND window = byHandle ? ParseHandle(target) : nullptr;
    bool gone = WaitUntil(options.timeoutMs, [&] {
        return byHandle ? !IsWindow(window) || !IsWindowVisible(window) : !FindTopLevel(target, options.processId);
    });
    if (!gone)
        Fail("window %s still shown after %lu ms", target.c_str(), options.timeoutMs);
}

// Callback for EnumWindows. It returns TRUE for skipped windows too, since FALSE would end the
// enumeration and lose the windows after them. A process id of 0 in the options means windows of
// every process are listed.
BOOL CALLBACK PrintTopLevel(HWND window, LPARAM context)
{
    const Options& options = *reinterpret_cast<const Options*>(context);
    if (!IsWindowVisible(window) || (options.processId != 0 && ProcessOf(window) != options.processId))
        return TRUE;
    char caption[1024];
    // For a window of another process this reads the caption the system keeps and sends no
    // message, so a program that is not answering cannot block the listing. Captions are cut at
    // 1023 bytes, and a length of 0 gives an empty field.
    int length = GetWindowTextA(window, caption, sizeof caption);
    PrintLine({"window", HandleText(window), Number(ProcessOf(window)), ClassOf(window),
               Escape(std::string(caption, length > 0 ? length : 0))});
    return TRUE;
}

void ListWindows(const Args&, const Options& options)
{
    // EnumWindows returns only after the last callback, so passing the address of the options is
    // enough.
    EnumWindows(PrintTopLevel, reinterpret_cast<LPARAM>(&options));
}

void ControlHandle(const Args& args, const Options& options)
{
    PrintLine({"control", HandleText(Control(args, options))});
}

void Rect(const Args& args, const Options& options)
{
    RECT r;
    if (!GetWindowRect(Control(args, options), &r))
        Fail("no rectangle for %s %s", args[0].c_str(), args[1].c_str());
    // Right and bottom lie just outside the control: one 100 pixels wide with its left edge at 10
    // prints 10 and 110.
    PrintLine({"rect", Number(r.left), Number(r.top), Number(r.right), Number(r.bottom)});
}

// What the control shows on the screen, as a digest of its client area's pixels: a test
// sees that a picture changed without reading it.
void Pixels(const Args& args, const Options& options)
{
    HWND control = Control(args, options);
    RECT r;
    // A client rectangle starts at 0,0, so right and bottom serve as width and height below.
    GetClientRect(control, &r);
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    // From the screen: another process's window cannot be read through a DC of its own.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = r.right;
    // A negative height stores the top row first. With 32 bits per pixel the rows have no padding,
    // so a control of 10 by 5 pixels fills exactly 10 * 5 * 4 = 200 bytes.
    info.bmiHeader.biHeight = -r.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Copies whatever the screen shows at that place, including another window lying over the
    // control, so digests compare only while the control is uncovered.
    BitBlt(memory, 0, 0, r.right, r.bottom, screen, origin.x, origin.y, SRCCOPY);
    // GDI may hold drawing calls back in a batch; the copy must be finished before the bits are
    // read directly.
    GdiFlush();
    std::uint64_t digest = 14695981039346656037ull;
    const auto* byte = static_cast<const unsigned char*>(bits);
    // Every byte is mixed in before the multiplication, so the digest depends on the order of the
    // bytes as well as their values. When there is no bitmap, bits is null and the starting value
    // is printed.
    for (size_t i = 0; bits && i < static_cast<size_t>(r.right) * r.bottom * 4; ++i)
        digest = (digest ^ byte[i]) * 1099511628211ull;
    // The bitmap has to leave the memory DC before it can be deleted, and its pixels go with it,
    // so the digest is computed before this point.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    PrintLine({"pixels", text::Format("%016llx", static_cast<unsigned long long>(digest))});
}

void ListChildren(const Args& args, const Options& options)
{
    HWND window = ResolveWindow(args[0], options);
    // Walks the direct children from the top of the z-order down; children of children are not
    // listed.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // IsWindowVisible also takes the parents into account: in a hidden window each child reads
        // visible=0, whatever its own style says.
        PrintLine({"child", HandleText(child), Number(GetDlgCtrlID(child)), ClassOf(child),
                   Flag("enabled", IsWindowEnabled(child)), Flag("visible", IsWindowVisible(child)),
                   Escape(ReadText(child, options))});
    }
}

void GetText(const Args& args, const Options& options)
{
    PrintLine({"text", Escape(ReadText(Control(args, options), options))});
}

void State(const Args& args, const Options& options)
{
    HWND control = Control(args, options);
    // The message goes to the control whatever its class, so the number means a check state only
    // for a button: 0 unchecked, 1 checked, 2 indeterminate.
    LRESULT checked = SendOrFail(control, BM_GETCHECK, 0, 0, options);
    PrintLine({"state", Flag("enabled", IsWindowEnabled(control)), Flag("visible", IsWindowVisible(control)),
               text::Format("checked=%ld", static_cast<long>(checked))});
}

void SetText(const Args& args, const Options& options)
{
    HWND control = Control(args, options);
    RequireUsable(control);
    std::string value = TextArgument(args[2], options);
    // The system carries the string of WM_SETTEXT into the other process, so a pointer into this
    // one will do. It is sent, not posted, because the string must live until the control has
    // taken it and the control's answer is needed.
    if (!SendOrFail(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()), options))
        Fail("control %s refused the text", args[1].c_str());
}

void ClickButton(const Args& args, const Options& options)
{
    HWND control = Control(args, options);
    RequireUsable(control);
    // Posted because a sent BM_CLICK would return only after the button's handler, and a handler
    // that opens a modal dialog returns only when the dialog closes. Success here means the click
    // is queued, not that it has been handled.
    PostOrFail(control, BM_CLICK, 0, 0);
}

// Clicks instead of setting the state directly, so that the owner is notified as it is for a
// user's click. At most one click is made: a three-state box that goes from 2 to 0 does not reach
// 1 this way.
void Check(const Args& args, const Options& options)
{
    HWND control = Control(args, options);
    LRESULT wanted = ParseNumber(args[2], "check state");
    if (wanted != BST_UNCHECKED && wanted != BST_CHECKED)
        Fail("check state must be 0 or 1");
    // Comes before RequireUsable, so a control already in the wanted state succeeds without being
    // usable or clicked.
    if (SendOrFail(control, BM_GETCHECK, 0, 0, options) == wanted)
        return;
    RequireUsable(control);
    PostOrFail(control, BM_CLICK, 0, 0);
    // The click was only posted, so the state is read until the control has handled it.
    if (!WaitUntil(options.timeoutMs, [&] { return SendOrFail(control, BM_GETCHECK, 0, 0, options) == wanted; }))
        Fail("control %s did not change its check state", args[1].c_str());
}

void PostCommand(const Args& args, const Options& options)
{
    // A high word of 0 and an lParam of 0 mark the command as coming from a menu and not from a
    // control. The id has 16 bits of room in the low word.
    PostOrFail(ResolveWindow(args[0], options), WM_COMMAND, MAKEWPARAM(Index(args[1], "command id"), 0), 0);
}

void PostSysCommand(const Args& args, const Options& options)
{
    PostOrFail(ResolveWindow(args[0], options), WM_SYSCOMMAND, static_cast<WPARAM>(ParseNumber(args[1], "command")),
               0);
}

void Close(const Args& args, const Options& options)
{
    // Only asks: the window may put up a question or stay open, and wait-gone tells when it has
    // closed.
    PostOrFail(ResolveWindow(args[0], options), WM_CLOSE, 0, 0);
}

void Send(const Args& args, const Options& options)
{
    LRESULT result = SendOrFail(ResolveWindow(args[0], options), static_cast<UINT>(ParseNumber(args[1], "message")),
                                static_cast<WPARAM>(ParseNumber(args[2], "wParam")),
                                static_cast<LPARAM>(ParseNumber(args[3], "lParam")), options);
    // Printed as a signed number, so an error result such as CB_ERR shows as -1.
    PrintLine({"result", Number(result)});
}

void Post(const Args& args, const Options& options)
{
    PostOrFail(ResolveWindow(args[0], options), static_cast<UINT>(ParseNumber(args[1], "message")),
               static_cast<WPARAM>(ParseNumber(args[2], "wParam")), static_cast<LPARAM>(ParseNumber(args[3], "lParam")));
}

void Mouse(const Args& args, const Options& options)
{
    HWND control = Control(args, options);
    RequireUsable(control);
    ClickAt(control, CentreOf(control), ParseClick(args[2]), options);
}

void Keys(const Args& args, const Options&)
{
    // Each argument is pressed before the next one is looked at, so the keys before a failing name
    // have already gone out.
    for (const std::string& key : args)
        PressKey(key);
}

// Keyboard navigation skips separators, so the index counts the other items.
void MenuPick(const Args& args, const Options& options)
{
    int index = Index(args[0], "menu item");
    if (index < 0)
        Fail("menu item must not be negative");
    HWND menu = nullptr;
    auto shown = [&] {
        // #32768 is the system's window class for popup menus. The search covers all processes and
        // ignores the process id in the options.
        menu = FindWindowA("#32768", nullptr);
        return menu && IsWindowVisible(menu);
    };
    if (!WaitUntil(options.timeoutMs, shown))
        Fail("no menu shown after %lu ms", options.timeoutMs);
    // Counts on a menu with no item highlighted yet: the first press lands on item 0, so item 2
    // takes three presses.
    for (int i = 0; i <= index; ++i)
        PressKey("down");
    PressKey("enter");
}

void ComboList(const Args& args, const Options& options)
{
    ComboItems items = ReadCombo(Control(args, options), options);
    for (size_t i = 0; i < items.texts.size(); ++i)
        PrintLine({"item", Number(static_cast<long long>(i)), Escape(items.texts[i])});
    PrintLine({"selected", Number(items.selected)});
}

void SelectCombo(const Args& args, const Options& options)
{
    SelectComboItem(Control(args, options), Index(args[2], "item"), options);
}

void Columns(const Args& args, const Options& options)
{
    std::vector<std::string> columns = ListColumns(Control(args, options), options);
    for (size_t i = 0; i < columns.size(); ++i)
        PrintLine({"column", Number(static_cast<long long>(i)), Escape(columns[i])});
}

void Rows(const Args& args, const Options& options)
{
    std::vector<std::vector<std::string>> rows = ListRows(Control(args, options), options);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row has two fixed fields and then one per cell, so three cells make five fields. Cells
        // are escaped one by one to remain separate fields.
        std::vector<std::string> fields{"row", Number(static_cast<long long>(i))};
        for (const std::string& cell : rows[i])
            fields.push_back(Escape(cell));
        PrintLine(fields);
    }
}

void SelectListRow(const Args& args, const Options& options)
{
    HWND list = Control(args, options);
    RequireUsable(list);
    SelectRow(list, Index(args[2], "row"), options);
}

void MouseRow(const Args& args, const Options& options)
{
    HWND list = Control(args, options);
    RequireUsable(list);
    // Parsed before RowPoint queries the list, so a wrong click name is found first.
    Click click = ParseClick(args[3]);
    ClickAt(list, RowPoint(list, Index(args[2], "row"), options), click, options);
}

void SelectTab(const Args& args, const Options& options)
{
    HWND tab = Control(args, options);
    RequireUsable(tab);
    // A real click makes the tab control notify its owner, which then changes the page;
    // TCM_SETCURSEL would move the selection without TCN_SELCHANGE.
    ClickAt(tab, TabPoint(tab, Index(args[2], "tab"), options), Click::Left, options);
}

void SetIp(const Args& args, const Options& options)
{
    SetIpAddress(Control(args, options), args[2], options);
}

void GetIp(const Args& args, const Options& options)
{
    int filled = 0;
    // Called before the line is put together, because it also sets the count of filled fields
    // printed there.
    std::string address = GetIpAddress(Control(args, options), filled, options);
    PrintLine({"ip", address, Number(filled)});
}

void PrintBox(const BoxInfo& info)
{
    // Only the message text is escaped, being free text that may hold line breaks.
    PrintLine({"box", HandleText(info.box), HandleText(info.owner), info.icon, info.buttons, Escape(info.text)});
}

void WaitBox(const Args& args, const Options& options)
{
    // Null stands for no owner given.
    HWND owner = options.owner.empty() ? nullptr : ResolveWindow(options.owner, options);
    HWND box = nullptr;
    // The check stores what it finds in box, so the handle used below is the one that ended the
    // wait.
    if (!WaitUntil(options.timeoutMs, [&] { return (box = FindBox(args[0], owner, options)) != nullptr; }))
        Fail("no message box \"%s\" after %lu ms", args[0].c_str(), options.timeoutMs);
    // Described before it is answered: pressing a button closes the box, and its text and buttons
    // could no longer be read.
    PrintBox(DescribeBox(box, options));
    if (!options.answer.empty())
        AnswerBox(box, options.answer, options);
}

void Answer(const Args& args, const Options& options)
{
    AnswerBox(ResolveWindow(args[0], options), args[1], options);
}

} // namespace

const std::vector<Command>& AllCommands()
{
    // The two numbers in an entry are the least and the most arguments, and must cover what its
    // handler indexes: MouseRow reads args[3], so mouse-row needs 4. SIZE_MAX leaves key without
    // an upper limit. The table is built on the first call and lives until the program ends, so
    // the returned reference stays valid.
    static const std::vector<Command> kCommands = {
        {"windows", "", "prints per visible top-level window: window HANDLE PID CLASS CAPTION", 0, 0, ListWindows},
        {"wait-window", "CAPTION", "prints: window HANDLE", 1, 1, WaitWindow},
        {"wait-gone", "WINDOW", "waits until it is destroyed or hidden (by caption: none shown)", 1, 1, WaitGone},
        {"control", "WINDOW ID", "prints: control HANDLE", 2, 2, ControlHandle},
        {"rect", "WINDOW ID", "prints: rect LEFT TOP RIGHT BOTTOM (screen pixels, frame included)", 2, 2, Rect},
        {"children", "WINDOW", "prints per child: child HANDLE ID CLASS enabled=B visible=B TEXT", 1, 1, ListChildren},
        {"get-text", "WINDOW ID", "prints: text TEXT", 2, 2, GetText},
        {"pixels", "WINDOW ID", "prints: pixels DIGEST of what the control shows", 2, 2, Pixels},
        {"state", "WINDOW ID", "prints: state enabled=B visible=B checked=N", 2, 2, State},
        {"set-text", "WINDOW ID TEXT", "WM_SETTEXT", 3, 3, SetText},
        {"click", "WINDOW ID", "posts BM_CLICK", 2, 2, ClickButton},
        {"check", "WINDOW ID 0|1", "clicks when the state differs and waits for the change", 3, 3, Check},
        {"command", "WINDOW ID", "posts WM_COMMAND (a menu command)", 2, 2, PostCommand},
        {"syscommand", "WINDOW ID", "posts WM_SYSCOMMAND", 2, 2, PostSysCommand},
        {"close", "WINDOW", "posts WM_CLOSE", 1, 1, Close},
        {"send", "WINDOW MSG WPARAM LPARAM", "sends a message without pointers; prints: result N", 4, 4, Send},
        {"post", "WINDOW MSG WPARAM LPARAM", "posts a message", 4, 4, Post},
        {"mouse", "WINDOW ID left|right|double", "real click at the control's centre", 3, 3, Mouse},
        {"key", "NAME...", "real key presses, to the focus (a chord: ctrl+shift+tab)", 1, SIZE_MAX, Keys},
        {"menu-pick", "INDEX", "picks item INDEX of the shown popup menu by keyboard", 1, 1, MenuPick},
        {"combo-items", "WINDOW ID", "prints per item: item I TEXT; then: selected I", 2, 2, ComboList},
        {"select-combo", "WINDOW ID INDEX", "CB_SETCURSEL, then CBN_SELCHANGE to the owner", 3, 3, SelectCombo},
        {"columns", "WINDOW ID", "prints per list column: column I TEXT", 2, 2, Columns},
        {"rows", "WINDOW ID", "prints per list row: row I CELL...", 2, 2, Rows},
        {"select-row", "WINDOW ID ROW", "selects and focuses the list row alone", 3, 3, SelectListRow},
        {"mouse-row", "WINDOW ID ROW left|right|double", "real click on the row (ROW = row count: below the rows)", 4, 4, MouseRow},
        {"select-tab", "WINDOW ID INDEX", "real click on the tab", 3, 3, SelectTab},
        {"set-ip", "WINDOW ID A.B.C.D", "IPM_SETADDRESS (\"\" clears)", 3, 3, SetIp},
        {"get-ip", "WINDOW ID", "prints: ip A.B.C.D FILLED-FIELDS", 2, 2, GetIp},
        {"wait-box", "CAPTION|*", "prints: box HANDLE OWNER ICON BUTTONS TEXT; --answer=BUTTON presses it", 1, 1, WaitBox},
        {"answer-box", "BOX BUTTON", "presses the button and waits for the box to close", 2, 2, Answer},
    };
    return kCommands;
}

} // namespace uidriver
