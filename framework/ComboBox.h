#pragma once
// A combo box (drop-down list) of a dialog: its items and its selection, as code page 936
// texts. An index of -1 means no selection.
#include <windows.h>

#include <string>
#include <vector>

namespace fw {

class ComboBox {
public:
    explicit ComboBox(HWND control) : m_control(control) {}
    ComboBox(HWND dialog, int id) : m_control(::GetDlgItem(dialog, id)) {}

    // Appends an item (inserted in order unless the box sorts) and returns its index.
    int Add(const std::string& item) const;
    void AddAll(const std::vector<std::string>& items) const;
    void Remove(int index) const;
    void Clear() const;
    int Count() const;
    std::string ItemText(int index) const;
    std::vector<std::string> Items() const;

    int Selection() const;
    void Select(int index) const;
    // The selected item's text, empty when nothing is selected.
    std::string SelectionText() const;
    // Selects the first item that begins with `prefix`, letter case ignored, as the list
    // box's select-string rule finds it; with none the selection is cleared. False then.
    bool SelectPrefix(const std::string& prefix) const;
    HWND Handle() const { return m_control; }

private:
    HWND m_control;
};

} // namespace fw
