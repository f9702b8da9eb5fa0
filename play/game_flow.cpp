// The course of a game: dealing a new one, handling a click, and the end.
#include "board/generation.h"
#include "game.h"

namespace play {

void Game::new1Click()
{
    ++gamesDealt_;
    random_.SeedRandom();
    score_ = 0;
    board::FillNewBoard(board_, marks_, random_);
    platform_.setStatusText(ScorePanel, "0");
    state_.gameStarted = true;
    RedrawBoard();
    inputEnabled_ = true;
}

void Game::HandleCellClick(int row, int column)
{
    RedrawBoard();
    state_.currentCell = {row, column};
    const board::CellPos previous = state_.previousCell;
    const board::CellPos current = state_.currentCell;
    // The trial exchange restores the board but leaves the marks of the
    // exchanged board, which are the runs the move clears.
    const bool accepted = board::AreNeighbours(current, previous)
        && board::TrySwapFindsRun(board_, marks_, current.row, current.column, previous.row, previous.column);
    if (accepted) {
        // Two equal colours swap to the same board: the run found was already
        // standing, so it is cleared without an animation.
        if (board_.at(current.row, current.column) != board_.at(previous.row, previous.column)) {
            AnimateSwap(previous, current);
            state_.currentCell = board::CellPos::none();
        }
        ClearMarkedCells();
        CollapseAndRefill();
        if (!board::HasMove(board_, marks_))
            GameOver();
    }
    // Read again: the game-over box leaves the cells clickable while it is open.
    state_.previousCell = state_.currentCell;
}

void Game::GameOver()
{
    const int endingGame = gamesDealt_;
    if (scores_.TenthScore() < score_) {
        scores_.SetPendingScore(score_);
        platform_.showModal(platform::Dialog::Name);
        platform_.showModal(platform::Dialog::Table);
    } else {
        platform_.messageBox({Title, "GAME OVER", platform::BoxIcon::None, false});
    }
    // The box leaves the menu usable: a game dealt while it was open stays
    // playable instead of being closed as the finished one.
    if (gamesDealt_ != endingGame)
        return;
    platform_.setStatusText(ScorePanel, StartPrompt);
    platform_.repaintWindow();
    inputEnabled_ = false;
}

} // namespace play
