// The real program keeps the operator's work: closing the configuration window with an
// unsaved edit, by Escape or the close box, asks first; a template delete asks, naming
// it, with 否 as the default; the page keys switch pages. Keys and clicks are real input.
#include "ConfigWindowSession.h"

#include <commctrl.h>

namespace {

using e2e::Box;
using e2e::Line;

const char kAskSave[] = "配置已修改，是否保存？";
constexpr int kNamePage = 2;
constexpr int kWeatherPage = 3;
const char kTabs[] = "1011";
const char kNumberText[] = "1015"; // the name page's machine number text
const char kWeatherTemplates[] = "1025";
const char kWeatherNew[] = "1000";
const char kWeatherDelete[] = "1001";

class UnsavedWorkEndToEndTest : public e2e::ConfigWindowSession {
protected:
    std::string Open()
    {
        const std::string window = OpenConfigWindow(pages_);
        EXPECT_EQ(pages_.size(), 8u);
        return window;
    }

    int ShownTab(const std::string& window)
    {
        const std::string tabs = program_.Drive({"control", window, kTabs}).at(0).at(1);
        return std::stoi(program_.Drive({"send", tabs, std::to_string(TCM_GETCURSEL), "0", "0"}).at(0).at(1));
    }

    // The name page shown and the focus in its machine number text, by real clicks.
    void FocusTheNamePage(const std::string& window)
    {
        program_.Drive({"select-tab", window, kTabs, std::to_string(kNamePage)});
        program_.Drive({"mouse", pages_[kNamePage], kNumberText, "left"});
    }

    bool Gone(const std::string& window)
    {
        return program_.DriveExpectingFailure({"wait-gone", window}, 5000) == 0;
    }

    std::vector<std::string> pages_;
};

TEST_F(UnsavedWorkEndToEndTest, AnUntouchedWindowClosesAtOnce)
{
    const std::string before = program_.DeskIniBytes();
    std::string window = Open();
    ASSERT_FALSE(window.empty());
    FocusTheNamePage(window);
    program_.Drive({"key", "escape"});
    EXPECT_TRUE(Gone(window)) << "the window asked or stayed";
    program_.Drive({"wait-window", e2e::kMainWindow});

    window = Open();
    ASSERT_FALSE(window.empty());
    program_.Drive({"close", window});
    EXPECT_TRUE(Gone(window)) << "the window asked or stayed";
    program_.Drive({"wait-window", e2e::kMainWindow});
    EXPECT_EQ(program_.DeskIniBytes(), before);
}

// 取消 stays with the edit, 否 closes without saving, 是 saves as 保存 does.
TEST_F(UnsavedWorkEndToEndTest, EscapeAndTheCloseBoxAskBeforeAnEditIsLost)
{
    const std::string before = program_.DeskIniBytes();
    std::string window = Open();
    ASSERT_FALSE(window.empty());
    FocusTheNamePage(window);
    program_.Drive({"set-text", pages_[kNamePage], kNumberText, "第$ID9台"});
    program_.Drive({"key", "escape"});
    Box box = program_.AnswerBox(e2e::kBoxCaption, "cancel");
    EXPECT_EQ(box.text, kAskSave);
    EXPECT_EQ(box.buttons, "yes,no,cancel");
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(program_.Drive({"get-text", pages_[kNamePage], kNumberText}).at(0).at(1), "第$ID9台");

    program_.Drive({"close", window});
    box = program_.AnswerBox(e2e::kBoxCaption, "no");
    EXPECT_EQ(box.text, kAskSave);
    EXPECT_TRUE(Gone(window));
    program_.Drive({"wait-window", e2e::kMainWindow});
    EXPECT_EQ(program_.DeskIniBytes(), before) << "否 saved";

    window = Open();
    ASSERT_FALSE(window.empty());
    FocusTheNamePage(window);
    program_.Drive({"set-text", pages_[kNamePage], kNumberText, "第$ID9台"});
    program_.Drive({"close", window});
    box = program_.AnswerBox(e2e::kBoxCaption, "yes");
    EXPECT_EQ(box.text, kAskSave);
    box = program_.AnswerBox(e2e::kBoxCaption, "no");
    EXPECT_EQ(box.text, "配置设定保存完毕，是否测试效果？");
    EXPECT_TRUE(Gone(window));
    program_.Drive({"wait-window", e2e::kMainWindow});
    EXPECT_NE(program_.DeskIniBytes().find("第$ID9台"), std::string::npos);
}

// A new template, then its delete: the question names it and Enter answers 否, which
// keeps it.
TEST_F(UnsavedWorkEndToEndTest, ATemplateDeleteAsksNamingItWithNoAsTheDefault)
{
    const std::string window = Open();
    ASSERT_FALSE(window.empty());
    const std::string page = pages_[kWeatherPage];
    program_.Drive({"select-tab", window, kTabs, std::to_string(kWeatherPage)});
    program_.Drive({"click", page, kWeatherNew});
    const std::vector<Line> input = program_.Drive({"wait-window", "新建天气模板"});
    ASSERT_EQ(input.size(), 1u);
    program_.Drive({"set-text", input[0].at(1), "1008", "夜间模板"});
    program_.Drive({"click", input[0].at(1), "1"});
    program_.Drive({"wait-gone", input[0].at(1)});
    const size_t templates = program_.Drive({"combo-items", page, kWeatherTemplates}).size() - 1;

    program_.Drive({"click", page, kWeatherDelete});
    const Box box = program_.WaitBox(e2e::kBoxCaption);
    EXPECT_EQ(box.text, "确定要删除天气模版“夜间模板”吗？");
    EXPECT_EQ(box.buttons, "yes,no");
    program_.Drive({"key", "enter"});
    program_.Drive({"wait-gone", box.handle});
    const std::vector<Line> items = program_.Drive({"combo-items", page, kWeatherTemplates});
    EXPECT_EQ(items.size() - 1, templates) << "Enter deleted the template";
    EXPECT_EQ(items.at(templates - 1).at(2), "夜间模板");

    // The new template is an unsaved edit.
    program_.Drive({"close", window});
    EXPECT_EQ(program_.AnswerBox(e2e::kBoxCaption, "no").text, kAskSave);
    program_.Drive({"wait-window", e2e::kMainWindow});
}

TEST_F(UnsavedWorkEndToEndTest, CtrlTabAndCtrlPageKeysSwitchPages)
{
    const std::string window = Open();
    ASSERT_FALSE(window.empty());
    FocusTheNamePage(window);
    const struct {
        const char* chord;
        int shown;
    } steps[] = {{"ctrl+tab", 3}, {"ctrl+pagedown", 4}, {"ctrl+shift+tab", 3}, {"ctrl+pageup", 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chord);
        program_.Drive({"key", step.chord});
        EXPECT_EQ(ShownTab(window), step.shown);
    }
    // Round the end and back.
    program_.Drive({"key", "ctrl+pageup", "ctrl+pageup", "ctrl+pageup"});
    EXPECT_EQ(ShownTab(window), 7);
    program_.Drive({"key", "ctrl+tab"});
    EXPECT_EQ(ShownTab(window), 0);
    CloseConfigWindow(window);
}

} // namespace
