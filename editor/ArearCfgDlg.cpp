#include "editor/ArearCfgDlg.h"

#include "program/Caption.h"
#include "program/SaveFailure.h"
#include "editor/pagekit/PageMessages.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "framework/Trace.h"
#include "resources/ResourceIds.h"
#include "runtime/DeskRuntime.h"
#include "runtime/TestRunOutcome.h"
#include "storage/DeskIni.h"
#include "storage/RecordEquality.h"

#include <commctrl.h>

namespace editor {

namespace {

const char* const kTabTexts[CArearCfgDlg::kPageCount] = {
    "全局设置", "图标功能", "名称栏目", "天气栏目", "公告栏目", "标语栏目", "贴图插图", "其它功能",
};
const char kTitlePrefix[] = "当前配置分区：";
const char kAskTestRun[] = "配置设定保存完毕，是否测试效果？";
const char kBrokenText[] = "%s不能包含字符“|”，请修改后再保存！";
const char kNotAColour[] = "%s不是颜色值，请填写“#”加六位十六进制数字（如#FF8000）后再保存！";
const char kAskSaveOnClose[] = "配置已修改，是否保存？";

CArearCfgDlg*& CurrentWindow()
{
    static CArearCfgDlg* current = nullptr;
    return current;
}

} // namespace

CArearCfgDlg::CArearCfgDlg(storage::DeskSettings& settings, storage::SharedLists& lists, int index)
    : CDialog(IDD_CONFIG_WINDOW), m_settings(settings), m_lists(lists), m_index(index),
      m_icon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP)))
{
}

CArearCfgDlg::~CArearCfgDlg()
{
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
}

INT_PTR CArearCfgDlg::Open(storage::DeskSettings* settings, storage::SharedLists& lists, int index, HWND owner)
{
    if (!settings)
        return 0;
    CArearCfgDlg window(*settings, lists, index);
    CurrentWindow() = &window;
    return window.DoModal(owner);
}

CArearCfgDlg* CArearCfgDlg::Current()
{
    return CurrentWindow();
}

std::array<CPage*, CArearCfgDlg::kPageCount> CArearCfgDlg::TabOrder()
{
    return {&m_global, &m_icons, &m_title, &m_weather, &m_notice, &m_slogan, &m_sticker, &m_other};
}

storage::DesktopConfig& CArearCfgDlg::Config()
{
    return *m_settings.table.partitions[m_index];
}

const fw::MessageMap& CArearCfgDlg::Messages() const
{
    static const fw::MessageMap map(CDialog::Messages(), {
        fw::OnCommand(IDC_CONFIG_SAVE, BN_CLICKED, &CArearCfgDlg::OnSaveClicked),
        fw::OnNotify(IDC_CONFIG_TABS, TCN_SELCHANGE, &CArearCfgDlg::OnTabChanged),
        fw::OnMessage(WM_SAVE_CONFIG, &CArearCfgDlg::OnSaveConfig),
        fw::OnCommand(IDC_CONFIG_PREVIEW, BN_CLICKED, &CArearCfgDlg::OnPreviewToggled),
        fw::OnCommand(IDC_CONFIG_PREVIEW_SCREEN, CBN_SELCHANGE, &CArearCfgDlg::OnPreviewScreenChosen),
        fw::OnMessage(WM_TIMER, &CArearCfgDlg::OnTimer),
        fw::OnMessage(WM_CREATE_NEXT_PAGE, &CArearCfgDlg::OnCreateNextPage),
        fw::OnMessage(runtime::WM_DESK_RUN_ENDED, &CArearCfgDlg::OnRunEnded),
    });
    return map;
}

BOOL CArearCfgDlg::OnInitDialog()
{
    SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));

    m_tabs = GetDlgItem(IDC_CONFIG_TABS);
    for (int tab = 0; tab < kPageCount; ++tab) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kTabTexts[tab]);
        SendMessageA(m_tabs, TCM_INSERTITEMA, tab, reinterpret_cast<LPARAM>(&item));
    }

    // The shown page is created now, the others one at a time once the window is up: each
    // creation is posted, and posted messages come before any input or timer.
    ReloadAllPages(Config());
    RememberSaved();
    ShowPage(0);
    PostMessageA(m_hWnd, WM_CREATE_NEXT_PAGE, 0, 0);
    CreatePreview();
    SetWindowTextA(m_hWnd, (kTitlePrefix + Config().name).c_str());
    // Shown and drawn now, before the posted page creations (the dialog manager would show
    // it only once the queue is empty).
    ShowWindow(m_hWnd, SW_SHOW);
    UpdateWindow(m_hWnd);
    return TRUE;
}

