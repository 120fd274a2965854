// The configuration window's preview in the real program with our desk.dll: a text typed
// on a page shows in the preview, and nothing is saved for it.
#include "ConfigWindowSession.h"

#include <windows.h>

namespace {

constexpr const char* kPreviewPane = "1902";
constexpr const char* kPreviewNote = "1905";

class PreviewEndToEndTest : public e2e::ConfigWindowSession {
protected:
    PreviewEndToEndTest() : ConfigWindowSession(e2e::Runtime::kOurs) {}

    // What the pane shows, once it has held still for a moment.
    std::string SettledPixels(const std::string& window)
    {
        std::string last;
        for (int turn = 0; turn < 50; ++turn) {
            Sleep(200);
            const std::string now = program_.Drive({"pixels", window, kPreviewPane}).at(0).at(1);
            if (now == last)
                return now;
            last = now;
        }
        return last;
    }
};

TEST_F(PreviewEndToEndTest, TypingOnAPageChangesThePreviewAndSavesNothing)
{
    std::vector<std::string> pages;
    const std::string window = OpenConfigWindow(pages);
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_EQ(program_.Drive({"state", window, "1901"}).at(0).at(3), "checked=1") << "the preview is on";
    const std::string before = SettledPixels(window);
    EXPECT_EQ(program_.Drive({"get-text", window, kPreviewNote}).at(0).size(), 2u) << "a note under the preview";
    const std::string ini = program_.DeskIniBytes();

    program_.Drive({"select-tab", window, "1011", "5"});
    program_.Drive({"set-text", pages[5], "1011", "欢迎光临本网吧"});
    std::string after = before;
    for (int turn = 0; turn < 50 && after == before; ++turn) {
        Sleep(100);
        after = program_.Drive({"pixels", window, kPreviewPane}).at(0).at(1);
    }
    EXPECT_NE(after, before) << "the preview did not follow the typing"
                             << program_.Drive({"get-text", window, kPreviewNote}).at(0).at(1);
    EXPECT_EQ(program_.DeskIniBytes(), ini);
    // The typing is not saved: closing asks, and 否 lets it go.
    program_.Drive({"close", window});
    EXPECT_EQ(program_.AnswerBox(e2e::kBoxCaption, "no").text, "配置已修改，是否保存？");
    program_.Drive({"wait-gone", window});
    program_.Drive({"wait-window", e2e::kMainWindow});
    EXPECT_EQ(program_.DeskIniBytes(), ini);
}

} // namespace
