// The name input, opened modally in-process as each caller opens it and driven by window
// messages: its title, prompt and first text, what OK, Enter, Cancel, Escape and the close
// box give back, and a layout in which the callers' prompts fit at 96 DPI.
#include "tests/pagekit/PageKitTestIds.h"

#include "editor/pagekit/DlgCaption.h"
#include "framework/Wnd.h"
#include "resources/ResourceIds.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A window for the dialog to belong to.
class NameInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        owner_ = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, owner_);
    }
    void TearDown() override
    {
        fw::SetDialogOpenedHook({});
        DestroyWindow(owner_);
    }

    // Runs the dialog; `act` runs once it is initialised, before it shows.
    INT_PTR Ask(const editor::NameQuestion& question, std::string& name, const std::function<void(HWND)>& act)
    {
        fw::SetDialogOpenedHook([&](fw::CDialog& d) {
            dialog_ = d.m_hWnd;
            act(d.m_hWnd);
        });
        const INT_PTR result = editor::AskForName(owner_, question, name);
        fw::SetDialogOpenedHook({});
        return result;
    }

    HWND owner_ = nullptr;
    HWND dialog_ = nullptr;
};

void PostKey(HWND window, WPARAM key)
{
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 1 | (3u << 30));
}

void Type(HWND dialog, const char* text)
{
    SetDlgItemTextA(dialog, IDC_NAME_TEXT, text);
}

const editor::NameQuestion kCallers[] = {
    editor::kNewWeatherTemplateName,
    editor::kNewNoticeTemplateName,
    editor::kNewIconLayoutName,
    editor::kNewSyncDirectoryName,
};

