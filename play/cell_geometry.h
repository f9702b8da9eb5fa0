// Where each cell button rests, in client coordinates of the board area.
#pragma once

#include "platform/platform.h"

namespace play {

inline constexpr int BoardMargin = 6;

inline int CellPitch(int cellSize) { return cellSize + 1; }

inline platform::Rect RestPosition(int row, int column, int cellSize)
{
    return {column * CellPitch(cellSize) + BoardMargin, row * CellPitch(cellSize) + BoardMargin, cellSize, cellSize};
}

// The board area between menu bar and status bar: the cells, their 6-pixel
// margin at the left and top, and room to spare at the right and bottom.
inline int BoardAreaWidth(int cellSize) { return 8 * cellSize + 20; }
inline int BoardAreaHeight(int cellSize) { return 8 * cellSize + 19; }

} // namespace play

namespace play {

// The coloured square inside a cell button of this size: a fifth of the
// button in from the left and top, a fifth and a twentieth in from the right
// and bottom, so the button's face shows around it.
inline platform::Rect SquareInside(int width, int height)
{
    const int left = width / 5;
    const int top = height / 5;
    return {left, top, width - width / 5 - width / 20 - left, height - height / 5 - height / 20 - top};
}

} // namespace play
