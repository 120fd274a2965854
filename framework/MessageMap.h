#pragma once
// The handler table of a dialog class: which member function handles which command,
// notification or message. Each dialog class lists its entries once, in one function,
// and names the table of its base class, whose entries apply where its own do not:
//
//   const fw::MessageMap& CSomeDlg::Messages() const
//   {
//       static const fw::MessageMap map(CDialog::Messages(), {
//           fw::OnCommand(IDC_SOME_SAVE, BN_CLICKED, &CSomeDlg::OnSave),
//           fw::OnNotify(IDC_SOME_LIST, NM_DBLCLK, &CSomeDlg::OnListDoubleClick),
//           fw::OnMessage(WM_SOME_PRIVATE, &CSomeDlg::OnSomePrivate),
//       });
//       return map;
//   }
//
// Handler forms:
//   command       void Handler()
//   notification  void Handler(NMHDR&)  or  LRESULT Handler(NMHDR&)
//   message       LRESULT Handler(WPARAM, LPARAM)
//                 or std::optional<LRESULT> Handler(WPARAM, LPARAM), where std::nullopt
//                 leaves the message to the default dialog handling.
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace fw {

class CDialog;

struct MessageEntry {
    enum class Kind { Command, Notify, Message };
    Kind kind;
    UINT message; // for Kind::Message
    UINT id;      // control or menu item id, for commands and notifications
    UINT code;    // notification code, for commands and notifications
    std::function<std::optional<LRESULT>(CDialog&, WPARAM, LPARAM)> call;
};

class MessageMap {
public:
    explicit MessageMap(std::initializer_list<MessageEntry> entries);
    MessageMap(const MessageMap& base, std::initializer_list<MessageEntry> entries);

    // The first entry of this table, or else of the base tables, that handles the message.
    const MessageEntry* Find(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    const MessageMap* base_ = nullptr;
    std::vector<MessageEntry> entries_;
};

// WM_COMMAND from control or menu item `id` with notification `code` (BN_CLICKED, EN_CHANGE,
// ...; menu items and accelerators send 0 and 1).
template <class T>
MessageEntry OnCommand(UINT id, UINT code, void (T::*handler)())
{
    return {MessageEntry::Kind::Command, WM_COMMAND, id, code,
            [handler](CDialog& dialog, WPARAM, LPARAM) -> std::optional<LRESULT> {
                (static_cast<T&>(dialog).*handler)();
                return 0;
            }};
}

// WM_NOTIFY from control `id` (NMHDR::idFrom) with notification `code`.
template <class T>
MessageEntry OnNotify(UINT id, UINT code, void (T::*handler)(NMHDR&))
{
    return {MessageEntry::Kind::Notify, WM_NOTIFY, id, code,
            [handler](CDialog& dialog, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                (static_cast<T&>(dialog).*handler)(*reinterpret_cast<NMHDR*>(lParam));
                return 0;
            }};
}

template <class T>
MessageEntry OnNotify(UINT id, UINT code, LRESULT (T::*handler)(NMHDR&))
{
    return {MessageEntry::Kind::Notify, WM_NOTIFY, id, code,
            [handler](CDialog& dialog, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                return (static_cast<T&>(dialog).*handler)(*reinterpret_cast<NMHDR*>(lParam));
            }};
}

// Any other message, the program's private ones included.
template <class T>
MessageEntry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {MessageEntry::Kind::Message, message, 0, 0,
            [handler](CDialog& dialog, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                return (static_cast<T&>(dialog).*handler)(wParam, lParam);
            }};
}

template <class T>
MessageEntry OnMessage(UINT message, std::optional<LRESULT> (T::*handler)(WPARAM, LPARAM))
{
    return {MessageEntry::Kind::Message, message, 0, 0,
            [handler](CDialog& dialog, WPARAM wParam, LPARAM lParam) {
                return (static_cast<T&>(dialog).*handler)(wParam, lParam);
            }};
}

} // namespace fw
