#include "app/Test2Dlg.h"

#include "resources/Links.h"
#include "program/ProgramFiles.h"
#include "app/ShellOpen.h"
#include "system/SystemFacts.h"
#include "program/Caption.h"
#include "program/SaveFailure.h"
#include "program/Version.h"
#include "framework/CheckBox.h"
#include "framework/ListView.h"
#include "framework/MessageBox.h"
#include "framework/RedrawPause.h"
#include "framework/Text.h"
#include "resources/ResourceIds.h"
#include "runtime/DeskRuntime.h"
#include "runtime/TestRunOutcome.h"
#include "storage/DeskIni.h"

#include <commctrl.h>

namespace app {

namespace {

const char kAskTestRun[] = "配置设定保存完毕，是否测试效果？";
const char kAboutText[] = "澜岳桌面 配置程序\r\n当前版本：" DESK_VERSION;
const char kListTooltip[] = "这里可以【双击】或点击【右键】查看菜单哦~亲！更多功能都在这里呢！";
const char kConfigPresent[] = "已存在";
// A row whose cell is cut, in full: name, address range, remark.
const char kRowTooltip[] = "分区名：%s\r\nIP段：%s - %s\r\n备注：%s";

// Values of the four edits are read through a buffer of this size.
constexpr int kEditBuffer = 260;
constexpr UINT kTooltipDelayMs = 200;

struct Column {
    const char* title;
    int width; // pixels
};
const Column kColumns[] = {
    {"分区名", 80}, {"开始IP", 80}, {"结束IP", 80}, {"配置文件", 80}, {"备注", 230},
};

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// The widths are 96-DPI pixels, as the texts' font grows with the DPI.
int ColumnWidth(int column)
{
    return MulDiv(kColumns[column].width, ScreenDpi(), 96);
}

HINSTANCE ResourceModule()
{
    return GetModuleHandleA(nullptr);
}

} // namespace

CTest2Dlg::CTest2Dlg(BeforeShowing beforeShowing)
    : CDialog(IDD_MAIN_WINDOW), m_beforeShowing(std::move(beforeShowing)),
      m_hIcon(LoadIconA(ResourceModule(), MAKEINTRESOURCEA(IDI_APP)))
{
    // Ten labels and the banner: drawn by the window, they are eleven child windows fewer
    // to make and paint at start.
    DrawPlainLabels();
    storage::TheDeskIni().SetPath(program::ProgramPath(program::names::kDeskIni));
    storage::TheDeskIni().SetSystemFacts(sys::QuerySystemFacts());
    // Where no thread can be made, the file is read when OnInitDialog asks for it.
    m_reading = std::async(std::launch::async | std::launch::deferred, [this] {
        return storage::TheDeskIni().BeginLoadAndNormalise(m_settings, storage::TheSharedLists());
    });
}

const fw::MessageMap& CTest2Dlg::Messages() const
{
    static const fw::MessageMap map(CDialog::Messages(), {
        fw::OnCommand(IDC_MAIN_SAVE, BN_CLICKED, &CTest2Dlg::OnSave),
        fw::OnCommand(IDC_MAIN_AUTO_PARTITION, BN_CLICKED, &CTest2Dlg::OnAutoPartitionClicked),
        fw::OnNotify(IDC_MAIN_PARTITIONS, NM_RCLICK, &CTest2Dlg::OnListRightClick),
        fw::OnNotify(IDC_MAIN_PARTITIONS, NM_DBLCLK, &CTest2Dlg::OnListDoubleClick),
        fw::OnNotify(IDC_MAIN_PARTITIONS, NM_SETFOCUS, &CTest2Dlg::OnListFocus),
        fw::OnCommand(IDM_PARTITION_ADD, 0, &CTest2Dlg::OnAddPartition),
        fw::OnCommand(IDM_PARTITION_MODIFY, 0, &CTest2Dlg::OnModifyPartition),
        fw::OnCommand(IDM_PARTITION_DELETE, 0, &CTest2Dlg::OnDeletePartition),
        fw::OnCommand(IDM_PARTITION_CONFIGURE, 0, &CTest2Dlg::OnConfigurePartition),
        fw::OnCommand(IDM_PARTITION_APPLY, 0, &CTest2Dlg::OnApplyPartition),
        fw::OnCommand(IDM_HOME_PAGE, 0, &CTest2Dlg::OnHomePage),
        fw::OnCommand(IDM_ABOUT, 0, &CTest2Dlg::OnAbout),
        fw::OnMessage(WM_SYSCOMMAND, &CTest2Dlg::OnSysCommand),
        fw::OnMessage(WM_NOTIFY, &CTest2Dlg::OnTooltipNotify),
        fw::OnMessage(runtime::WM_DESK_RUN_ENDED, &CTest2Dlg::OnRunEnded),
        fw::OnMessage(WM_PAINT, &CTest2Dlg::OnPaint),
        fw::OnMessage(WM_QUERYDRAGICON, &CTest2Dlg::OnQueryDragIcon),
    });
    return map;
}

BOOL CTest2Dlg::OnInitDialog()
{
    AddAboutItemToSystemMenu();
    SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_autoPartition = GetDlgItem(IDC_MAIN_AUTO_PARTITION);
    m_partitionList = GetDlgItem(IDC_MAIN_PARTITIONS);
    const fw::ListView list(m_partitionList);
    list.AddExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        list.InsertColumn(i, kColumns[i].title, ColumnWidth(i));

    storage::PendingWriteBack reload = m_reading.get();
    FillControls();

    m_siteLink.SubclassDlgItem(IDC_MAIN_SITE_LINK, m_hWnd);
    m_tutorialLink.SubclassDlgItem(IDC_MAIN_TUTORIAL_LINK, m_hWnd);
    m_supportLink.SubclassDlgItem(IDC_MAIN_SUPPORT_LINK, m_hWnd);
    m_tutorialLink.SetAddress(LINK_TUTORIAL);
    m_supportLink.SetAddress(LINK_SUPPORT_GROUP_JOIN);

    // Ended here, the window is destroyed without ever having been shown.
    if (m_beforeShowing && !m_beforeShowing()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Said once here: the operator learns before any edit that nothing can be kept.
    if (!reload.Write())
        program::ReportSaveFailure(m_hWnd);
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    return TRUE;
}

void CTest2Dlg::AddAboutItemToSystemMenu()
{
    char about[256] = "";
    LoadStringA(ResourceModule(), IDS_ABOUTBOX, about, sizeof about);
    HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (!systemMenu || about[0] == '\0')
        return;
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_SYSTEM_ABOUT, about);
}

void CTest2Dlg::CreateTooltip()
{
    m_tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, ResourceModule(), nullptr);
    if (!m_tooltip)
        return;
    SendMessageA(m_tooltip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(kTooltipDelayMs, 0));
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(m_partitionList);
    // Asked for each time it shows: the hint, or the row under the pointer when a cell of
    // it is cut.
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(m_tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    // Wide enough for a long partition name and its addresses.
    SendMessageA(m_tooltip, TTM_SETMAXTIPWIDTH, 0, 600);
}

CTest2Dlg::Cell CTest2Dlg::CellUnderPointer() const
{
    LVHITTESTINFO hit = {};
    GetCursorPos(&hit.pt);
    ScreenToClient(m_partitionList, &hit.pt);
    if (SendMessageA(m_partitionList, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0)
        return {-1, -1};
    return {hit.iItem, hit.iSubItem};
}

std::string CTest2Dlg::TooltipText() const
{
    const Cell cell = CellUnderPointer();
    if (cell.row < 0)
        return kListTooltip;
    const fw::ListView list(m_partitionList);
    const std::string shown = list.Cell(cell.row, cell.column);
    // The list's own margin around a cell's text.
    const int margin = MulDiv(12, ScreenDpi(), 96);
    const int needed = static_cast<int>(
        SendMessageA(m_partitionList, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(shown.c_str())));
    if (needed + margin <= ListView_GetColumnWidth(m_partitionList, cell.column))
        return kListTooltip;
    return text::Format(kRowTooltip, list.Cell(cell.row, 0).c_str(), list.Cell(cell.row, 1).c_str(),
                        list.Cell(cell.row, 2).c_str(), list.Cell(cell.row, 4).c_str());
}

std::optional<LRESULT> CTest2Dlg::OnTooltipNotify(WPARAM, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!m_tooltip || header->hwndFrom != m_tooltip || header->code != TTN_GETDISPINFOA)
        return std::nullopt;
    m_tooltipText = TooltipText();
    reinterpret_cast<NMTTDISPINFOA*>(header)->lpszText = m_tooltipText.data();
    return 0;
}

// The tooltip watches the list through the mouse moves relayed to it. Enter and Escape
// close nothing (the close box and the system menu do); Enter on a list row configures
// that partition, as a double click does. Delete and the context-menu key (or Shift+F10)
// on the list act on its selected row.
bool CTest2Dlg::PreTranslateMessage(MSG& msg)
{
    // Made when the pointer first comes over the list, so that start-up does not wait for it.
    if (!m_tooltip && msg.message == WM_MOUSEMOVE && msg.hwnd == m_partitionList)
        CreateTooltip();
    if (m_tooltip && msg.message == WM_MOUSEMOVE && msg.hwnd == m_partitionList) {
        // Another cell may want another text: the tip shows again for it.
        const Cell under = CellUnderPointer();
        if (under.row != m_tooltipCell.row || under.column != m_tooltipCell.column) {
            m_tooltipCell = under;
            SendMessageA(m_tooltip, TTM_POP, 0, 0);
        }
        SendMessageA(m_tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }
    if (msg.hwnd == m_partitionList && OnListKey(msg))
        return true;
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE))
        return false;
    if (msg.wParam == VK_RETURN && msg.hwnd == m_partitionList) {
        if (const int row = fw::ListView(m_partitionList).SelectedRow(); row >= 0)
            ActivateRow(row);
    }
    return true;
}

