// The squeeze-and-grow animation of two neighbouring cells exchanging colours.
#include "cell_geometry.h"
#include "game.h"

#include <utility>

namespace play {

namespace {

constexpr int FramePause = 7;

// A button's extent along the swap axis; across it the button keeps its rest extent.
struct Span {
    int start;
    int length;
};

} // namespace

void Game::AnimateSwap(board::CellPos first, board::CellPos second)
{
    if (second.row < first.row || second.column < first.column)
        std::swap(first, second);
    const bool horizontal = first.row == second.row;
    const int size = state_.cellSize;
    const int step = size / 10 + state_.speed;
    const platform::Rect firstRest = RestPosition(first.row, first.column, size);
    const platform::Rect secondRest = RestPosition(second.row, second.column, size);
    const int firstStart = horizontal ? firstRest.left : firstRest.top;
    const int secondStart = horizontal ? secondRest.left : secondRest.top;

    auto place = [&](board::CellPos cell, platform::Rect geometry, Span span) {
        (horizontal ? geometry.left : geometry.top) = span.start;
        (horizontal ? geometry.width : geometry.height) = span.length;
        PlaceCell(cell.row, cell.column, geometry);
        platform_.updateCell(handles_[cell.row][cell.column]);
        DrawCell(cell.row, cell.column, board_.at(cell.row, cell.column));
    };
    // The second button keeps its near edge; the first keeps its far edge, the gap.
    auto squeeze = [&](int s) {
        place(second, secondRest, {secondStart, size - s - 1});
        place(first, firstRest, {firstStart + s + 1, size - s - 1});
    };
    auto grow = [&](int s) {
        place(second, secondRest, {secondStart, s + 1});
        place(first, firstRest, {firstStart + size - (s + 1), s + 1});
    };
    auto phase = [&](auto frame, int closing) {
        for (int s = 0; s < size; s += step) {
            frame(s);
            platform_.sleep(FramePause);
        }
        frame(closing);
    };

    phase(squeeze, size - 1);
    std::swap(board_.at(first.row, first.column), board_.at(second.row, second.column));
    // Closing one pixel past the rest size along the axis; the next placement
    // by a fall or a new layout puts the buttons right.
    phase(grow, size);
}

} // namespace play
