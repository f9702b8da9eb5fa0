// The main window's behaviour, written once for every front end: start-up
// and shutdown, the settings, the Options commands, the timer's pace and the
// table of scores. Each front end's TForm1 gives it a View, turns its own
// events into these calls, and sees the window system's events come here
// from the platform layer.
#pragma once

#include "app/edge_dock.h"
#include "board/random_source.h"
#include "main_window/size_choices.h"
#include "main_window/view.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/game_state.h"
#include "scores/score_storage.h"
#include "scores/score_table.h"

#include <string>

namespace main_window {

class Logic : public play::ScoreGate, private platform::PlatformEvents {
public:
    Logic(platform::Platform &platform, View &view, scores::ScoreStorage &storedScores);

    // Settings, placement, cells, status bar and the table of scores, then
    // the timer. False when the table of scores can't be read: the player
    // has been told, and the window must never be shown.
    bool FormCreate();
    // Once the window has closed: the timer stops and the settings are saved.
    void FormDestroy();
    // The main window has been shown.
    void FormShow();
    // Where the window stands docked, at the top it docks at, for its
    // current size.
    platform::Rect DockedPlace() const;

    // Menu commands.
    void new1Click();
    void Hide1Click(); // also Esc
    void TableofScores1Click();
    void About1Click();
    void small1Click() { SizeClick(SizeChoices[0]); }
    void medium1Click() { SizeClick(SizeChoices[1]); }
    void large1Click() { SizeClick(SizeChoices[2]); }
    // Speed > "x1" to "x5", the five speed commands in one: speed 1 to 5.
    void SpeedClick(int speed);
    // Both side items flip the side.
    void RightSide1Click();

    void Timer1Timer();
    // OK in the name dialog: the pending score enters the table under this
    // name, and the table is saved at once.
    void ConfirmName(const std::string &name);
    // Monitors came, went, moved, changed size or left room to a panel: the
    // dock edge follows.
    void MonitorsChanged();
    // The window and its cells laid out for this cell size, no size item
    // checked.
    void ApplyCellSize(int size);

    play::GameState &gameState() { return gameState_; }
    play::Game &game() { return game_; }
    scores::ScoreTable &scoreTable() { return scoreTable_; }

    int TenthScore() const override;
    void SetPendingScore(int score) override;

private:
    // What the window system tells the program.
    void cellPressed() override;
    void cellReleased() override;
    void cellEscapePressed() override;
    void revealZoneTouched() override;
    void pointerMoved() override;
    void windowHandedOver() override;

    void SizeClick(const SizeChoice &choice);
    // Applies the stored settings through the commands, in the order speed,
    // side, size; what is missing or unusable keeps its default.
    void LoadSettings();
    void StartTimer(int milliseconds);
    void StopTimer();
    // The timer at this interval, started anew only when that changes it.
    void KeepTimerAt(int milliseconds);

    platform::Platform &platform_;
    View &view_;
    scores::ScoreStorage &storedScores_;
    play::GameState gameState_;
    board::RandomSource random_;
    play::Game game_;
    app::EdgeDock dock_;
    scores::ScoreTable scoreTable_;
    int PendingScore = 0;
    // 0 while the timer is stopped.
    int timerInterval_ = 0;
};

} // namespace main_window
