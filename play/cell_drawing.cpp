// The cell buttons: creating, painting, laying out and showing them, and describing what each shows.
#include "cell_geometry.h"
#include "game.h"
#include "palette.h"

#include <utility>

namespace play {

namespace {

// Row and column counted from 1, as a person would say them.
std::string CellDescription(int row, int column)
{
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

} // namespace

void Game::CreateCellButtons()
{
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const platform::ButtonId button = platform_.createCellButton(RestPosition(row, column, state_.cellSize));
            handles_[row][column] = button;
            Describe(button, CellDescription(row, column));
        }
    }
    buttonsCreated_ = true;
}

void Game::DrawCell(int row, int column, int colour)
{
    const platform::ButtonId button = handles_[row][column];
    const PaletteEntry &entry = Palette[colour];
    platform_.paintSquare(button, entry.colour);
    Describe(button, CellDescription(row, column) + ", " + entry.name);
}

void Game::RedrawBoard()
{
    if (!state_.gameStarted)
        return;
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            DrawCell(row, column, board_.at(row, column));
}

void Game::LayOutCells()
{
    // The settings are applied once before the buttons exist.
    if (buttonsCreated_) {
        for (int row = 0; row < board::BoardSize; ++row) {
            for (int column = 0; column < board::BoardSize; ++column) {
                PlaceCell(row, column, RestPosition(row, column, state_.cellSize));
                platform_.updateCell(handles_[row][column]);
            }
        }
    }
    RedrawBoard();
}

void Game::FormShow()
{
    if (!state_.gameStarted)
        return;
    for (const auto &row : handles_)
        for (platform::ButtonId button : row)
            platform_.showCell(button);
}

void Game::PlaceCell(int row, int column, const platform::Rect &geometry)
{
    platform_.placeCell(handles_[row][column], geometry);
}

void Game::Describe(platform::ButtonId button, std::string description)
{
    std::string &told = descriptions_[button];
    if (told == description)
        return;
    told = std::move(description);
    platform_.describeCell(button, told);
}

} // namespace play
