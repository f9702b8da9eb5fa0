// Picking cells with the mouse: the cell under the pointer, press and release.
#include "cell_geometry.h"
#include "game.h"

namespace play {

board::CellPos Game::CellAtCursor() const
{
    const std::optional<platform::Point> cursor = platform_.cursorPos();
    if (!cursor)
        return board::CellPos::none();
    const platform::Point origin = platform_.boardOrigin();
    const int size = state_.cellSize;
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const platform::Rect rest = RestPosition(row, column, size);
            const int left = origin.x + rest.left;
            const int top = origin.y + rest.top;
            // Both bounds count, so each region takes in the free pixel to the
            // right of its button and the one below: the regions tile the board.
            if (left <= cursor->x && cursor->x <= left + size && top <= cursor->y && cursor->y <= top + size)
                return {row, column};
        }
    }
    return board::CellPos::none();
}

void Game::OnCellMouseDown()
{
    if (!inputEnabled_)
        return;
    if (const board::CellPos cell = CellAtCursor(); !cell.isNone())
        state_.currentCell = cell;
    // Pressing repaints the button's face, which may cover its square.
    RedrawBoard();
}

void Game::OnCellMouseUp()
{
    if (!inputEnabled_)
        return;
    if (const board::CellPos cell = CellAtCursor(); !cell.isNone() && cell == state_.currentCell)
        HandleCellClick(cell.row, cell.column);
}

} // namespace play
