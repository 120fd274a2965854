// The configuration window's preview: the partition as the pages hold it now, drawn
// beside them at the size of a client's screen, redrawn a moment after each edit.
#include "editor/ArearCfgDlg.h"

#include "framework/ComboBox.h"
#include "framework/Text.h"
#include "program/ProgramFiles.h"
#include "resources/ResourceIds.h"
#include "storage/PartitionText.h"
#include "system/DisplayModes.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace editor {

namespace {

// The preview column beside the pages, in dialog units.
constexpr int kColumnWidth = 250;
constexpr int kMargin = 4;
constexpr int kLabelHeight = 10;
constexpr int kListHeight = 120;
// An edit redraws the preview this long after the last keystroke of a burst.
constexpr UINT kPreviewDelayMs = 120;
constexpr UINT_PTR kPreviewTimer = 1;

const char kScreenLabel[] = "预览屏幕：";
const char kMissingPictures[] = "缺少图片：";
const char kOffScreen[] = "在屏幕外：";
const char kNothingMissing[] = "所有内容都在屏幕上。";

const char kNoPreview[] = "预览不可用：程序目录中的 desk.dll 不能绘制预览。";

// The tab of the page that edits each element.
int TabOf(DeskPreviewElementKind element)
{
    switch (element) {
    case kPreviewName: return 2;
    case kPreviewWeather: return 3;
    case kPreviewNotice: return 4;
    case kPreviewSlogan: return 5;
    case kPreviewIllustration:
    case kPreviewSticker: return 6;
    }
    return 0;
}

const char* NameOf(int element)
{
    switch (element) {
    case kPreviewName: return "名称栏目";
    case kPreviewWeather: return "天气栏目";
    case kPreviewNotice: return "公告栏目";
    case kPreviewSlogan: return "标语栏目";
    case kPreviewIllustration: return "插图";
    case kPreviewSticker: return "贴图";
    }
    return "";
}

// "1280-1024-32-60" as 1280 x 1024; false for a text that names no size.
bool ParseMode(const std::string& mode, int& width, int& height)
{
    return std::sscanf(mode.c_str(), "%d-%d", &width, &height) == 2 && width > 0 && height > 0;
}

RECT DialogUnits(HWND dialog, int left, int top, int width, int height)
{
    RECT r = {left, top, left + width, top + height};
    MapDialogRect(dialog, &r);
    return r;
}

HWND MakeControl(HWND parent, const char* windowClass, const char* text, DWORD style, const RECT& r, int id)
{
    HWND control = CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(control, WM_SETFONT, SendMessageA(parent, WM_GETFONT, 0, 0), FALSE);
    return control;
}

} // namespace

void CArearCfgDlg::CreatePreview()
{
    RECT window;
    GetWindowRect(m_hWnd, &window);
    m_pagesWidth = window.right - window.left;
    RECT client;
    GetClientRect(m_hWnd, &client);
    const RECT column = DialogUnits(m_hWnd, kMargin, kMargin, kColumnWidth, 0);
    const int margin = column.left, left = client.right + margin, width = column.right - column.left;
    m_previewWidth = width + 2 * margin;

    // Room for a 4:3 screen; wider ones are letterboxed.
    const RECT pane = {left, column.top, left + width, column.top + width * 3 / 4};
    m_preview.onFrame = [this](const PreviewFrame& frame) { OnPreviewFrame(frame); };
    m_preview.onElementClicked = [this](DeskPreviewElementKind element) { OnPreviewElement(element); };
    m_preview.Create(m_hWnd, IDC_CONFIG_PREVIEW_PANE, pane);

    RECT label = DialogUnits(m_hWnd, 0, 0, 48, kLabelHeight);
    const int labelWidth = label.right, rowHeight = label.bottom;
    RECT r = {left, pane.bottom + 6, left + labelWidth, pane.bottom + 6 + rowHeight};
    MakeControl(m_hWnd, "Static", kScreenLabel, SS_LEFT, r, IDC_CONFIG_PREVIEW_LABEL);
    RECT list = DialogUnits(m_hWnd, 0, 0, 0, kListHeight);
    r = {left + labelWidth, pane.bottom + 4, left + width, pane.bottom + 4 + list.bottom};
    HWND screens = MakeControl(m_hWnd, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, r,
                               IDC_CONFIG_PREVIEW_SCREEN);
    r = {left, pane.bottom + 2 * rowHeight, left + width, client.bottom - margin};
    MakeControl(m_hWnd, "Static", "", SS_LEFT | SS_NOPREFIX, r, IDC_CONFIG_PREVIEW_NOTE);

    // This screen first, then every size the system lists, each once, in list order.
    m_previewSizes = {{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}};
    for (const std::string& mode : sys::DisplayModeTexts()) {
        std::pair<int, int> size;
        if (ParseMode(mode, size.first, size.second) &&
            std::find(m_previewSizes.begin(), m_previewSizes.end(), size) == m_previewSizes.end())
            m_previewSizes.push_back(size);
    }
    for (const auto& [w, h] : m_previewSizes)
        SendMessageA(screens, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text::Format("%d×%d", w, h).c_str()));
    fw::ComboBox(m_hWnd, IDC_CONFIG_PREVIEW_SCREEN).Select(0);

    GetLocalTime(&m_previewDay);
    m_previewSeed = GetTickCount();
    // On where the wider window fits the screen's work area.
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const bool fits = m_pagesWidth + m_previewWidth <= work.right - work.left;
    CheckDlgButton(m_hWnd, IDC_CONFIG_PREVIEW, fits ? BST_CHECKED : BST_UNCHECKED);
    ShowPreview(fits);
}

