// Where the board and the score panel stand inside the main window's client
// area, in screen pixels, worked out from the window's size alone.
#pragma once

#include "board/board.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace e2e {

// The 64 cells of the board on the screen.
struct BoardLayout {
    QPoint origin; // screen position of the board area's client origin
    int cellSize = 0;

    // Where cell (row, column)'s button rests.
    QRect cellRect(int row, int column) const;
    QPoint cellCentre(int row, int column) const { return cellRect(row, column).center(); }
    // Where the swap animation leaves the button of one of the two swapped
    // cells: one pixel longer along the swap, the first (left or upper) one
    // starting a pixel early. It stays so until it is next placed.
    QRect swappedCellRect(board::CellPos first, board::CellPos second, board::CellPos cell) const;
};

// The coloured square that a button of this place and size paints.
QRect squareIn(const QRect &button);

// The board area lies right above the status bar, and the window is as wide
// as its board area, which tells the cell size; nothing when no cell size fits.
std::optional<BoardLayout> boardLayoutOf(const QRect &mainClient);

// The inside of the status bar's second panel, which shows the score.
QRect scorePanelRect(const QRect &mainClient);

} // namespace e2e
