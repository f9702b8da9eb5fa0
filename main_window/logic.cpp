// The main window's behaviour over the platform layer and the front end's view.
#include "main_window/logic.h"

#include "app/settings.h"
#include "main_window/main_form_layout.h"
#include "play/cell_geometry.h"

namespace main_window {

Logic::Logic(platform::Platform &platform, View &view, scores::ScoreStorage &storedScores)
    : platform_(platform)
    , view_(view)
    , storedScores_(storedScores)
    , game_(gameState_, platform_, *this, random_)
    , dock_(gameState_, platform_)
{
    platform_.setEventReceiver(this);
}

bool Logic::FormCreate()
{
    // Until the settings say otherwise the board has its default size.
    platform_.setBoardAreaSize(play::BoardAreaWidth(gameState_.cellSize), play::BoardAreaHeight(gameState_.cellSize));
    LoadSettings();
    platform_.setWindowBounds(DockedPlace());
    game_.CreateCellButtons();
    platform_.setStatusText(0, ScoreCaption);
    platform_.setStatusText(play::ScorePanel, play::StartPrompt);
    if (!storedScores_.Load(scoreTable_)) {
        platform_.messageBox({ScoreFileMissingTitle, ScoreFileMissing, platform::BoxIcon::Warning, false});
        return false;
    }
    StartTimer(TimerInterval);
    return true;
}

void Logic::FormDestroy()
{
    StopTimer();
    app::SaveSettings(platform_, gameState_);
}

void Logic::FormShow()
{
    game_.FormShow();
}

platform::Rect Logic::DockedPlace() const
{
    const platform::Rect bounds = platform_.windowBounds();
    return dock_.DockedBounds({bounds.left, DockedTop, bounds.width, bounds.height});
}

void Logic::LoadSettings()
{
    const app::StoredSettings stored = app::ReadStoredSettings(platform_);
    if (stored.speed)
        SpeedClick(*stored.speed);
    if (stored.leftSide) {
        gameState_.leftSide = !*stored.leftSide;
        RightSide1Click();
    }
    if (stored.sizeCode)
        SizeClick(SizeChoices[std::size_t(*stored.sizeCode - 1)]);
}

void Logic::new1Click()
{
    game_.new1Click();
}

void Logic::Hide1Click()
{
    dock_.SlideOut();
    StartTimer(TimerInterval);
}

void Logic::TableofScores1Click()
{
    platform_.showModal(platform::Dialog::Table);
}

void Logic::About1Click()
{
    platform_.showModal(platform::Dialog::About);
}

void Logic::SizeClick(const SizeChoice &choice)
{
    ApplyCellSize(choice.cellSize);
    view_.CheckItem(choice.item, true);
    view_.SetHideCaption(choice.hideCaption);
    gameState_.sizeCode = choice.sizeCode;
}

void Logic::ApplyCellSize(int size)
{
    for (const SizeChoice &choice : SizeChoices)
        view_.CheckItem(choice.item, false);
    gameState_.cellSize = size;
    platform_.setBoardAreaSize(play::BoardAreaWidth(size), play::BoardAreaHeight(size));
    platform_.setWindowBounds(dock_.DockedBounds(platform_.windowBounds()));
    platform_.repaintWindow();
    game_.LayOutCells();
}

void Logic::SpeedClick(int speed)
{
    gameState_.speed = speed;
    for (int i = 1; i <= 5; ++i)
        view_.CheckItem(Item(int(Item::x11) + i - 1), i == speed);
}

// The window stays where it is until it is next hidden and revealed or resized.
void Logic::RightSide1Click()
{
    gameState_.leftSide = !gameState_.leftSide;
    view_.CheckItem(Item::RightSide1, !gameState_.leftSide);
    view_.CheckItem(Item::LeftSide1, gameState_.leftSide);
}

// Each cell button paints its own square, so a tick's redraw changes nothing
// on the screen; what a tick can do is bring the hidden window back, and the
// dock tells how often that needs a tick. An idle program is not woken three
// times a second.
void Logic::Timer1Timer()
{
    dock_.RevealCheck();
    game_.RedrawBoard();
    switch (dock_.PaceOfTicks()) {
    case app::EdgeDock::TickPace::Stopped:
        StopTimer();
        break;
    case app::EdgeDock::TickPace::Slow:
        KeepTimerAt(RestingTimerInterval);
        break;
    case app::EdgeDock::TickPace::Full:
        KeepTimerAt(TimerInterval);
        break;
    }
}

void Logic::StartTimer(int milliseconds)
{
    timerInterval_ = milliseconds;
    view_.StartTimer(milliseconds);
}

void Logic::StopTimer()
{
    timerInterval_ = 0;
    view_.StopTimer();
}

void Logic::KeepTimerAt(int milliseconds)
{
    if (timerInterval_ != milliseconds)
        StartTimer(milliseconds);
}

void Logic::MonitorsChanged()
{
    dock_.MonitorsChanged();
    StartTimer(TimerInterval);
}

int Logic::TenthScore() const
{
    return scoreTable_.scoreAt(scores::TableSize - 1);
}

void Logic::SetPendingScore(int score)
{
    PendingScore = score;
}

void Logic::ConfirmName(const std::string &name)
{
    scoreTable_.InsertScore(name, PendingScore);
    const scores::SaveResult saved = storedScores_.Save(scoreTable_);
    if (!saved.ok)
        platform_.messageBox({scores::SaveWarningCaption, scores::SaveWarningText(saved), platform::BoxIcon::Warning,
                              true});
}

void Logic::cellPressed()
{
    game_.OnCellMouseDown();
}

void Logic::cellReleased()
{
    game_.OnCellMouseUp();
}

// OnCellKeyDown: Esc hides the window also while a cell holds the focus.
void Logic::cellEscapePressed()
{
    Hide1Click();
}

void Logic::revealZoneTouched()
{
    dock_.RevealCheck();
}

// The watched pointer has moved: the ticks run at full pace again.
void Logic::pointerMoved()
{
    dock_.PointerMoved();
    StartTimer(TimerInterval);
}

void Logic::windowHandedOver()
{
    dock_.WindowHandedOver();
}

} // namespace main_window