bool CArearCfgDlg::PreviewShown() const
{
    return IsDlgButtonChecked(m_hWnd, IDC_CONFIG_PREVIEW) == BST_CHECKED;
}

void CArearCfgDlg::ShowPreview(bool shown)
{
    for (int id : {IDC_CONFIG_PREVIEW_PANE, IDC_CONFIG_PREVIEW_LABEL, IDC_CONFIG_PREVIEW_SCREEN, IDC_CONFIG_PREVIEW_NOTE})
        ShowWindow(GetDlgItem(id), shown ? SW_SHOW : SW_HIDE);
    // The window keeps its centre and stays within the work area.
    RECT window, work;
    GetWindowRect(m_hWnd, &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = m_pagesWidth + (shown ? m_previewWidth : 0);
    const int left = std::max<int>(work.left, std::min<int>((window.left + window.right - width) / 2, work.right - width));
    SetWindowPos(m_hWnd, nullptr, left, window.top, width, window.bottom - window.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (shown)
        UpdatePreview();
}

void CArearCfgDlg::OnPreviewToggled()
{
    ShowPreview(PreviewShown());
}

void CArearCfgDlg::OnPreviewScreenChosen()
{

    UpdatePreview();
}

void CArearCfgDlg::PreviewScreen(int& width, int& height) const
{
    const int chosen = fw::ComboBox(m_hWnd, IDC_CONFIG_PREVIEW_SCREEN).Selection();
    const std::pair<int, int> size =
        chosen >= 0 && static_cast<size_t>(chosen) < m_previewSizes.size() ? m_previewSizes[chosen] : m_previewSizes.front();
    width = size.first;
    height = size.second;
}

void CArearCfgDlg::SchedulePreview()
{
    if (m_preview.Handle() && PreviewShown() && !m_storing)
        SetTimer(m_hWnd, kPreviewTimer, kPreviewDelayMs, nullptr);
}

LRESULT CArearCfgDlg::OnTimer(WPARAM id, LPARAM)
{
    if (id == kPreviewTimer)
        UpdatePreview();
    return 0;
}

void CArearCfgDlg::UpdatePreview()
{
    if (!m_preview.Handle() || !PreviewShown())
        return;
    KillTimer(m_hWnd, kPreviewTimer);
    storage::DesktopConfig record = Config();
    storage::SharedLists lists = m_lists;
    StoreInto(record, lists);
    runtime::PreviewRender render;
    render.configuration = storage::PartitionAsText(m_settings.global, record, lists);
    render.year = m_previewDay.wYear;
    render.month = m_previewDay.wMonth;
    render.day = m_previewDay.wDay;
    render.seed = m_previewSeed;
    int width = 0, height = 0;
    PreviewScreen(width, height);
    m_preview.Render(std::move(render), width, height);
}

// The line under the preview: the pictures named but absent and what lies off the screen.
void CArearCfgDlg::OnPreviewFrame(const PreviewFrame& frame)
{
    if (!frame.drawn) {
        SetItemText(IDC_CONFIG_PREVIEW_NOTE, kNoPreview);
        return;
    }
    const runtime::PreviewRender& render = frame.render;
    const std::string programDir = program::GetProgramDir();
    std::vector<std::string> missing;
    for (const std::string& path : render.missing)
        missing.push_back(path.compare(0, programDir.size(), programDir) == 0 ? path.substr(programDir.size()) : path);
    std::vector<std::string> outside;
    for (const DeskPreviewElement& e : render.elements) {
        if (e.x + e.width <= 0 || e.y + e.height <= 0 || e.x >= render.screenWidth || e.y >= render.screenHeight)
            outside.push_back(NameOf(e.element));
    }
    std::string note;
    const auto joined = [](const std::vector<std::string>& items) {
        std::string all;
        for (const std::string& item : items)
            all += (all.empty() ? "" : "、") + item;
        return all;
    };
    if (!missing.empty())
        note += kMissingPictures + joined(missing) + "\r\n";
    if (!outside.empty())
        note += kOffScreen + joined(outside);
    SetItemText(IDC_CONFIG_PREVIEW_NOTE, note.empty() ? kNothingMissing : note);
}

void CArearCfgDlg::OnPreviewElement(DeskPreviewElementKind element)
{
    const int tab = TabOf(element);
    TabCtrl_SetCurSel(m_tabs, tab);
    ShowPage(tab);
}

} // namespace editor
