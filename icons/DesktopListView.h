#pragma once
// The shell's desktop list view, which lives in the shell's process. Reading an item takes
// buffers reserved in that process (the list view writes its answer there); the object
// reserves them once and releases them when it goes.
#include <windows.h>

#include <string>
#include <vector>

namespace icons {

// How the shell's list view is reached, and the item record it reads.
enum class ShellChain {
    kProgman, // a 32-bit shell: "Progman" -> "SHELLDLL_DefView" -> "SysListView32"
    kWorkerW, // a 64-bit shell: the first top-level "WorkerW" and those behind it, up to the
              // one holding "SHELLDLL_DefView"; its "SysListView32"
};

// The chain of this system's shell: kWorkerW when this 32-bit program runs on 64-bit
// Windows (`onWow64`, the answer of IsWow64()).
ShellChain ChainOf(bool onWow64);

// One item as the list view holds it.
struct DesktopItem {
    std::string caption; // cut by the shell to 511 bytes
    POINT position;      // the item's position
    POINT iconCorner;    // the top left corner of its icon rectangle (LVIR_ICON)
};

class DesktopListView {
public:
    explicit DesktopListView(ShellChain chain);
    ~DesktopListView();
    DesktopListView(const DesktopListView&) = delete;
    DesktopListView& operator=(const DesktopListView&) = delete;

    // The list view was found; its process was opened; the buffers of the item-by-item
    // reads were reserved in it.
    bool Found() const { return list_ != nullptr; }
    bool Opened() const { return process_ != nullptr; }
    bool Ready() const { return record_ && text_ && where_; }

    // The number of items; 0 without a list view.
    int Count() const;
    // The item's text, cut by the shell to 511 bytes. False when the shell's memory could
    // not be written or read (the shell went away).
    bool Caption(int item, std::string& caption);
    // The item's position, as the list view places it.
    bool Position(int item, POINT& position);
    // The top left corner of the item's icon rectangle (LVIR_ICON).
    bool IconCorner(int item, POINT& corner);
    // Every item at once, through buffers for all of them: far fewer trips into the shell
    // than item by item. With `corners` the icon corners are read too, else they are
    // zero. False when the shell's memory could not be had, written or read.
    bool Items(bool corners, std::vector<DesktopItem>& items);
    // Places the item at `position` (an item position, not an icon corner).
    bool Move(int item, POINT position);
    // Draws the items' labels without a background.
    bool MakeLabelsTransparent();

private:
    void* Reserve(size_t size);
    bool Write(void* remote, const void* data, size_t size);
    bool Read(const void* remote, void* data, size_t size);

    ShellChain chain_;
    HWND list_ = nullptr;
    HANDLE process_ = nullptr;
    void* record_ = nullptr;
    void* text_ = nullptr;
    void* where_ = nullptr;
};

} // namespace icons
