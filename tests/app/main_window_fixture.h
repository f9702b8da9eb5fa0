// The main window as the program builds it, for widget tests on the offscreen platform.
#pragma once

#include "about/Unit2.h"
#include "app/Unit1.h"
#include "scores/Unit3.h"
#include "scores/Unit4.h"

#include <QStringList>

#include <memory>

class QLabel;

namespace mainwindowtest {

// Created and shown the way main() does it. The table of scores must lie
// beside the test executable (see scoreFileBeside).
std::unique_ptr<TForm1> showMainWindow();

// True when scores.dat lies where TForm1 looks for it; without it FormCreate
// would open a message box that nobody closes.
bool scoreFileBeside();

platform::CellButton *cellButton(TForm1 &form, int row, int column);
QLabel *statusPanel(TForm1 &form, int panel);
QString accessibleName(QObject *object);

// A board without runs on which (3, 3) then (4, 3) is a move: it clears row 3,
// columns 1 to 3. No refill can reach below row 0, and the bottom rows keep a
// move, so rows 1 to 7 afterwards are known and the game goes on.
const QStringList MoveBoard = {
    "01234567",
    "12345678",
    "23456780",
    "32207801",
    "45628012",
    "56780123",
    "67801234",
    "78014344",
};
const QStringList RowsOneToSevenAfterMove = {
    "11235678",
    "22346780",
    "33457801",
    "45608012",
    "56780123",
    "67801234",
    "78014344",
};

// New Game, then the move board in place of the dealt one.
void startGameOnMoveBoard(TForm1 &form);

// The docked window's top: the one asked for, unless the frame would then
// reach past the bottom of the screen's work area (at twice the scale the
// screen is half as high).
int dockedTop(const TForm1 &form, int wanted);

} // namespace mainwindowtest
