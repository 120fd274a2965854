#pragma once
// An edit control of a dialog: its text (code page 936) and the number it starts with.
#include <windows.h>

#include <string>

namespace fw {

// The decimal number that `text` begins with, as C's atoi reads it (blanks, then an
// optional sign and digits): "350px" gives 350, "-20" gives -20, "abc" gives 0.
int LeadingNumber(const std::string& text);

// A single-line edit draws its line at the top of its box. The dialog's units make the box
// taller than the line needs as the DPI grows (at 144 DPI, one pixel above the text and six
// below): each single-line edit of `dialog` is made as tall as its line needs, about its
// old middle, so that at most one pixel more lies below its text than above.
void CentreSingleLineEdits(HWND dialog);

class Edit {
public:
    explicit Edit(HWND control) : m_control(control) {}
    Edit(HWND dialog, int id) : m_control(::GetDlgItem(dialog, id)) {}

    std::string Text() const;
    void SetText(const std::string& text) const;
    int Number() const { return LeadingNumber(Text()); }
    void SetNumber(int value) const;
    HWND Handle() const { return m_control; }

private:
    HWND m_control;
};

} // namespace fw
