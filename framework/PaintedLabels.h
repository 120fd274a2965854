#pragma once
// The plain labels of a dialog, drawn by the dialog itself. A plain label is a static
// text or a stretched picture that has no id, is shown from the start and tells its
// parent nothing, so that no code can reach or change it. Under Wine each child window
// costs about a millisecond to make and as much again to paint the first time, which a
// window on the start-up path with a score of labels feels.
//
// Whatever a window could do differently from the drawing stays a window: a label with a
// border, an ellipsis, a centred image, an extended style, a disabled look or a mnemonic.
#include "framework/DialogTemplate.h"

#include <windows.h>

#include <string>
#include <vector>

namespace fw {

struct PaintedLabel {
    std::wstring text; // empty for a picture
    WORD picture = 0;  // the bitmap's resource id, for a picture
    DWORD style = 0;   // the static control's style it replaces
    RECT units = {};   // its place, in dialog units
};

class PaintedLabels {
public:
    PaintedLabels() = default;
    ~PaintedLabels();
    PaintedLabels(const PaintedLabels&) = delete;
    PaintedLabels& operator=(const PaintedLabels&) = delete;

    // Takes the plain labels out of `dialog`. A label that started a group of controls
    // hands the group's start on to the item after it, so keyboard navigation is as it was.
    void TakeFrom(DialogTemplate& dialog);
    const std::vector<PaintedLabel>& Labels() const { return labels_; }

    // The label's place in the client area of `dialog`.
    static RECT Place(HWND dialog, const PaintedLabel& label);
    // Draws every label on `dc`, in client coordinates of `dialog`, as the static control
    // would: in the dialog's font, on the background already there.
    void Paint(HWND dialog, HDC dc) const;

private:
    HBITMAP Picture(size_t index) const;

    std::vector<PaintedLabel> labels_;
    // One per label, loaded on its first paint (null for a text).
    mutable std::vector<HBITMAP> pictures_;
};

} // namespace fw
