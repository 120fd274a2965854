#include "tests/editor/IconsPageTestSupport.h"

#include "editor/pagekit/PageMessages.h"
#include "storage/DeskIni.h"

namespace icons_tests {

namespace {
const char kStandInClass[] = "IconsPageConfigWindow";
} // namespace

LRESULT CALLBACK IconsPageTest::StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == editor::WM_SAVE_CONFIG) {
        auto* test = reinterpret_cast<IconsPageTest*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        test->saves_.push_back(wParam);
        if (test->onSave_)
            test->onSave_();
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void IconsPageTest::SetUp()
{
    PageTest::SetUp();
    AddPictures("数据\\图标效果", {"玻璃方块.png", "蓝色光晕.png"});
    CreateDirectoryA((dir_ / "数据\\同步桌面").c_str(), nullptr);
    previousIni_ = storage::TheDeskIni().Path();
    storage::TheDeskIni().SetPath(dir_ / "desk.ini");

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = StandInProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kStandInClass;
    RegisterClassA(&windowClass);
    configWindow_ = CreateWindowExA(0, kStandInClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(configWindow_, nullptr);
    SetWindowLongPtrA(configWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void IconsPageTest::TearDown()
{
    DestroyWindow(configWindow_);
    storage::TheDeskIni().SetPath(previousIni_);
    PageTest::TearDown();
}

std::unique_ptr<icons::CTuBiaoDlg> IconsPageTest::Open(storage::IconSettings& settings, const std::string& partition)
{
    auto page = std::make_unique<icons::CTuBiaoDlg>();
    EXPECT_TRUE(page->Create(Host()));
    page->Bind(settings, layouts_, directories_, configWindow_, partition);
    page->Load();
    editor_tests::PumpMessages();
    return page;
}

int IconsPageTest::Selection(HWND page, int id)
{
    return static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
}

bool IconsPageTest::Enabled(HWND page, int id)
{
    return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

bool IconsPageTest::Checked(HWND page, int id)
{
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

void IconsPageTest::AddLayout(const std::string& guid, const std::string& name)
{
    storage::IconLayoutIndex layout;
    layout.guid = guid;
    layout.name = name;
    layout.positions = {{"旧图标", "1|2"}};
    layouts_.emplace(guid, layout);
}

void IconsPageTest::AnswerQuestions(int answer)
{
    fw::SetMessageBoxScript([this, answer](const fw::MessageBoxRequest& request) {
        boxes_.push_back(request);
        return (request.type & MB_TYPEMASK) == MB_YESNO ? answer : IDOK;
    });
}

std::vector<std::string> IconsPageTest::TakeBoxes(HWND page)
{
    std::vector<std::string> boxes;
    for (const fw::MessageBoxRequest& box : boxes_) {
        EXPECT_EQ(box.caption, "澜岳桌面") << box.text;
        const UINT icon = box.type & MB_ICONMASK;
        const char* iconName = icon == MB_ICONQUESTION      ? "question"
                               : icon == MB_ICONWARNING     ? "warning"
                               : icon == MB_ICONERROR       ? "error"
                               : icon == MB_ICONINFORMATION ? "information"
                                                            : "other";
        const char* buttons = (box.type & MB_TYPEMASK) == MB_YESNO ? "yes/no" : (box.type & MB_TYPEMASK) == MB_OK ? "ok" : "other";
        const char* owner = box.owner == page ? "page" : box.owner == configWindow_ ? "window" : "other";
        const char* defaultButton = (box.type & MB_DEFMASK) == MB_DEFBUTTON2 ? "|no by default" : "";
        boxes.push_back(box.text + "|" + iconName + "|" + buttons + "|" + owner + defaultButton);
    }
    boxes_.clear();
    return boxes;
}

} // namespace icons_tests
