// Message boxes answer from a test's script, which sees what the box would have shown;
// without a script the real box appears.
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MessageBoxTest, ScriptSeesEachRequestAndGivesTheAnswer)
{
    HWND owner = CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    struct Case {
        HWND owner;
        std::string text;
        std::string caption;
        UINT type;
        int answer;
    };
    const std::vector<Case> cases = {
        {owner, "配置设定保存完毕，是否测试效果？", "澜岳桌面", MB_YESNO | MB_ICONQUESTION, IDYES},
        {owner, "请先开启分区功能!", "澜岳桌面", MB_OK | MB_ICONERROR, IDOK},
        {nullptr, "检查到澜岳桌面有新的版本，是否需要更新？", "澜岳桌面", MB_YESNO | MB_ICONQUESTION, IDNO},
        {owner, "", "提示", MB_OK | MB_ICONEXCLAMATION, IDOK},
    };
    std::vector<fw::MessageBoxRequest> seen;
    int next = 0;
    fw::SetMessageBoxScript([&](const fw::MessageBoxRequest& request) {
        seen.push_back(request);
        return cases[next++].answer;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        size_t before = seen.size();
        EXPECT_EQ(fw::ShowMessageBox(c.owner, c.text, c.caption, c.type), c.answer);
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back().owner, c.owner);
        EXPECT_EQ(seen.back().text, c.text);
        EXPECT_EQ(seen.back().caption, c.caption);
        EXPECT_EQ(seen.back().type, c.type);
    }
    fw::SetMessageBoxScript({});
    DestroyWindow(owner);
}

// The real box is answered by a timer that clicks its 否 button.
std::string g_shownText;

void CALLBACK AnswerNo(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowA("#32770", "框架测试提问");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
    g_shownText = text;
    PostMessageA(box, WM_COMMAND, IDNO, 0);
}

TEST(MessageBoxTest, WithoutAScriptTheRealBoxAsks)
{
    int scripted = 0;
    fw::SetMessageBoxScript([&](const fw::MessageBoxRequest&) { return ++scripted, IDYES; });
    fw::SetMessageBoxScript({});
    g_shownText.clear();
    SetTimer(nullptr, 0, 50, &AnswerNo);

    EXPECT_EQ(fw::ShowMessageBox(nullptr, "确定要将该分区删除吗？", "框架测试提问", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
    EXPECT_EQ(g_shownText, "确定要将该分区删除吗？");
    EXPECT_EQ(scripted, 0);
}

} // namespace
