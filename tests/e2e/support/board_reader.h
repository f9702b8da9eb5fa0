// Reading the board off a screenshot by the nine palette colours, and finding
// a move on the board read.
#pragma once

#include "main_window_layout.h"
#include "screenshot.h"

#include "board/board.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace e2e {

inline constexpr int NoColour = -1;

// The palette index of a screen colour, or NoColour.
int paletteIndexOf(QRgb pixel);

// The colour in the middle of cell (row, column): a palette index, or
// NoColour for a plain button or anything else.
int cellColour(const Screenshot &shot, const BoardLayout &layout, int row, int column);

// The board as eight rows of digits, '.' for a cell without a palette colour.
QStringList boardRows(const Screenshot &shot, const BoardLayout &layout);

// The board, when every one of the 64 cells shows a palette colour.
std::optional<board::Board> readBoard(const Screenshot &shot, const BoardLayout &layout);

// Two neighbouring cells of different colours whose exchange forms a run.
struct Move {
    board::CellPos first;
    board::CellPos second;
};
std::optional<Move> findMove(const board::Board &board);

} // namespace e2e
