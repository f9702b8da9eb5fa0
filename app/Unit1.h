// TForm1, the main window: the board, its menu and status bar, docking, settings.
#pragma once

#include "app/default_item_menu_bar.h"
#include "app/edge_dock.h"
#include "app/main_menu.h"
#include "board/random_source.h"
#include "platform/qt/qt_platform.h"
#include "play/game.h"
#include "play/game_state.h"
#include "scores/score_store.h"
#include "scores/score_table.h"

#include <QMainWindow>
#include <QTimer>

class QFrame;
class QLabel;
class QStatusBar;

class TForm1 : public QMainWindow, public play::ScoreGate, private platform::PlatformEvents {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    // Settings, placement, cells, status bar and the table of scores. False
    // when the table of scores can't be read: the player has been told, and
    // the window must never be shown.
    bool FormCreate();
    // Saves the settings once the window has closed.
    void FormDestroy();
    // Puts the shown window at its edge once its window manager has framed it.
    void DockAtEdge();

    scores::ScoreTable &ScoreTable() { return scoreTable_; }
    play::Game &game() { return game_; }
    play::GameState &gameState() { return GameState; }
    platform::QtPlatform &platformLayer() { return platform_; }
    const app::MainMenu &menu() const { return menu_; }

    int TenthScore() const override;
    void SetPendingScore(int score) override;

    // Menu commands.
    void new1Click();
    void TableofScores1Click();
    void exit1Click();
    void Hide1Click();
    void small1Click();
    void medium1Click();
    void large1Click();
    // Speed > "x1" to "x5", the five speed commands in one: speed 1 to 5.
    void SpeedClick(int speed);
    void RightSide1Click();
    void Contents1Click();
    void www1Click();
    void About1Click();
    void Timer1Timer();

    void ApplyCellSize(int size);

protected:
    void keyPressEvent(QKeyEvent *event) override; // FormKeyDown
    void showEvent(QShowEvent *event) override;    // FormShow
    // Exit or the close box: the end of the program, whatever else is open;
    // a name being entered is confirmed first.
    void closeEvent(QCloseEvent *event) override;

private:
    // What the window system tells the program.
    void cellPressed() override;
    void cellReleased() override;
    void cellEscapePressed() override;
    void revealZoneTouched() override;
    void pointerMoved() override;
    void windowHandedOver() override;

    // The Qt layer, keeping the score panel's spoken name beside its text
    // ("Score: 30" where the panel shows only "30"), and opening no box or
    // dialog once the program is ending.
    class Form1Platform : public platform::QtPlatform {
    public:
        Form1Platform(QWidget *window, QWidget *menuBar, QWidget *boardArea, QWidget *statusBar,
                      std::array<QLabel *, 2> statusPanels);
        void setStatusText(int panel, const std::string &text) override;
        void messageBox(const platform::MessageBoxRequest &request) override;
        void showModal(platform::Dialog dialog) override;
        void EndRun() { ending_ = true; }

    private:
        QLabel *scorePanel_;
        bool ending_ = false;
    };

    struct SizeChoice {
        int cellSize;
        const char *hideCaption;
        int sizeCode;
    };
    void SizeClick(const SizeChoice &choice, QAction *item);
    void LoadSettings();
    // Each dialog is made the first time it is opened, as a child of this
    // window, and kept for the later openings.
    void MakeDialogsOnDemand();
    void ConfirmName(const QString &name);
    void RunMenuCommand(void (TForm1::*command)());
    // Monitors came, went, moved, changed size or left room to a panel: the
    // dock edge follows.
    void ScreenChanged();

    play::GameState GameState;
    board::RandomSource random_;
    QWidget *boardArea_;
    QFrame *Panel1;
    QStatusBar *StatusBar1;
    std::array<QLabel *, 2> statusPanels_;
    app::DefaultItemMenuBar *MainMenu1;
    Form1Platform platform_;
    play::Game game_;
    app::EdgeDock dock_;
    app::MainMenu menu_;
    QTimer Timer1;
    scores::ScoreTable scoreTable_;
    scores::ScoreStore scoreStore_ = scores::ScoreStore::ForThisProgram();
    QString PlayerName;
    int PendingScore = 0;
};
