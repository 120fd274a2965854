#include "icons/DesktopListView.h"

#include "framework/Text.h"

#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstring>

namespace icons {

namespace {

constexpr size_t kTextSize = 512;

// LVITEMA as a 32-bit list view reads it; the reads set the item, sub-item, text pointer
// and capacity.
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

// The child of `parent` with this class, or none when there is no parent to look in.
HWND ChildOf(HWND parent, const char* className)
{
    return parent ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

HWND FindList(ShellChain chain)
{
    if (chain == ShellChain::kProgman)
        return ChildOf(ChildOf(FindWindowA("progman", nullptr), "shelldll_defview"), "syslistview32");
    // The view's parent is the first top-level WorkerW or one behind it in z-order.
    HWND view = nullptr;
    for (HWND top = FindWindowA("WorkerW", nullptr); top && !view; top = GetWindow(top, GW_HWNDNEXT))
        view = ChildOf(top, "SHELLDLL_DefView");
    return ChildOf(view, "SysListView32");
}

} // namespace

ShellChain ChainOf(bool onWow64)
{
    return onWow64 ? ShellChain::kWorkerW : ShellChain::kProgman;
}

DesktopListView::DesktopListView(ShellChain chain) : chain_(chain), list_(FindList(chain))
{
    DWORD id = 0;
    if (!list_ || !GetWindowThreadProcessId(list_, &id))
        return;
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                           FALSE, id);
    if (!process_)
        return;
    record_ = Reserve(chain == ShellChain::kWorkerW ? sizeof(ItemRecord64) : sizeof(ItemRecord32));
    text_ = Reserve(kTextSize);
    where_ = Reserve(sizeof(RECT));
}

DesktopListView::~DesktopListView()
{
    for (void* buffer : {record_, text_, where_}) {
        if (buffer)
            VirtualFreeEx(process_, buffer, 0, MEM_RELEASE);
    }
    if (process_)
        CloseHandle(process_);
}

void* DesktopListView::Reserve(size_t size)
{
    return VirtualAllocEx(process_, nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

bool DesktopListView::Write(void* remote, const void* data, size_t size)
{
    SIZE_T done = 0;
    return remote && WriteProcessMemory(process_, remote, data, size, &done) && done == size;
}

bool DesktopListView::Read(const void* remote, void* data, size_t size)
{
    SIZE_T done = 0;
    return remote && ReadProcessMemory(process_, remote, data, size, &done) && done == size;
}

int DesktopListView::Count() const
{
    return list_ ? static_cast<int>(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

bool DesktopListView::Caption(int item, std::string& caption)
{
    bool written;
    if (chain_ == ShellChain::kWorkerW) {
        ItemRecord64 record = {};
        record.mask = LVIF_TEXT;
        record.item = item;
        record.text = reinterpret_cast<uintptr_t>(text_);
        record.textCapacity = kTextSize;
        written = Write(record_, &record, sizeof record);
    } else {
        ItemRecord32 record = {};
        record.item = item;
        record.text = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text_));
        record.textCapacity = kTextSize;
        written = Write(record_, &record, sizeof record);
    }
    if (!written)
        return false;
    SendMessageA(list_, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(record_));
    char text[kTextSize];
    if (!Read(text_, text, sizeof text))
        return false;
    text[kTextSize - 1] = '\0';
    // A caption the shell cut may end in the first half of a character, which would
    // swallow the '|' that follows it for any GBK reader.
    text[text::CompleteLength(text)] = '\0';
    caption = text;
    return true;
}

bool DesktopListView::Position(int item, POINT& position)
{
    if (!where_)
        return false;
    SendMessageA(list_, LVM_GETITEMPOSITION, item, reinterpret_cast<LPARAM>(where_));
    return Read(where_, &position, sizeof position);
}

bool DesktopListView::IconCorner(int item, POINT& corner)
{
    RECT rect = {LVIR_ICON, 0, 0, 0};
    if (!Write(where_, &rect, sizeof rect))
        return false;
    SendMessageA(list_, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(where_));
    if (!Read(where_, &rect, sizeof rect))
        return false;
    corner = {rect.left, rect.top};
    return true;
}

bool DesktopListView::Items(bool corners, std::vector<DesktopItem>& items)
{
    items.clear();
    const int count = Count();
    if (count <= 0 || !process_)
        return count == 0;
    const bool wide = chain_ == ShellChain::kWorkerW;
    const size_t recordSize = wide ? sizeof(ItemRecord64) : sizeof(ItemRecord32);
    // One block in the shell: the records, the texts, the positions, the rectangles.
    const size_t recordsAt = 0, textsAt = recordsAt + recordSize * count, pointsAt = textsAt + kTextSize * count,
                 rectsAt = pointsAt + sizeof(POINT) * count, size = rectsAt + sizeof(RECT) * count;
    char* remote = static_cast<char*>(Reserve(size));
    if (!remote)
        return false;
    std::vector<char> local(size);
    for (int i = 0; i < count; ++i) {
        const uintptr_t text = reinterpret_cast<uintptr_t>(remote + textsAt + kTextSize * i);
        if (wide) {
            ItemRecord64 record = {};
            record.mask = LVIF_TEXT;
            record.item = i;
            record.text = text;
            record.textCapacity = kTextSize;
            memcpy(&local[recordsAt + recordSize * i], &record, sizeof record);
        } else {
            ItemRecord32 record = {};
            record.item = i;
            record.text = static_cast<uint32_t>(text);
            record.textCapacity = kTextSize;
            memcpy(&local[recordsAt + recordSize * i], &record, sizeof record);
        }
        const RECT rect = {LVIR_ICON, 0, 0, 0};
        memcpy(&local[rectsAt + sizeof(RECT) * i], &rect, sizeof rect);
    }
    bool ok = Write(remote, local.data(), size);
    for (int i = 0; ok && i < count; ++i) {
        SendMessageA(list_, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(remote + recordsAt + recordSize * i));
        SendMessageA(list_, LVM_GETITEMPOSITION, i, reinterpret_cast<LPARAM>(remote + pointsAt + sizeof(POINT) * i));
        if (corners)
            SendMessageA(list_, LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(remote + rectsAt + sizeof(RECT) * i));
    }
    ok = ok && Read(remote + textsAt, &local[textsAt], size - textsAt);
    VirtualFreeEx(process_, remote, 0, MEM_RELEASE);
    if (!ok)
        return false;
    for (int i = 0; i < count; ++i) {
        DesktopItem item = {};
        char* text = &local[textsAt + kTextSize * i];
        text[kTextSize - 1] = '\0';
        text[text::CompleteLength(text)] = '\0';
        item.caption = text;
        memcpy(&item.position, &local[pointsAt + sizeof(POINT) * i], sizeof(POINT));
        if (corners) {
            RECT rect;
            memcpy(&rect, &local[rectsAt + sizeof(RECT) * i], sizeof rect);
            item.iconCorner = {rect.left, rect.top};
        }
        items.push_back(item);
    }
    return true;
}

bool DesktopListView::Move(int item, POINT position)
{
    // A position that fits the message's two 16-bit halves needs no buffer in the shell.
    if (position.x >= SHRT_MIN && position.x <= SHRT_MAX && position.y >= SHRT_MIN && position.y <= SHRT_MAX) {
        SendMessageA(list_, LVM_SETITEMPOSITION, item, MAKELPARAM(position.x, position.y));
        return list_ != nullptr;
    }
    if (!Write(where_, &position, sizeof position))
        return false;
    SendMessageA(list_, LVM_SETITEMPOSITION32, item, reinterpret_cast<LPARAM>(where_));
    return true;
}

bool DesktopListView::MakeLabelsTransparent()
{
    if (!list_ || !SendMessageA(list_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE)))
        return false;
    InvalidateRect(list_, nullptr, TRUE);
    return true;
}

} // namespace icons
