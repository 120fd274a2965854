#include "editor/pagekit/colour/PaletteLayout.h"

namespace editor::palette {

namespace {

// Column 0, top to bottom.
constexpr BYTE kGreys[kRows] = {255, 232, 209, 186, 163, 140, 117, 94, 71, 48, 23, 0};
// The components of the 6 by 6 by 6 colour cube.
constexpr BYTE kCubeSteps[6] = {0, 51, 102, 153, 204, 255};
constexpr int kBandRows = 6;
constexpr int kCubeColumns = kColumns - 1;

} // namespace

COLORREF CellColour(int cell)
{
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    if (column == 0)
        return RGB(kGreys[row], kGreys[row], kGreys[row]);
    // The cube runs through the two bands of six rows in turn, column by column, each
    // column top to bottom, with blue changing fastest, then green, then red.
    const int band = row / kBandRows;
    const int n = (band * kCubeColumns + column - 1) * kBandRows + row % kBandRows;
    return RGB(kCubeSteps[n / 36], kCubeSteps[n / 6 % 6], kCubeSteps[n % 6]);
}

RECT CellSquare(int cell)
{
    const int left = cell % kColumns * kCellPitch;
    const int top = cell / kColumns * kCellPitch;
    return {left, top, left + kCellPitch, top + kCellPitch};
}

RECT CellFill(int cell)
{
    const RECT square = CellSquare(cell);
    return {square.left, square.top, square.left + kCellFill, square.top + kCellFill};
}

int CellOfColour(COLORREF colour)
{
    for (int cell = 0; cell < kCellCount; ++cell)
        if (CellColour(cell) == colour)
            return cell;
    return kNoCell;
}

int StepCell(int cell, int dx, int dy)
{
    if (cell == kNoCell)
        return 0;
    int column = cell % kColumns + dx;
    int row = cell / kColumns + dy;
    column = column < 0 ? 0 : (column >= kColumns ? kColumns - 1 : column);
    row = row < 0 ? 0 : (row >= kRows ? kRows - 1 : row);
    return row * kColumns + column;
}

Hit HitTest(POINT p)
{
    if (p.x < 0 || p.y < 0 || p.x >= kWindowWidth || p.y >= kWindowHeight)
        return {Hit::Place::Outside, kNoCell};
    if (p.y >= kGridHeight)
        return {Hit::Place::InfoBand, kNoCell};
    // Seen from the outer corner the border shifts the grid by one pixel, so the grid
    // lines (and the border) are where a coordinate is a multiple of the pitch.
    if (p.x % kCellPitch == 0 || p.y % kCellPitch == 0)
        return {Hit::Place::GridLine, kNoCell};
    return {Hit::Place::Cell, p.y / kCellPitch * kColumns + p.x / kCellPitch};
}

POINT Placement(const RECT& button, SIZE screen)
{
    POINT at = {button.left, button.bottom - 1};
    if (at.x > screen.cx - kWindowWidth)
        at.x = screen.cx - kWindowWidth;
    else if (at.x < 0)
        at.x = 0;
    if (at.y > screen.cy - kWindowHeight)
        at.y -= kWindowHeight;
    return at;
}

} // namespace editor::palette
