// New boards: a random draw cleaned by two sweeps; the move search tries every
// exchange of neighbours in a fixed order.
#include "generation.h"

namespace board {

namespace {

// Deals a board by drawing random colours, redrawing the middles of threes in rows and then in
// columns, and starting over while no exchange of neighbours makes a run. The sweeps change the
// board in place and draw from the one random source, so the order of the loops decides which
// board a seed gives.
constexpr int Last = BoardSize - 1;

// Whether a new colour for a cell is refused across the sweep: at the border
// the one neighbour decides, inside both neighbours must match.
bool matchesAcross(int colour, int position, int before, int after)
{
    if (position == 0)
        return colour == after;
    if (position == Last)
        return colour == before;
    return colour == before && colour == after;
}

} // namespace

void BreakRowRuns(Board &board, RandomSource &random)
{
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 1; column < Last; ++column) {
            const int left = board.at(row, column - 1);
            const int right = board.at(row, column + 1);
            // A reference, so the next column compares with the new colour: in 5 5 5 5, once
            // column 1 becomes 2, column 2 has a 2 on its left and is kept.
            std::int32_t &cell = board.at(row, column);
            if (cell != left || cell != right)
                continue;
            // The -1 for a cell off the board is never compared, since matchesAcross goes by the
            // row first.
            const int above = row > 0 ? board.at(row - 1, column) : -1;
            const int below = row < Last ? board.at(row + 1, column) : -1;
            // Left equals right here, so the row refuses one colour and the column at most one
            // more; seven of the nine or more stay allowed.
            do {
                cell = random.RandomColour(ColourCount);
            } while ((cell == left && cell == right) || matchesAcross(cell, row, above, below));
        }
    }
}

void BreakColumnRuns(Board &board, RandomSource &random)
{
    for (int row = 1; row < Last; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            const int above = board.at(row - 1, column);
            const int below = board.at(row + 1, column);
            std::int32_t &cell = board.at(row, column);
            if (cell != above || cell != below)
                continue;
            const int left = column > 0 ? board.at(row, column - 1) : -1;
            const int right = column < Last ? board.at(row, column + 1) : -1;
            do {
                cell = random.RandomColour(ColourCount);
            } while ((cell == above && cell == below) || matchesAcross(cell, column, left, right));
        }
    }
}

void BreakStartRuns(Board &board, RandomSource &random)
{
    // Rows go first: a cell redrawn here can end up as the end of a vertical three, which the
    // column sweep then breaks.
    BreakRowRuns(board, random);
    BreakColumnRuns(board, random);
}

void FillNewBoard(Board &board, RunMarks &marks, RandomSource &random)
{
    do {
        for (std::int32_t &cell : board.cells)
            cell = random.RandomColour(ColourCount);
        BreakStartRuns(board, random);
    } while (!HasMove(board, marks));
}

bool HasMove(Board &board, RunMarks &marks)
{
    // Rows 1 to 6 tried both ways reach every vertical pair, 0-1 and 6-7 included; inner pairs are
    // tried twice.
    for (int row = 1; row < Last; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            if (TrySwapFindsRun(board, marks, row, column, row + 1, column)
                || TrySwapFindsRun(board, marks, row, column, row - 1, column))
                return true;
        }
    }
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 1; column < Last; ++column) {
            if (TrySwapFindsRun(board, marks, row, column, row, column + 1)
                || TrySwapFindsRun(board, marks, row, column, row, column - 1))
                return true;
        }
    }
    return false;
}

} // namespace board