void CArearCfgDlg::BindPages(storage::DesktopConfig& config, storage::SharedLists& lists)
{
    m_global.Bind(config.skin, config.wallpaper, m_hWnd, m_index);
    m_title.Bind(config.nameBar);
    m_weather.Bind(config.weather, lists.weatherTemplates);
    m_notice.Bind(config.notice, lists.noticeTemplates);
    m_slogan.Bind(config.slogan);
    m_sticker.Bind(config.sticker, config.illustration);
    m_other.Bind(config.other);
    m_icons.Bind(config.icons, lists.iconLayouts, lists.syncDirectories, m_hWnd, config.name);
}

void CArearCfgDlg::ReloadAllPages(storage::DesktopConfig& config)
{
    BindPages(config, m_lists);
    m_global.BindThemes(*this, m_settings, m_lists);
    m_icons.BindPartitions(m_settings.table);
    // A page not created yet loads when it is.
    for (CPage* page : {static_cast<CPage*>(&m_global), static_cast<CPage*>(&m_title), static_cast<CPage*>(&m_weather),
                        static_cast<CPage*>(&m_notice), static_cast<CPage*>(&m_slogan), static_cast<CPage*>(&m_sticker),
                        static_cast<CPage*>(&m_other), static_cast<CPage*>(&m_icons)})
        if (page->m_hWnd)
            page->Load();
    UpdatePreview();
}

