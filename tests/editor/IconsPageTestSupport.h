#pragma once
// The icons page on its own, in a scratch program directory with a desk.ini, icon effect
// pictures and a scratch desktop folder, beside a window that stands in for the
// configuration window: it counts the save-all messages and stores the page as the real
// one does.
#include "tests/support/PageTestSupport.h"

#include "editor/TuBiaoDlg.h"
#include "tests/support/ScratchDesktop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace icons_tests {

class IconsPageTest : public editor_tests::PageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page created in the host, bound to `settings` and the fixture's lists, loaded.
    std::unique_ptr<icons::CTuBiaoDlg> Open(storage::IconSettings& settings, const std::string& partition = "网吧");

    static int Selection(HWND page, int id);
    static bool Enabled(HWND page, int id);
    static bool Checked(HWND page, int id);

    // A layout with these guid and name and one position.
    void AddLayout(const std::string& guid, const std::string& name);
    // From now on yes/no questions get `answer`; every box is still recorded.
    void AnswerQuestions(int answer);
    // The boxes shown so far, as "text|icon|buttons|owner" (owner "page" or "window"); forgets them.
    std::vector<std::string> TakeBoxes(HWND page);

    storage::IconLayoutTable layouts_;
    storage::SyncDirectoryList directories_;
    testing_support::ScratchDesktop desktop_;
    HWND configWindow_ = nullptr;
    // The save-all messages the stand-in received, each with its WPARAM.
    std::vector<WPARAM> saves_;
    // Run on each save-all message, as the configuration window stores its pages then.
    std::function<void()> onSave_;

private:
    static LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::string previousIni_;
};

} // namespace icons_tests
