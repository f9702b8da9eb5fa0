// TForm1, the main window: the board, its menu and status bar, docking, settings.
#pragma once

#include "app/default_item_menu_bar.h"
#include "app/main_menu.h"
#include "main_window/logic.h"
#include "main_window/view.h"
#include "platform/qt/qt_platform.h"
#include "scores/score_store.h"

#include <QMainWindow>
#include <QTimer>

class QFrame;
class QLabel;
class QStatusBar;

// The Qt front end of main_window::Logic: it builds the widgets, turns their
// events into the logic's calls and shows what the logic asks of its view.
class TForm1 : public QMainWindow, private main_window::View {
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

    main_window::Logic &logic() { return logic_; }
    scores::ScoreTable &ScoreTable() { return logic_.scoreTable(); }
    play::Game &game() { return logic_.game(); }
    play::GameState &gameState() { return logic_.gameState(); }
    platform::QtPlatform &platformLayer() { return platform_; }
    const app::MainMenu &menu() const { return menu_; }

    // Menu commands.
    void new1Click() { logic_.new1Click(); }
    void TableofScores1Click() { logic_.TableofScores1Click(); }
    void exit1Click();
    void Hide1Click() { logic_.Hide1Click(); }
    void small1Click() { logic_.small1Click(); }
    void medium1Click() { logic_.medium1Click(); }
    void large1Click() { logic_.large1Click(); }
    // Speed > "x1" to "x5", the five speed commands in one: speed 1 to 5.
    void SpeedClick(int speed) { logic_.SpeedClick(speed); }
    void RightSide1Click() { logic_.RightSide1Click(); }
    void Contents1Click();
    void www1Click();
    void About1Click() { logic_.About1Click(); }
    void Timer1Timer() { logic_.Timer1Timer(); }

protected:
    void keyPressEvent(QKeyEvent *event) override; // FormKeyDown
    void showEvent(QShowEvent *event) override;    // FormShow
    // Exit or the close box: the end of the program, whatever else is open;
    // a name being entered is confirmed first.
    void closeEvent(QCloseEvent *event) override;

private:
    // What the logic shows through the form.
    void CheckItem(main_window::Item item, bool checked) override;
    void SetHideCaption(const std::string &caption) override;
    void StartTimer(int milliseconds) override;
    void StopTimer() override;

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

    // Each dialog is made the first time it is opened, as a child of this
    // window, and kept for the later openings.
    void MakeDialogsOnDemand();
    void RunMenuCommand(void (TForm1::*command)());

    QWidget *boardArea_;
    QFrame *Panel1;
    QStatusBar *StatusBar1;
    std::array<QLabel *, 2> statusPanels_;
    app::DefaultItemMenuBar *MainMenu1;
    Form1Platform platform_;
    app::MainMenu menu_;
    QTimer Timer1;
    scores::ScoreStore scoreStore_ = scores::ScoreStore::ForThisProgram();
    main_window::Logic logic_;
};
