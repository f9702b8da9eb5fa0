// One game session: the board, its cell buttons, the moves and their animations, over the platform layer.
#pragma once

#include "board/board.h"
#include "board/random_source.h"
#include "game_state.h"
#include "platform/platform.h"

#include <array>
#include <map>
#include <string>

namespace play {

// The status bar panel that shows the score during a game.
inline constexpr int ScorePanel = 1;
// What that panel says while no game is running.
inline constexpr const char *StartPrompt = " Press F2 for start the game";

// What the end of a game needs from the table of scores.
class ScoreGate {
public:
    virtual ~ScoreGate() = default;
    // The score of the tenth and lowest entry.
    virtual int TenthScore() const = 0;
    // Remembers the score that the name dialog is about to enter.
    virtual void SetPendingScore(int score) = 0;
};

// Which button shows which cell; the fall exchanges entries within a column.
using CellHandles = std::array<std::array<platform::ButtonId, board::BoardSize>, board::BoardSize>;

class Game {
public:
    // The colour of a button that shows none yet.
    static constexpr int NoColour = -1;

    Game(GameState &state, platform::Platform &platform, ScoreGate &scores, board::RandomSource &random);

    // Creates the 64 buttons at their rest positions, row by row.
    void CreateCellButtons();

    // Game ▸ New Game (F2): deals a board, score 0, input on.
    void new1Click();
    // A click on a cell: a new anchor, or a move with its animations and cascade.
    void HandleCellClick(int row, int column);

    // Mouse handlers of all 64 buttons; they read the pointer themselves.
    void OnCellMouseDown();
    void OnCellMouseUp();
    board::CellPos CellAtCursor() const;

    void DrawCell(int row, int column, int colour);
    void RedrawBoard();
    // Places every button at its rest position for the current cell size, then redraws.
    void LayOutCells();
    // The main window has been shown: show the buttons of a started game.
    void FormShow();

    void AnimateSwap(board::CellPos first, board::CellPos second);
    void ClearMarkedCells();
    void CollapseAndRefill();

    board::Board &board() { return board_; }
    board::RunMarks &marks() { return marks_; }
    const CellHandles &cellHandles() const { return handles_; }
    int score() const { return score_; }
    bool inputEnabled() const { return inputEnabled_; }

private:
    void GameOver();
    // One pass of the cascade: the marked cells' columns fall and refill.
    void CollapsePass();
    void FallOneRow(int row, int column);
    void Refill(int column);
    void PlaceCell(int row, int column, const platform::Rect &geometry);
    // What a button shows: its cell, and its colour once it has one.
    struct CellShown {
        int row = -1;
        int column = -1;
        int colour = NoColour;
        friend bool operator==(const CellShown &a, const CellShown &b)
        {
            return a.row == b.row && a.column == b.column && a.colour == b.colour;
        }
    };
    // Tells assistive technology what a button shows, when that has changed.
    void Describe(platform::ButtonId button, CellShown shown);

    GameState &state_;
    platform::Platform &platform_;
    ScoreGate &scores_;
    board::RandomSource &random_;
    board::Board board_;
    board::RunMarks marks_;
    CellHandles handles_{};
    bool buttonsCreated_ = false;
    std::map<platform::ButtonId, CellShown> described_;
    int score_ = 0;
    bool inputEnabled_ = false;
    int gamesDealt_ = 0;
};

} // namespace play
