#pragma once
// A configuration page opened on its own, as a child of a plain window, in a scratch
// program directory whose picture folders the test fills. Colour buttons post their
// notification, so the posted messages are dispatched before a test reads the edits.
#include "program/ProgramFiles.h"
#include "editor/pagekit/Page.h"
#include "framework/MessageBox.h"
#include "storage/DesktopConfig.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Scratch.h"

namespace editor_tests {

// Dispatches every message waiting in this thread's queue.
void PumpMessages();

// Posts a control's own notification to its page, as the control sends it.
void Notify(HWND page, int id, UINT code);
// A click of a check box or radio button: the state changes and the page is told.
void Click(HWND page, int id);
// Selects item `index` of a drop-down list and tells the page.
void SelectItem(HWND page, int id, int index);

// What a case of a page's control table does to the page.
using PageAction = std::function<void(HWND page)>;
PageAction TypeInto(int id, const char* text);
PageAction ClickOn(int id);
PageAction SelectIndex(int id, int index);
// Selects the item with this text, wherever the folder listing put it.
PageAction SelectText(int id, const char* item);

// Answers the name input when a page opens it: "确定" with `name` typed, or "取消" when
// there is none. Remembers what the dialog showed.
class NameInputAnswer {
public:
    explicit NameInputAnswer(std::optional<std::string> name);
    // One answer per opening, in turn; an opening after the last is cancelled.
    explicit NameInputAnswer(std::vector<std::optional<std::string>> names);
    ~NameInputAnswer();
    NameInputAnswer(const NameInputAnswer&) = delete;
    NameInputAnswer& operator=(const NameInputAnswer&) = delete;

    int asked = 0;
    std::string title, prompt, initial; // of the last opening
    // Per opening: the text the edit started with, and whether all of it was selected.
    std::vector<std::string> initials;
    std::vector<bool> initialSelected;
};

// A page class with the binding to its part of a record.
struct PageKind {
    const char* name;
    std::function<std::unique_ptr<editor::CPage>()> make;
    std::function<void(editor::CPage&, storage::DesktopConfig&)> bind;
    // The parts of two records that the page edits are equal (where a test needs it).
    std::function<bool(const storage::DesktopConfig&, const storage::DesktopConfig&)> sameParts;
};

class PageTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Empty picture files in a folder of the scratch program directory.
    void AddPictures(const std::string& folder, const std::vector<std::string>& fileNames) const;
    // The window the pages are created in.
    HWND Host() const { return host_; }
    std::string Text(HWND page, int id) const;
    void SetText(HWND page, int id, const std::string& text) const;
    // The items of a drop-down list of the page, in list order.
    static std::vector<std::string> Items(HWND page, int id);

    // The page created in the host, bound by `bind`, loaded, its posted notifications
    // handled.
    std::unique_ptr<editor::CPage> OpenPage(std::unique_ptr<editor::CPage> page,
                                            const std::function<void(editor::CPage&)>& bind) const;
    std::unique_ptr<editor::CPage> Open(const PageKind& kind, storage::DesktopConfig& record) const;
    // What the page's controls hold now, stored into a copy of `from`.
    static storage::DesktopConfig StoredOver(const PageKind& kind, editor::CPage& page,
                                             const storage::DesktopConfig& from);

    testing_support::ScratchDir dir_;
    std::vector<fw::MessageBoxRequest> boxes_;
    // The answers to the boxes, in turn; IDOK once they run out.
    std::deque<int> answers_;

private:
    HWND host_ = nullptr;
};

} // namespace editor_tests