// The pages take the strip's width and height below its labels, where its display area
// begins at any DPI.
void CArearCfgDlg::CreatePage(CPage& page)
{
    if (page.m_hWnd)
        return;
    RECT area;
    GetClientRect(m_tabs, &area);
    RECT display = area;
    TabCtrl_AdjustRect(m_tabs, FALSE, &display);
    area.top = display.top;
    page.Create(m_tabs);
    MoveWindow(page.m_hWnd, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    page.SetEditObserver([this] { SchedulePreview(); });
    page.Load();
}

LRESULT CArearCfgDlg::OnCreateNextPage(WPARAM, LPARAM)
{
    for (CPage* page : TabOrder()) {
        if (!page->m_hWnd) {
            CreatePage(*page);
            PostMessageA(m_hWnd, WM_CREATE_NEXT_PAGE, 0, 0);
            break;
        }
    }
    return 0;
}

void CArearCfgDlg::StoreInto(storage::DesktopConfig& record, storage::SharedLists& lists)
{
    m_storing = true;
    BindPages(record, lists);
    for (CPage* page : TabOrder())
        if (page->m_hWnd)
            page->StoreCopy();
    BindPages(Config(), m_lists);
    m_storing = false;
}

void CArearCfgDlg::RememberSaved()
{
    m_savedConfig = Config();
    m_savedLists = m_lists;
}

bool CArearCfgDlg::HasUnsavedEdits()
{
    storage::DesktopConfig config = Config();
    storage::SharedLists lists = m_lists;
    StoreInto(config, lists);
    // The sync directory commands write their list to desk.ini at once.
    m_savedLists.syncDirectories = m_lists.syncDirectories;
    return !(config == m_savedConfig && storage::SameLists(lists, m_savedLists));
}

void CArearCfgDlg::OnCancel()
{
    if (!HasUnsavedEdits()) {
        EndDialog(IDCANCEL);
        return;
    }
    switch (fw::ShowMessageBox(m_hWnd, kAskSaveOnClose, program::kCaption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        if (OnSaveConfig(0, 0))
            EndDialog(IDOK);
        break;
    case IDNO:
        EndDialog(IDCANCEL);
        break;
    default:
        break;
    }
}

void CArearCfgDlg::ShowPage(int tab)
{
    if (tab < 0 || tab >= kPageCount)
        return;
    std::array<CPage*, kPageCount> pages = TabOrder();
    CreatePage(*pages[tab]);
    for (int i = 0; i < kPageCount; ++i)
        if (pages[i]->m_hWnd)
            pages[i]->Show(i == tab);
}

void CArearCfgDlg::OnTabChanged(NMHDR&)
{
    ShowPage(TabCtrl_GetCurSel(m_tabs));
}

void CArearCfgDlg::SwitchPage(int step)
{
    const int tab = (TabCtrl_GetCurSel(m_tabs) + step + kPageCount) % kPageCount;
    TabCtrl_SetCurSel(m_tabs, tab);
    ShowPage(tab);
    // A focus left in the page that went away moves to the strip.
    if (HWND focus = GetFocus(); !focus || !IsWindowVisible(focus))
        SetFocus(m_tabs);
}

HWND CArearCfgDlg::ShownPage()
{
    for (CPage* page : TabOrder())
        if (page->m_hWnd && IsWindowVisible(page->m_hWnd))
            return page->m_hWnd;
    return nullptr;
}

// The dialog loop goes from the buttons into the page and back, past the strip, which holds
// the pages: Tab stops at the strip on the way in, and Shift+Tab on the way out.
bool CArearCfgDlg::TabThroughTheStrip(bool backwards)
{
    HWND page = ShownPage();
    HWND focus = GetFocus();
    if (!page || !focus)
        return false;
    HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    const auto moveTo = [this](HWND control) {
        SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        return true;
    };
    if (focus == m_tabs) {
        if (!backwards)
            return first && moveTo(first);
        HWND before = first ? GetNextDlgTabItem(m_hWnd, first, TRUE) : nullptr;
        return before && before != m_tabs && !IsChild(m_tabs, before) && moveTo(before);
    }
    if (IsChild(page, focus))
        return backwards && focus == first && moveTo(m_tabs);
    if (!backwards && IsChild(m_tabs, GetNextDlgTabItem(m_hWnd, focus, FALSE)))
        return moveTo(m_tabs);
    return false;
}

// Ctrl+Tab and Ctrl+PageDown to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the one
// before, wherever the focus is in the window; the dialog loop would take Tab for itself.
bool CArearCfgDlg::PreTranslateMessage(MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (GetKeyState(VK_CONTROL) >= 0)
        return msg.wParam == VK_TAB && TabThroughTheStrip(shift);
    int step = 0;
    if (msg.wParam == VK_TAB)
        step = shift ? -1 : 1;
    else if (msg.wParam == VK_NEXT)
        step = 1;
    else if (msg.wParam == VK_PRIOR)
        step = -1;
    if (step == 0)
        return false;
    SwitchPage(step);
    return true;
}

// Posted, so that the click is done with before the save runs.
void CArearCfgDlg::OnSaveClicked()
{
    PostMessageA(m_hWnd, WM_SAVE_CONFIG, 0, 0);
}

bool CArearCfgDlg::RefuseText()
{
    std::array<CPage*, kPageCount> pages = TabOrder();
    for (int tab = 0; tab < kPageCount; ++tab) {
        const std::optional<RefusedText> refused = pages[tab]->TextToRefuse();
        if (!refused)
            continue;
        TabCtrl_SetCurSel(m_tabs, tab);
        ShowPage(tab);
        const char* message = refused->reason == RefusedText::Reason::NotAColour ? kNotAColour : kBrokenText;
        fw::ShowMessageBox(m_hWnd, text::Format(message, refused->fieldName.c_str()), program::kCaption,
                           MB_OK | MB_ICONERROR);
        SetFocus(pages[tab]->GetDlgItem(refused->controlId));
        return true;
    }
    return false;
}

bool CArearCfgDlg::StorePagesAndWrite(const std::string& path)
{
    struct Step {
        CPage* page;
        const char* trace; // written after the page stored, or nullptr
    };
    const Step steps[] = {
        {&m_global, nullptr},       {&m_title, nullptr},         {&m_weather, nullptr},
        {&m_notice, nullptr},       {&m_slogan, "标语信息\r\n"}, {&m_sticker, "贴图信息\r\n"},
        {&m_icons, "图标信息\r\n"}, {&m_other, "其他信息\r\n"},
    };
    for (const Step& step : steps) {
        if (step.page->m_hWnd)
            step.page->Store();
        if (step.trace)
            fw::Trace("%s", step.trace);
    }
    if (!storage::TheDeskIni().saveAll(m_settings, m_lists, path, m_index))
        return false;
    if (path.empty())
        RememberSaved();
    return true;
}

// desk.ini written, with the test question after it. Returns TRUE when it was written.
LRESULT CArearCfgDlg::OnSaveConfig(WPARAM, LPARAM)
{
    if (RefuseText())
        return FALSE;
    if (!StorePagesAndWrite("")) {
        program::ReportSaveFailure(m_hWnd);
        return FALSE;
    }
    if (fw::ShowMessageBox(m_hWnd, kAskTestRun, program::kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
        runtime::StartSaidRun(m_hWnd, Config().name);
    return TRUE;
}

bool CArearCfgDlg::SaveSettingsTo(const std::string& path)
{
    return !RefuseText() && StorePagesAndWrite(path);
}

// A test run this window (or its theme import) started has ended.
LRESULT CArearCfgDlg::OnRunEnded(WPARAM called, LPARAM)
{
    runtime::SayRunEnded(m_hWnd, called != FALSE);
    return 0;
}

void CArearCfgDlg::ReloadPages()
{
    ReloadAllPages(Config());
    // The import has saved desk.ini already.
    RememberSaved();
}

} // namespace editor
