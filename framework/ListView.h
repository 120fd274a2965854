#pragma once
// A list view in report mode: columns, rows of code page 936 texts, the selected row.
#include <windows.h>

#include <string>

namespace fw {

class ListView {
public:
    explicit ListView(HWND control) : m_control(control) {}
    ListView(HWND dialog, int id) : m_control(::GetDlgItem(dialog, id)) {}

    void AddExtendedStyle(DWORD styles) const;
    void InsertColumn(int index, const std::string& title, int width) const;
    // Makes the last column `width` wide, or narrower where the rows need a vertical scroll
    // bar and the columns would then need a horizontal one as well.
    void FitLastColumn(int width) const;
    // Inserts a row whose first column is `text`; returns its index, -1 on failure.
    int InsertRow(int row, const std::string& text) const;
    void SetCell(int row, int column, const std::string& text) const;
    std::string Cell(int row, int column) const;
    void DeleteAllRows() const;
    int RowCount() const;
    // The first selected row, -1 when none is.
    int SelectedRow() const;
    HWND Handle() const { return m_control; }

private:
    HWND m_control;
};

} // namespace fw
