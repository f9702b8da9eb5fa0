// TForm1, the main window: the board, its menu and status bar, docking, settings.
#pragma once

#include "app/edge_dock.h"
#include "board/random_source.h"
#include "play/game.h"
#include "play/game_state.h"
#include "scores/score_table.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Unit4.h"
#include "win32/score_disk.h"
#include "win32/win32_platform.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class TForm1 : public play::ScoreGate, private platform::PlatformEvents {
public:
    // Owned by the application's hidden tool window, so that it has no
    // taskbar button.
    explicit TForm1(HWND applicationWindow);

    // Settings, placement, cells, status bar and the table of scores. False
    // when the table of scores can't be read: the player has been told, and
    // the window must never be shown.
    bool FormCreate();
    // The three dialogs, made after the main window, hidden until they are needed.
    void CreateDialogs();
    void Show();
    HWND window() const { return window_; }

    int TenthScore() const override;
    void SetPendingScore(int score) override;

private:
    // What the window system tells the program.
    void cellPressed() override;
    void cellReleased() override;
    void cellEscapePressed() override;
    void revealZoneTouched() override {}
    void pointerMoved() override {}
    void windowHandedOver() override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(int id);
    void FormDestroy();
    void LayOutStatusBar();
    void PaintPanel1();

    void Hide1Click();
    void SizeClick(int cellSize, const wchar_t *hideCaption, int sizeCode, int item);
    void SpeedClick(int speed);
    void RightSide1Click();
    void ApplyCellSize(int size);
    void LoadSettings();
    void Timer1Timer();
    void StartTimer();
    void ConfirmName(const std::string &name);
    void ScreenChanged();
    void WatchMonitors();
    void DpiChanged(int dpi, const RECT &suggested);

    HWND applicationWindow_;
    HWND window_ = nullptr;
    HWND StatusBar1 = nullptr;
    HMENU MainMenu1 = nullptr;
    win32::DpiScale scale_;
    std::unique_ptr<win32::Win32Platform> platform_;
    play::GameState GameState;
    board::RandomSource random_;
    std::unique_ptr<play::Game> game_;
    std::unique_ptr<app::EdgeDock> dock_;
    // The monitors the window was last placed for.
    std::vector<platform::Monitor> knownMonitors_;
    scores::ScoreTable scoreTable_;
    win32::ScoreDisk scoreDisk_ = win32::ScoreDisk::ForThisProgram();
    TFormAbout FormAbout;
    TFormTable FormTable{scoreTable_};
    TFormName FormName;
    std::string PlayerName;
    int PendingScore = 0;
};