bool CTest2Dlg::OnListKey(const MSG& msg)
{
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool menuKey = keyDown && (msg.wParam == VK_APPS || (msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0));
    if (menuKey) {
        // At the selected row, or at the list's corner without one.
        const int row = SelectedRow();
        RECT place = {};
        if (row < 0 || !ListView_GetItemRect(m_partitionList, row, &place, LVIR_LABEL))
            GetClientRect(m_partitionList, &place);
        POINT at = {place.left, place.bottom};
        ClientToScreen(m_partitionList, &at);
        ShowPartitionMenu(at, row >= 0);
        return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_DELETE) {
        OnDeletePartition();
        return true;
    }
    return false;
}

void CTest2Dlg::OnListFocus(NMHDR&)
{
    if (ListView_GetNextItem(m_partitionList, -1, LVNI_FOCUSED) >= 0 || fw::ListView(m_partitionList).RowCount() == 0)
        return;
    const int row = SelectedRow();
    ListView_SetItemState(m_partitionList, row >= 0 ? row : 0, LVIS_FOCUSED, LVIS_FOCUSED);
}

LRESULT CTest2Dlg::OnRunEnded(WPARAM called, LPARAM)
{
    runtime::SayRunEnded(m_hWnd, called != FALSE);
    return 0;
}

