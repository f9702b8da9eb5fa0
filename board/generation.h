// Dealing a new board and deciding whether any move is left.
#pragma once

#include "board.h"
#include "random_source.h"

namespace board {

// Draws all 64 cells, breaks the runs of three, and draws again from scratch
// until a move exists. The marks are left as HasMove leaves them.
void FillNewBoard(Board &board, RunMarks &marks, RandomSource &random);

// Sweep 1 then sweep 2; see BreakRowRuns and BreakColumnRuns.
void BreakStartRuns(Board &board, RandomSource &random);

// Sweep 1: draws the middle cell of every horizontal three again, to a colour
// that neither keeps that three nor makes the cell the middle of a vertical one.
void BreakRowRuns(Board &board, RandomSource &random);

// Sweep 2: the same along the columns, rows 1..6 only.
void BreakColumnRuns(Board &board, RandomSource &random);

// True when some exchange of two neighbours leaves a run on the board. The
// board is unchanged afterwards; after false every mark is 0.
bool HasMove(Board &board, RunMarks &marks);

} // namespace board
