#pragma once
// The colour palette's layout and colours: a grid of 19 by 12 cells above an info band
// with a preview of the current colour and its colour text. Drawing coordinates are the
// palette's client pixels; the window adds a one-pixel border, so its right column and
// the bottom of the band are cut off by the window's edge.
#include <windows.h>

namespace editor::palette {

// The whole window, border included.
constexpr int kWindowWidth = 191;
constexpr int kWindowHeight = 150;

constexpr int kColumns = 19;
constexpr int kRows = 12;
constexpr int kCellCount = kColumns * kRows;
constexpr int kCellPitch = 10; // a cell's square, with its grid lines on the right and below
constexpr int kCellFill = 9;   // the coloured part at the square's top left
constexpr int kGridWidth = kColumns * kCellPitch;
constexpr int kGridHeight = kRows * kCellPitch;
constexpr int kNoCell = -1;

constexpr RECT kInfoBand = {0, kGridHeight, kWindowWidth, kWindowHeight};
// The part of the band that shows the current colour, drawn anew when it changes.
constexpr RECT kInfoBandUpdate = {0, kGridHeight, 150, 145};
constexpr RECT kPreview = {5, 125, 40, 143};
constexpr POINT kColourTextAt = {80, 127};

COLORREF CellColour(int cell);
// The cell's whole square and its coloured part.
RECT CellSquare(int cell);
RECT CellFill(int cell);

// The first cell of `colour`, or kNoCell when no cell has it.
int CellOfColour(COLORREF colour);
// The cell an arrow key leads to from `cell`: one column (`dx`) or row (`dy`) on, staying
// at the grid's edge. From kNoCell, the first cell.
int StepCell(int cell, int dx, int dy);

// What lies under a point given from the window's outer top-left corner, border included.
struct Hit {
    enum class Place { Outside, GridLine, Cell, InfoBand };
    Place place;
    int cell; // for Place::Cell, else kNoCell
};
Hit HitTest(POINT fromWindowCorner);

// The palette's top-left corner on the screen for a colour button at `button` (screen
// coordinates): below the button, kept inside the screen's width, and above the button's
// bottom edge when it would leave the screen at the bottom.
POINT Placement(const RECT& button, SIZE screen);

} // namespace editor::palette
