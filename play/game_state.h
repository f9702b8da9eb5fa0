// The program-wide game record: settings, the picked cells and the started flag.
#pragma once

#include "board/board.h"

namespace play {

inline constexpr const char *Title = "Tamblor";

struct GameState {
    bool gameStarted = false;   // set by the first New Game, never cleared
    bool windowShown = true;    // false while the window is hidden at its edge
    bool leftSide = false;      // the dock edge: false right, true left
    int cellSize = 30;          // 20, 30 or 40 pixels
    int speed = 3;              // 1..5
    int sizeCode = 2;           // 1 small, 2 medium, 3 large
    board::CellPos previousCell;
    board::CellPos currentCell;
};

} // namespace play
