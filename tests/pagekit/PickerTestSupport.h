#pragma once
// The colour button on a page-like window of its own, on the test display, driven by real
// mouse input (SendInput), with its palette's pixels read back from the window.
#include "tests/pagekit/PageKitTestIds.h"

#include "editor/pagekit/colour/ColorPicker.h"
#include "framework/Dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace editor_tests {

// Handles what is queued until nothing more arrives for a moment: input, what it posts,
// painting.
void Settle();

// The mouse, through the system's input queue. Positions are screen pixels.
void MoveMouse(POINT to);
// A move in a few steps, as a hand makes it.
void DragMouse(POINT to);
void PressMouse();
void ReleaseMouse();

// A window's pixels as it has drawn them, its frame included.
class WindowPixels {
public:
    explicit WindowPixels(HWND window);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // From the window's outer top-left corner; CLR_INVALID outside the window.
    COLORREF At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? bits_[y * width_ + x] : CLR_INVALID;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> bits_;
};

// Each WM_COMMAND the page received from its colour button (the edit's are left out).
struct Notification {
    int id;
    int code;
    HWND from;
};

class CColourPageDlg : public fw::CDialog {
public:
    CColourPageDlg() : CDialog(IDD_TEST_COLOUR_PAGE) {}
    std::vector<Notification> notifications;

protected:
    const fw::MessageMap& Messages() const override;

private:
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
};

class ColourPickerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the page so that the button's top-left corner is at `at` on the screen.
    void PlaceButtonAt(POINT at);
    RECT ButtonRect() const;
    POINT ButtonCentre() const;
    // The open palette, found by its class, or nullptr.
    static HWND Palette();
    RECT PaletteRect() const;
    // A point of the palette from its outer top-left corner, on the screen.
    POINT OnPalette(int x, int y) const;
    // The middle of a cell, on the screen.
    POINT OnCell(int column, int row) const;
    // Presses on the button and lets the palette open.
    void PressOnButton();
    // Ends an open palette without a choice: over the info band, which takes the colour
    // the palette opened with.
    void CloseWithoutChoice();

    static bool PaletteClassRegistered();

    CColourPageDlg page;
    editor::CColorPicker picker;
};

} // namespace editor_tests
