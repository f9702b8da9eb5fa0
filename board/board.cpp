// Run finding on the board: one pass along the rows, one along the columns.
#include "board.h"

#include <cstdlib>
#include <utility>

namespace board {

bool AreNeighbours(CellPos a, CellPos b)
{
    if (a.isNone() || b.isNone())
        return false;
    const int rowDistance = std::abs(a.row - b.row);
    const int columnDistance = std::abs(a.column - b.column);
    return (rowDistance == 1 && columnDistance == 0) || (rowDistance == 0 && columnDistance == 1);
}

namespace {

// Scans one line of eight cells; cellAt(k) reads the k-th cell of the line and
// mark(k) marks it. A pair count of n means n + 1 equal cells in a row.
template <typename CellAt, typename Mark>
bool markRunsInLine(CellAt cellAt, Mark mark)
{
    bool found = false;
    int pairs = 0;
    int last = 0;
    auto closeStretch = [&] {
        if (pairs >= 2) {
            for (int k = last - pairs; k <= last; ++k)
                mark(k);
            found = true;
        }
        pairs = 0;
    };
    for (int k = 0; k < BoardSize - 1; ++k) {
        if (cellAt(k) == cellAt(k + 1)) {
            ++pairs;
            last = k + 1;
        } else {
            closeStretch();
        }
    }
    closeStretch();
    return found;
}

} // namespace

bool FindRuns(const Board &board, RunMarks &marks)
{
    marks.cells.fill(0);
    bool found = false;
    for (int row = 0; row < BoardSize; ++row) {
        found |= markRunsInLine([&](int k) { return board.at(row, k); },
                                [&](int k) { marks.at(row, k) = RunMarks::Marked; });
    }
    for (int column = 0; column < BoardSize; ++column) {
        found |= markRunsInLine([&](int k) { return board.at(k, column); },
                                [&](int k) { marks.at(k, column) = RunMarks::Marked; });
    }
    return found;
}

bool TrySwapFindsRun(Board &board, RunMarks &marks, int row1, int column1, int row2, int column2)
{
    std::swap(board.at(row1, column1), board.at(row2, column2));
    const bool found = FindRuns(board, marks);
    std::swap(board.at(row1, column1), board.at(row2, column2));
    return found;
}

} // namespace board
