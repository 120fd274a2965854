/*
 * Gives page tests a host window, scripted answers to the boxes and name inputs a page opens, and
 * helpers that act on its controls. PageTest prepares the scratch program directory and the host;
 * Open creates, binds and loads a page there, and StoredOver reads its controls back into a
 * record. PageAction values are deferred steps, run later on a given page window. The message box
 * script and the dialog hook point at the object that set them, so each is cleared again when that
 * object is done.
 */
#include "tests/support/PageTestSupport.h"

#include "framework/Dialog.h"
#include "framework/ComboBox.h"
#include "framework/Text.h"
#include "framework/Wnd.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>

namespace editor_tests {

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Notify(HWND page, int id, UINT code)
{
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

void Click(HWND page, int id)
{
    SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0);
    PumpMessages();
}

void SelectItem(HWND page, int id, int index)
{
    // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the page has to be told separately.
    SendDlgItemMessageA(page, id, CB_SETCURSEL, index, 0);
    Notify(page, id, CBN_SELCHANGE);
}

NameInputAnswer::NameInputAnswer(std::optional<std::string> name)
    : NameInputAnswer(std::vector<std::optional<std::string>>{std::move(name)})
{
}

NameInputAnswer::NameInputAnswer(std::vector<std::optional<std::string>> names)
{
    // The hook holds its own copy of names but writes through this into the public fields. asked
    // is the index of the current answer, so it is read before it is incremented.
    fw::SetDialogOpenedHook([this, names](fw::CDialog& dialog) {
        if (dialog.TemplateId() != IDD_NAME_INPUT)
            return;
        const std::optional<std::string> name =
            asked < static_cast<int>(names.size()) ? names[asked] : std::nullopt;
        ++asked;
        title = fw::WindowText(dialog.m_hWnd);
        prompt = dialog.GetItemText(IDC_NAME_PROMPT);
        initial = dialog.GetItemText(IDC_NAME_TEXT);
        initials.push_back(initial);
        DWORD start = 0;
        DWORD end = 0;
        SendMessageA(dialog.GetDlgItem(IDC_NAME_TEXT), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        // The edit counts characters, not bytes.
        const int length = GetWindowTextLengthW(dialog.GetDlgItem(IDC_NAME_TEXT));
        // An empty edit counts as fully selected, since start, end and length are all 0.
        initialSelected.push_back(start == 0 && end == static_cast<DWORD>(length));
        if (name)
            dialog.SetItemText(IDC_NAME_TEXT, *name);
        const int button = name ? IDOK : IDCANCEL;
        // Posted and not sent, so that the hook returns before the dialog handles the button.
        PostMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(dialog.GetDlgItem(button)));
    });
}

NameInputAnswer::~NameInputAnswer()
{
    fw::SetDialogOpenedHook({});
}

// Captures the pointer, not the characters, so the text must outlive the action, as a string
// literal does.
PageAction TypeInto(int id, const char* text)
{
    return [=](HWND page) { SetDlgItemTextA(page, id, text); };
}

PageAction ClickOn(int id)
{
    return [=](HWND page) { Click(page, id); };
}

PageAction SelectIndex(int id, int index)
{
    return [=](HWND page) { SelectItem(page, id, index); };
}

PageAction SelectText(int id, const char* item)
{
    return [=](HWND page) {
        // The -1 starts the search at the first item. A missing text gives CB_ERR, also -1, and
        // SelectItem then clears the selection and still notifies the page.
        const LRESULT index =
            SendDlgItemMessageA(page, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item));
        SelectItem(page, id, static_cast<int>(index));
    };
}

void PageTest::SetUp()
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    program::SetProgramDirForTesting(dir_.path());
    fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& request) {
        boxes_.push_back(request);
        if (answers_.empty())
            return IDOK;
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
    host_ = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host_, nullptr);
}

void PageTest::TearDown()
{
    // Destroying the host also destroys the page windows in it. The script stays set until the
    // last messages are handled, so a box they open still gets an answer.
    DestroyWindow(host_);
    PumpMessages();
    fw::SetMessageBoxScript({});
    program::SetProgramDirForTesting("");
}

void PageTest::AddPictures(const std::string& folder, const std::vector<std::string>& fileNames) const
{
    // Each level of the folder, "数据" before "数据\背景".
    for (size_t cut = text::Find(folder, '\\');; cut = text::Find(folder, '\\', cut + 1)) {
        // On the last pass cut is npos and substr takes the whole folder. The result is ignored,
        // so a level that already exists does no harm.
        CreateDirectoryA((dir_ / folder.substr(0, cut)).c_str(), nullptr);
        if (cut == std::string::npos)
            break;
    }
    for (const std::string& name : fileNames)
        testing_support::WriteFileBytes(dir_ / (folder + "\\" + name), "");
}

std::string PageTest::Text(HWND page, int id) const
{
    return fw::WindowText(GetDlgItem(page, id));
}

void PageTest::SetText(HWND page, int id, const std::string& text) const
{
    SetDlgItemTextA(page, id, text.c_str());
}

std::vector<std::string> PageTest::Items(HWND page, int id)
{
    return fw::ComboBox(page, id).Items();
}

std::unique_ptr<editor::CPage> PageTest::OpenPage(std::unique_ptr<editor::CPage> page,
                                                  const std::function<void(editor::CPage&)>& bind) const
{
    EXPECT_TRUE(page->Create(host_));
    bind(*page);
    page->Load();
    PumpMessages();
    return page;
}

std::unique_ptr<editor::CPage> PageTest::Open(const PageKind& kind, storage::DesktopConfig& record) const
{
    return OpenPage(kind.make(), [&](editor::CPage& page) { kind.bind(page, record); });
}

// Binding to the copy detaches the page from its earlier record; bind it again before storing
// there.
storage::DesktopConfig PageTest::StoredOver(const PageKind& kind, editor::CPage& page,
                                            const storage::DesktopConfig& from)
{
    storage::DesktopConfig stored = from;
    kind.bind(page, stored);
    page.Store();
    return stored;
}

} // namespace editor_tests
