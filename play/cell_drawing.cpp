// The cell buttons: creating, painting, laying out and showing them, and describing what each shows.
#include "cell_geometry.h"
#include "game.h"
#include "palette.h"

#include <string>


namespace play {

namespace {

// Row and column counted from 1, as a person would say them, and the colour
// once the button shows one.
std::string CellDescription(int row, int column, int colour)
{
    std::string text = "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
    if (colour != Game::NoColour)
        text += std::string(", ") + Palette[colour].name;
    return text;
}

} // namespace

void Game::CreateCellButtons()
{
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const platform::ButtonId button = platform_.createCellButton(RestPosition(row, column, state_.cellSize));
            handles_[row][column] = button;
            Describe(button, {row, column, Game::NoColour});
        }
    }
    buttonsCreated_ = true;
}

void Game::DrawCell(int row, int column, int colour)
{
    const platform::ButtonId button = handles_[row][column];
    const PaletteEntry &entry = Palette[colour];
    platform_.paintSquare(button, entry.colour);
    Describe(button, {row, column, colour});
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

// The board's periodic redraw describes every cell again; the text is made
// only for a button whose cell or colour has changed.
void Game::Describe(platform::ButtonId button, CellShown shown)
{
    CellShown &told = described_[button];
    if (told == shown)
        return;
    told = shown;
    platform_.describeCell(button, CellDescription(shown.row, shown.column, shown.colour));
}

} // namespace play
