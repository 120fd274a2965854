#include "icons/DesktopCapture.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <cstdint>

#include "framework/Text.h"
#include "framework/Trace.h"

namespace icons {

namespace {

constexpr size_t kTextSize = 512;

// LVITEMA as a 32-bit list view reads it; the capture sets the item, sub-item, text
// pointer and capacity.
struct ItemRecord32 {
    uint32_t mask;
    int32_t item;
    int32_t subItem;
    uint32_t state;
    uint32_t stateMask;
    uint32_t text;
    int32_t textCapacity;
    int32_t rest[8];
};
static_assert(offsetof(ItemRecord32, subItem) == 8 && offsetof(ItemRecord32, text) == 20 &&
                  offsetof(ItemRecord32, textCapacity) == 24 && sizeof(ItemRecord32) == 60,
              "32-bit list-view item layout");

// The same as a 64-bit list view reads it: the pointer is 8 bytes wide and aligned.
struct ItemRecord64 {
    uint32_t mask;
    int32_t item;
    int32_t subItem;
    uint32_t state;
    uint32_t stateMask;
    uint32_t padding;
    uint64_t text;
    int32_t textCapacity;
    int32_t rest[7];
};
static_assert(offsetof(ItemRecord64, item) == 4 && offsetof(ItemRecord64, subItem) == 8 &&
                  offsetof(ItemRecord64, text) == 24 && offsetof(ItemRecord64, textCapacity) == 32 &&
                  sizeof(ItemRecord64) == 64,
              "64-bit list-view item layout");

// The shell's process, opened for the capture, and the buffers reserved in it; all of
// them are released with the object.
class ShellProcess {
public:
    explicit ShellProcess(HWND list)
    {
        DWORD id = 0;
        GetWindowThreadProcessId(list, &id);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE |
                                   PROCESS_QUERY_INFORMATION,
                               FALSE, id);
    }
    ~ShellProcess()
    {
        for (void* buffer : buffers_) {
            if (buffer)
                VirtualFreeEx(process_, buffer, 0, MEM_RELEASE);
        }
        if (process_)
            CloseHandle(process_);
    }
    ShellProcess(const ShellProcess&) = delete;
    ShellProcess& operator=(const ShellProcess&) = delete;

    bool Opened() const { return process_ != nullptr; }

    // Committed, read-write memory in the shell; nullptr when it cannot be had.
    void* Reserve(size_t size)
    {
        void* buffer = VirtualAllocEx(process_, nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        buffers_[count_++] = buffer;
        return buffer;
    }
    bool Write(void* remote, const void* data, size_t size)
    {
        SIZE_T done = 0;
        return WriteProcessMemory(process_, remote, data, size, &done) && done == size;
    }
    bool Read(const void* remote, void* data, size_t size)
    {
        SIZE_T done = 0;
        return ReadProcessMemory(process_, remote, data, size, &done) && done == size;
    }

private:
    HANDLE process_ = nullptr;
    void* buffers_[3] = {};
    size_t count_ = 0;
};

enum class Variant { kByPosition, kByRect };

// The protocol both variants share: for each item, its text through the item record, then
// its position through the position buffer. The shell cuts a longer caption to the text
// buffer. A buffer that cannot be read back means the shell went away: the capture ends.
void CaptureFrom(HWND list, Variant variant, std::vector<storage::IconPosition>& positions)
{
    const bool byRect = variant == Variant::kByRect;
    ShellProcess shell(list);
    if (!shell.Opened()) {
        if (byRect)
            fw::Trace("GetIconRect 获取进程句柄操作失败!");
        return;
    }
    void* record = shell.Reserve(byRect ? sizeof(ItemRecord64) : sizeof(ItemRecord32));
    void* text = shell.Reserve(kTextSize);
    void* where = shell.Reserve(byRect ? sizeof(RECT) : sizeof(POINT));
    if (!record || !text || !where) {
        if (byRect)
            fw::Trace("GetIconRect 无法分配内存!");
        return;
    }

    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        bool written;
        if (byRect) {
            ItemRecord64 item = {};
            item.mask = LVIF_TEXT;
            item.item = i;
            item.text = reinterpret_cast<uintptr_t>(text);
            item.textCapacity = kTextSize;
            written = shell.Write(record, &item, sizeof item);
        } else {
            ItemRecord32 item = {};
            item.item = i;
            item.text = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text));
            item.textCapacity = kTextSize;
            written = shell.Write(record, &item, sizeof item);
        }
        if (!written)
            return;
        SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(record));
        char caption[kTextSize];
        if (!shell.Read(text, caption, sizeof caption))
            return;
        caption[kTextSize - 1] = '\0';
        // A caption the shell cut may end in the first half of a character, which would
        // swallow the '|' that follows it for any GBK reader.
        caption[text::CompleteLength(caption)] = '\0';

        int x, y;
        if (byRect) {
            fw::Trace("桌面名称：%s\r\n", caption);
            RECT rect = {LVIR_ICON, 0, 0, 0};
            if (!shell.Write(where, &rect, sizeof rect))
                return;
            SendMessageA(list, LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(where));
            if (!shell.Read(where, &rect, sizeof rect))
                return;
            x = rect.left;
            y = rect.top;
        } else {
            SendMessageA(list, LVM_GETITEMPOSITION, i, reinterpret_cast<LPARAM>(where));
            POINT point = {};
            if (!shell.Read(where, &point, sizeof point))
                return;
            x = point.x;
            y = point.y;
        }
        std::string position = text::Format("%d|%d", x, y);
        fw::Trace("%s", position.c_str());
        positions.push_back({caption, position});
    }
}

// The child of `parent` with this class, or none when there is no parent to look in.
HWND ChildOf(HWND parent, const char* className)
{
    return parent ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

} // namespace

void CaptureByPosition(std::vector<storage::IconPosition>& positions)
{
    HWND view = ChildOf(FindWindowA("progman", nullptr), "shelldll_defview");
    CaptureFrom(ChildOf(view, "syslistview32"), Variant::kByPosition, positions);
}

void CaptureByRect(std::vector<storage::IconPosition>& positions)
{
    fw::Trace("in SetDesktopIconPosFun!\n");
    // The view's parent is the first top-level WorkerW or one behind it in z-order.
    HWND view = nullptr;
    for (HWND top = FindWindowA("WorkerW", nullptr); top && !view; top = GetWindow(top, GW_HWNDNEXT))
        view = ChildOf(top, "SHELLDLL_DefView");
    CaptureFrom(ChildOf(view, "SysListView32"), Variant::kByRect, positions);
}

void CaptureDesktopIcons(std::vector<storage::IconPosition>& positions, bool onWow64)
{
    if (onWow64)
        CaptureByRect(positions);
    else
        CaptureByPosition(positions);
}

} // namespace icons
