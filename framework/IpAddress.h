#pragma once
// An IP address control: dotted IPv4 texts in and out.
#include <windows.h>

#include <optional>
#include <string>

namespace fw {

// Four decimal fields of 0 to 255 joined by dots, as an address control holds them.
std::optional<DWORD> ParseDottedAddress(const std::string& dotted);
std::string DottedAddress(DWORD address);

class IpAddress {
public:
    explicit IpAddress(HWND control) : m_control(control) {}
    IpAddress(HWND dialog, int id) : m_control(::GetDlgItem(dialog, id)) {}

    // The address with blank fields read as 0.
    DWORD Address() const;
    std::string Dotted() const { return DottedAddress(Address()); }
    // How many of the four fields hold a number.
    int FilledFields() const;
    // The first field (0 to 3, left to right) that holds no number; -1 when all do.
    int FirstBlankField() const;
    // The focus on one field, its text selected.
    void FocusField(int field) const;
    // A text that is no address leaves the control blank.
    void SetDotted(const std::string& dotted) const;
    void Clear() const;
    HWND Handle() const { return m_control; }

private:
    HWND m_control;
};

} // namespace fw
