#include "framework/ComboBox.h"

namespace fw {

int ComboBox::Add(const std::string& item) const
{
    return static_cast<int>(SendMessageA(m_control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

void ComboBox::AddAll(const std::vector<std::string>& items) const
{
    for (const std::string& item : items)
        Add(item);
}

void ComboBox::Remove(int index) const
{
    SendMessageA(m_control, CB_DELETESTRING, index, 0);
}

void ComboBox::Clear() const
{
    SendMessageA(m_control, CB_RESETCONTENT, 0, 0);
}

int ComboBox::Count() const
{
    return static_cast<int>(SendMessageA(m_control, CB_GETCOUNT, 0, 0));
}

std::string ComboBox::ItemText(int index) const
{
    const LRESULT length = SendMessageA(m_control, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(m_control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
    return text;
}

std::vector<std::string> ComboBox::Items() const
{
    std::vector<std::string> items;
    const int count = Count();
    for (int i = 0; i < count; ++i)
        items.push_back(ItemText(i));
    return items;
}

int ComboBox::Selection() const
{
    return static_cast<int>(SendMessageA(m_control, CB_GETCURSEL, 0, 0));
}

void ComboBox::Select(int index) const
{
    SendMessageA(m_control, CB_SETCURSEL, index, 0);
}

std::string ComboBox::SelectionText() const
{
    const int selection = Selection();
    return selection < 0 ? std::string() : ItemText(selection);
}

bool ComboBox::SelectPrefix(const std::string& prefix) const
{
    // CB_SELECTSTRING keeps the old selection when nothing matches.
    if (SendMessageA(m_control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix.c_str())) !=
        CB_ERR)
        return true;
    Select(-1);
    return false;
}

} // namespace fw