bool CTest2Dlg::Reload()
{
    const bool saved = storage::TheDeskIni().LoadAndNormalise(m_settings, storage::TheSharedLists());
    FillControls();
    return saved;
}

void CTest2Dlg::FillControls()
{
    const storage::GlobalSettings& global = m_settings.global;
    SetItemText(IDC_MAIN_CITY, global.city);
    SetItemText(IDC_MAIN_CAFE_NAME, global.cafeName);
    SetItemText(IDC_MAIN_HOME_PAGE, global.homePage);
    SetItemText(IDC_MAIN_DEFAULT_FONT, global.defaultFont);
    fw::CheckBox(m_autoPartition).SetChecked(m_settings.table.autoPartition);
    FillPartitionList();
}

void CTest2Dlg::FillPartitionList()
{
    const fw::ListView list(m_partitionList);
    const fw::RedrawPause pause(m_partitionList);
    // The partition shown selected stays selected, when it is still there.
    const int selected = list.SelectedRow();
    const std::string selectedName = selected >= 0 ? list.Cell(selected, 0) : std::string();
    list.DeleteAllRows();
    const auto& partitions = m_settings.table.partitions;
    for (int row = 0; row < static_cast<int>(partitions.size()); ++row) {
        const storage::DesktopConfig& partition = *partitions[row];
        list.InsertRow(row, partition.name);
        list.SetCell(row, 1, partition.startIp);
        list.SetCell(row, 2, partition.endIp);
        list.SetCell(row, 3, partition.configPresent ? kConfigPresent : "");
        list.SetCell(row, 4, partition.remark);
        if (selected >= 0 && partition.name == selectedName)
            ListView_SetItemState(m_partitionList, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The remarks give way to the scroll bar of a long list.
    list.FitLastColumn(ColumnWidth(static_cast<int>(std::size(kColumns)) - 1));
}

int CTest2Dlg::SelectedRow() const
{
    return fw::ListView(m_partitionList).SelectedRow();
}

bool CTest2Dlg::CurrentIsPartition() const
{
    const int row = SelectedRow();
    return row >= 0 && row < static_cast<int>(m_settings.table.partitions.size());
}

storage::DesktopConfig& CTest2Dlg::CurrentPartition()
{
    return *m_settings.table.partitions[SelectedRow()];
}

int CTest2Dlg::Ask(const std::string& text, UINT type)
{
    return fw::ShowMessageBox(m_hWnd, text, program::kCaption, type);
}

void CTest2Dlg::OnSave()
{
    auto edit = [this](int id) {
        char value[kEditBuffer] = "";
        GetDlgItemTextA(m_hWnd, id, value, kEditBuffer);
        return std::string(value);
    };
    storage::GlobalSettings values;
    values.city = edit(IDC_MAIN_CITY);
    values.cafeName = edit(IDC_MAIN_CAFE_NAME);
    values.homePage = edit(IDC_MAIN_HOME_PAGE);
    values.defaultFont = edit(IDC_MAIN_DEFAULT_FONT);
    if (!storage::TheDeskIni().SaveGlobalValues(values)) {
        program::ReportSaveFailure(m_hWnd);
        return;
    }
    m_settings.global = values;

    if (Ask(kAskTestRun, MB_YESNO | MB_ICONQUESTION) == IDYES && CurrentIsPartition())
        runtime::StartSaidRun(m_hWnd, CurrentPartition().name);
}

void CTest2Dlg::OnAutoPartitionClicked()
{
    const fw::CheckBox box(m_autoPartition);
    m_settings.table.autoPartition = box.Checked();
    if (storage::TheDeskIni().SavePartitionTable(m_settings.table))
        return;
    // The box and the switch stay what the file says.
    m_settings.table.autoPartition = !m_settings.table.autoPartition;
    box.SetChecked(m_settings.table.autoPartition);
    program::ReportSaveFailure(m_hWnd);
}

void CTest2Dlg::OnHomePage()
{
    ShellOpen(LINK_HOME_PAGE);
}

void CTest2Dlg::OnAbout()
{
    Ask(kAboutText, MB_OK | MB_ICONINFORMATION);
}

std::optional<LRESULT> CTest2Dlg::OnSysCommand(WPARAM command, LPARAM)
{
    if ((command & 0xFFF0) != IDM_SYSTEM_ABOUT)
        return std::nullopt;
    OnAbout();
    return 0;
}

// Minimised, the window shows its icon in the middle of what is left of it.
std::optional<LRESULT> CTest2Dlg::OnPaint(WPARAM, LPARAM)
{
    if (!IsIconic(m_hWnd))
        return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
    EndPaint(m_hWnd, &paint);
    return 0;
}

LRESULT CTest2Dlg::OnQueryDragIcon(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hIcon);
}

} // namespace app
