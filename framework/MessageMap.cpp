#include "framework/MessageMap.h"

namespace fw {

MessageMap::MessageMap(std::initializer_list<MessageEntry> entries) : entries_(entries) {}

MessageMap::MessageMap(const MessageMap& base, std::initializer_list<MessageEntry> entries)
    : base_(&base), entries_(entries)
{
}

namespace {
bool Matches(const MessageEntry& entry, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (entry.kind) {
    case MessageEntry::Kind::Command:
        return message == WM_COMMAND && entry.id == LOWORD(wParam) && entry.code == HIWORD(wParam);
    case MessageEntry::Kind::Notify: {
        if (message != WM_NOTIFY || !lParam)
            return false;
        const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
        return entry.id == header.idFrom && entry.code == header.code;
    }
    case MessageEntry::Kind::Message:
        return message == entry.message;
    }
    return false;
}
} // namespace

const MessageEntry* MessageMap::Find(UINT message, WPARAM wParam, LPARAM lParam) const
{
    for (const MessageMap* map = this; map; map = map->base_)
        for (const MessageEntry& entry : map->entries_)
            if (Matches(entry, message, wParam, lParam))
                return &entry;
    return nullptr;
}

} // namespace fw