TEST_F(NameInputTest, ShowsEachCallersTitleAndPromptWithTheNameToEdit)
{
    struct Expected {
        const char* title;
        const char* prompt;
    };
    const Expected expected[] = {
        {"新建天气模板", "请输入新的天气模板名称："},
        {"新建公告模板", "请输入新的公告模板名称："},
        {"新建坐标索引", "请输入新的坐标索引名称："},
        {"新建同步目录", "请输入新的同步目录名称："},
    };
    ASSERT_EQ(std::size(expected), std::size(kCallers));
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP));
    ASSERT_NE(nullptr, icon);
    for (size_t i = 0; i < std::size(kCallers); ++i) {
        SCOPED_TRACE(expected[i].title);
        std::string name = "旧名称";
        std::string title, prompt, text;
        HWND focus = nullptr, edit = nullptr, owner = nullptr;
        LRESULT big = 0, small = 0;
        const INT_PTR result = Ask(kCallers[i], name, [&](HWND d) {
            title = fw::WindowText(d);
            prompt = fw::WindowText(GetDlgItem(d, IDC_NAME_PROMPT));
            text = fw::WindowText(GetDlgItem(d, IDC_NAME_TEXT));
            focus = GetFocus();
            edit = GetDlgItem(d, IDC_NAME_TEXT);
            owner = GetWindow(d, GW_OWNER);
            big = SendMessageA(d, WM_GETICON, ICON_BIG, 0);
            small = SendMessageA(d, WM_GETICON, ICON_SMALL, 0);
            PostMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(IDCANCEL, result);
        EXPECT_EQ(expected[i].title, title);
        EXPECT_EQ(expected[i].prompt, prompt);
        EXPECT_EQ("旧名称", text);
        EXPECT_EQ(edit, focus);
        EXPECT_EQ(owner_, owner);
        EXPECT_EQ(reinterpret_cast<LRESULT>(icon), big);
        EXPECT_EQ(reinterpret_cast<LRESULT>(icon), small);
    }
}

TEST_F(NameInputTest, GivesTheTypedTextBackOnlyOnOk)
{
    struct Case {
        const char* what;
        const char* typed;
        std::function<void(HWND)> end;
        INT_PTR result;
        const char* name;
    };
    auto click = [](int id) { return [id](HWND d) { PostMessageA(GetDlgItem(d, id), BM_CLICK, 0, 0); }; };
    auto key = [](WPARAM k) { return [k](HWND d) { PostKey(GetDlgItem(d, IDC_NAME_TEXT), k); }; };
    const Case cases[] = {
        {"确定", "夜间模板", click(IDOK), IDOK, "夜间模板"},
        {"Enter in the edit", "夜间模板", key(VK_RETURN), IDOK, "夜间模板"},
        {"blanks kept", "  夜间 模板  ", click(IDOK), IDOK, "  夜间 模板  "},
        {"empty text accepted", "", click(IDOK), IDOK, ""},
        {"取消", "夜间模板", click(IDCANCEL), IDCANCEL, "旧名称"},
        {"Escape", "夜间模板", key(VK_ESCAPE), IDCANCEL, "旧名称"},
        {"close box", "夜间模板", [](HWND d) { PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL, "旧名称"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "旧名称";
        const INT_PTR result = Ask(editor::kNewNoticeTemplateName, name, [&](HWND d) {
            Type(d, c.typed);
            c.end(d);
        });
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.name, name);
        EXPECT_FALSE(IsWindow(dialog_));
    }
}

struct Control {
    HWND hwnd;
    std::string text;
    RECT rect; // in the dialog's client coordinates
};

SIZE TextSize(HWND control, const std::string& text)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

TEST_F(NameInputTest, LayoutFitsEveryCallersPromptWithoutOverlap)
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(96, dpi);

    std::string name;
    Ask(editor::kNewWeatherTemplateName, name, [&](HWND d) {
        RECT client;
        GetClientRect(d, &client);
        RECT units = {0, 0, 193, 73};
        MapDialogRect(d, &units);
        EXPECT_EQ(units.right, client.right);
        EXPECT_EQ(units.bottom, client.bottom);

        std::vector<Control> controls;
        for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            Control c = {child, fw::WindowText(child), {}};
            GetWindowRect(child, &c.rect);
            MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&c.rect), 2);
            controls.push_back(c);
        }
        ASSERT_EQ(4u, controls.size());
        for (size_t i = 0; i < controls.size(); ++i) {
            SCOPED_TRACE(controls[i].text);
            const RECT& r = controls[i].rect;
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom);
            for (size_t j = i + 1; j < controls.size(); ++j) {
                RECT common;
                EXPECT_FALSE(IntersectRect(&common, &r, &controls[j].rect)) << "overlaps " << controls[j].text;
            }
        }

        // Every caller's prompt, and the template's own, fits the prompt; the buttons'
        // texts fit the buttons with room for their edges.
        HWND prompt = GetDlgItem(d, IDC_NAME_PROMPT);
        RECT room;
        GetClientRect(prompt, &room);
        std::vector<std::string> prompts = {"请输入坐标索引名称："};
        for (const editor::NameQuestion& q : kCallers)
            prompts.push_back(q.prompt);
        for (const std::string& p : prompts) {
            SCOPED_TRACE(p);
            const SIZE size = TextSize(prompt, p);
            EXPECT_LE(size.cx, room.right);
            EXPECT_LE(size.cy, room.bottom);
        }
        for (int id : {IDOK, IDCANCEL}) {
            HWND button = GetDlgItem(d, id);
            GetClientRect(button, &room);
            const SIZE size = TextSize(button, fw::WindowText(button));
            EXPECT_LE(size.cx + 8, room.right);
            EXPECT_LE(size.cy + 4, room.bottom);
        }
        HWND edit = GetDlgItem(d, IDC_NAME_TEXT);
        GetClientRect(edit, &room);
        EXPECT_LE(TextSize(edit, "国").cy, room.bottom) << "the edit is lower than its text";
        EXPECT_TRUE(GetWindowLongPtrA(edit, GWL_STYLE) & ES_AUTOHSCROLL);
        EXPECT_TRUE(GetWindowLongPtrA(GetDlgItem(d, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON);
        EXPECT_EQ("确定", fw::WindowText(GetDlgItem(d, IDOK)));
        EXPECT_EQ("取消", fw::WindowText(GetDlgItem(d, IDCANCEL)));

        PostMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0);
    });
}

} // namespace
