// The board of colour indices, the grid of run marks, cell positions and run finding.
#pragma once

#include <array>
#include <cstdint>

namespace board {

inline constexpr int BoardSize = 8;
inline constexpr int ColourCount = 9;

// 8 x 8 signed 32-bit entries stored row by row; row 0 is the top row.
struct Grid {
    std::array<std::int32_t, BoardSize * BoardSize> cells{};

    std::int32_t &at(int row, int column) { return cells[row * BoardSize + column]; }
    std::int32_t at(int row, int column) const { return cells[row * BoardSize + column]; }
    friend bool operator==(const Grid &a, const Grid &b) { return a.cells == b.cells; }
    friend bool operator!=(const Grid &a, const Grid &b) { return !(a == b); }
};

// Colour index 0..8 per cell; every cell always holds a colour.
struct Board : Grid {};

// -1 where a cell belongs to a run found by the latest FindRuns, 0 elsewhere.
struct RunMarks : Grid {
    static constexpr std::int32_t Marked = -1;
    bool marked(int row, int column) const { return at(row, column) == Marked; }
};

struct CellPos {
    std::int32_t row = -1;
    std::int32_t column = -1;

    static constexpr CellPos none() { return {}; }
    bool isNone() const { return row == -1 && column == -1; }
    friend bool operator==(CellPos a, CellPos b) { return a.row == b.row && a.column == b.column; }
    friend bool operator!=(CellPos a, CellPos b) { return !(a == b); }
};

// Neighbours differ by exactly one row in the same column or one column in
// the same row; "no cell" is nobody's neighbour.
bool AreNeighbours(CellPos a, CellPos b);

// Marks every run of three or more equal colours in a row or a column and
// rewrites all 64 marks; true when at least one run exists.
bool FindRuns(const Board &board, RunMarks &marks);

// FindRuns on the board with the two cells exchanged. The board is restored;
// the marks describe the exchanged board.
bool TrySwapFindsRun(Board &board, RunMarks &marks, int row1, int column1, int row2, int column2);

} // namespace board
