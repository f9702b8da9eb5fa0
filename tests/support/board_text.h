// Boards written as eight strings of eight digits, one string per row, so that
// a failing test shows the board.
#pragma once

#include "board/board.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// Digits 0..8 are colour indices; for RunMarks, 'x' (or '-') marks -1 and '.' is 0.
board::Board boardFromRows(const QStringList &rows);
board::RunMarks marksFromRows(const QStringList &rows);
QStringList rowsOf(const board::Board &board);
QStringList rowsOf(const board::RunMarks &marks);

// The diagonal stripes: cell (r, c) holds (r + c) mod 9; no run and no move.
board::Board stripes();

} // namespace testsupport
