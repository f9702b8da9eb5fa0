// Clearing runs after a move, and the cascade of falls, refills and further passes.
#include "cell_geometry.h"
#include "game.h"

#include <string>
#include <utility>

namespace play {

namespace {

constexpr int PointsPerCell = 10;
constexpr int VanishPause = 6;
constexpr int PassPause = 220;
// Vanished buttons wait out of sight until their column refills.
constexpr platform::Rect Parked{-1, -1, 0, 0};

} // namespace

void Game::ClearMarkedCells()
{
    const int size = state_.cellSize;
    // One pixel per frame less than a fall at the same size and speed.
    const int step = (size - 10) / 10 + state_.speed;
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            if (!marks_.marked(row, column))
                continue;
            score_ += PointsPerCell;
            const platform::ButtonId button = handles_[row][column];
            const platform::Rect rest = RestPosition(row, column, size);
            for (int s = 0; s < size; s += step) {
                PlaceCell(row, column, {rest.left + s / 2, rest.top + s / 2, size - s, size - s});
                platform_.updateCell(button);
                platform_.sleep(VanishPause);
            }
            PlaceCell(row, column, Parked);
            platform_.updateCell(button);
            platform_.setStatusText(ScorePanel, std::to_string(score_));
            platform_.repaintWindow();
        }
    }
}

void Game::CollapseAndRefill()
{
    for (;;) {
        CollapsePass();
        if (!board::FindRuns(board_, marks_))
            return;
        ClearMarkedCells();
    }
}

void Game::CollapsePass()
{
    random_.SeedRandom();
    for (int column = 0; column < board::BoardSize; ++column) {
        // From the top down, so that a mark below the rows already handled
        // still names the cell it was found on.
        for (int row = 0; row < board::BoardSize; ++row) {
            if (!marks_.marked(row, column))
                continue;
            // The gap rises one row at a time until the parked button is on top.
            for (int k = row; k >= 1; --k)
                FallOneRow(k, column);
            Refill(column);
        }
    }
    RedrawBoard();
    platform_.sleep(PassPause);
}

void Game::FallOneRow(int row, int column)
{
    std::swap(board_.at(row, column), board_.at(row - 1, column));
    std::swap(handles_[row][column], handles_[row - 1][column]);
    const int size = state_.cellSize;
    const int step = size / 10 + state_.speed;
    const platform::Rect from = RestPosition(row - 1, column, size);
    for (int s = 0; s < size + 2; s += step) {
        PlaceCell(row, column, {from.left, from.top + s, size, size});
        DrawCell(row, column, board_.at(row, column));
        platform_.sleep(7 - state_.speed);
    }
    PlaceCell(row, column, RestPosition(row, column, size));
    DrawCell(row, column, board_.at(row, column));
}

void Game::Refill(int column)
{
    board_.at(0, column) = random_.RandomColour(board::ColourCount);
    PlaceCell(0, column, RestPosition(0, column, state_.cellSize));
    DrawCell(0, column, board_.at(0, column));
}

} // namespace play
