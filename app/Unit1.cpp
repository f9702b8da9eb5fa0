// TForm1: builds the main window and wires its menu, timer and keys to the game.
#include "Unit1.h"

#include "about/Unit2.h"
#include "scores/Unit3.h"
#include "scores/Unit4.h"
#include "about/links.h"
#include "app/main_form_layout.h"
#include "app/settings.h"
#include "platform/qt/form_font.h"
#include "play/cell_geometry.h"
#include "scores/score_file_io.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// While the hidden window waits for a pointer at rest.
constexpr int RestingTimerInterval = 2400;

// The form's face is set before its first child is made: a child measures
// itself as it is made, and would otherwise load the system's default face,
// which nothing on the form shows (a font engine, 1 to 2 ms of start-up).
QMainWindow *withFormFont(QMainWindow *form)
{
    form->setFont(platform::FormFont(11));
    return form;
}

// A panel of the status bar, in the bar's bold face. The bar's fixed height
// and the panels' widths decide its size, not its text: it is laid out
// without its face, which is then first prepared when the panel is painted,
// while the window system maps the window (a font engine, about 2 ms).
class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget *parent) : QLabel(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setFont(platform::FormFont(13, true));
    }

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

app::DefaultItemMenuBar *installMenuBar(QMainWindow *window)
{
    auto *bar = new app::DefaultItemMenuBar(window);
    window->setMenuBar(bar);
    return bar;
}

} // namespace

TForm1::Form1Platform::Form1Platform(QWidget *window, QWidget *menuBar, QWidget *boardArea, QWidget *statusBar,
                                     std::array<QLabel *, 2> statusPanels)
    : QtPlatform(window, menuBar, boardArea, statusBar, statusPanels)
    , scorePanel_(statusPanels[play::ScorePanel])
{
}

void TForm1::Form1Platform::setStatusText(int panel, const std::string &text)
{
    QtPlatform::setStatusText(panel, text);
    if (panel != play::ScorePanel)
        return;
    const QString shown = QString::fromStdString(text).trimmed();
    bool isScore = false;
    shown.toInt(&isScore);
    scorePanel_->setAccessibleName(isScore ? QStringLiteral("%1 %2").arg(QLatin1String(app::ScoreCaption), shown)
                                           : shown);
}

void TForm1::Form1Platform::messageBox(const platform::MessageBoxRequest &request)
{
    if (!ending_)
        QtPlatform::messageBox(request);
}

void TForm1::Form1Platform::showModal(platform::Dialog dialog)
{
    if (!ending_)
        QtPlatform::showModal(dialog);
}

TForm1::TForm1()
    : boardArea_(new QWidget(withFormFont(this)))
    , Panel1(new QFrame(boardArea_))
    , StatusBar1(new QStatusBar(this))
    , statusPanels_{new StatusPanel(StatusBar1), new StatusPanel(StatusBar1)}
    , MainMenu1(installMenuBar(this))
    , platform_(this, MainMenu1, boardArea_, StatusBar1, statusPanels_)
    , game_(GameState, platform_, *this, random_)
    , dock_(GameState, platform_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    // The board area: the sunken panel behind the cells, which are its siblings above it.
    boardArea_->setObjectName(QStringLiteral("BoardArea"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *panelLayout = new QVBoxLayout(boardArea_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Panel1);
    setCentralWidget(boardArea_);

    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(app::StatusBarHeight);
    statusPanels_[0]->setFixedWidth(app::ScorePanelWidth);
    StatusBar1->addWidget(statusPanels_[0]);
    StatusBar1->addWidget(statusPanels_[1], 1);
    // A text wider than the panel is cut off at the panel's edge, as on the
    // small board, rather than widening the bar past the window.
    statusPanels_[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setStatusBar(StatusBar1);

    menu_ = app::MainMenu::build(MainMenu1, about::WebMenuCaption());

    platform_.setEventReceiver(this);
    MakeDialogsOnDemand();

    connect(menu_.Hide1, &QAction::triggered, this, [this] { RunMenuCommand(&TForm1::Hide1Click); });
    connect(menu_.new1, &QAction::triggered, this, [this] { RunMenuCommand(&TForm1::new1Click); });
    connect(menu_.TableofScores1, &QAction::triggered, this, &TForm1::TableofScores1Click);
    connect(menu_.exit1, &QAction::triggered, this, &TForm1::exit1Click);
    connect(menu_.small1, &QAction::triggered, this, [this] { RunMenuCommand(&TForm1::small1Click); });
    connect(menu_.medium1, &QAction::triggered, this, [this] { RunMenuCommand(&TForm1::medium1Click); });
    connect(menu_.large1, &QAction::triggered, this, [this] { RunMenuCommand(&TForm1::large1Click); });
    for (int i = 0; i < int(menu_.speeds.size()); ++i)
        connect(menu_.speeds[i], &QAction::triggered, this, [this, i] { SpeedClick(i + 1); });
    connect(menu_.RightSide1, &QAction::triggered, this, &TForm1::RightSide1Click);
    connect(menu_.LeftSide1, &QAction::triggered, this, &TForm1::RightSide1Click);
    connect(menu_.Contents1, &QAction::triggered, this, &TForm1::Contents1Click);
    connect(menu_.Otherourproducts1, &QAction::triggered, this, &TForm1::Contents1Click);
    connect(menu_.www1, &QAction::triggered, this, &TForm1::www1Click);
    connect(menu_.About1, &QAction::triggered, this, &TForm1::About1Click);

    Timer1.setInterval(app::TimerInterval);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The program ends only when this window closes. A box closed while the
    // window is hidden at the edge is the last window on the screen, and the
    // player must still be able to bring the game back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    platform_.watchMonitors([this] { ScreenChanged(); });
}

// The dialogs, children of this window, would be deleted by Qt only after the
// members they use, the table of scores among them.
TForm1::~TForm1()
{
    qDeleteAll(findChildren<QDialog *>(Qt::FindDirectChildrenOnly));
}

bool TForm1::FormCreate()
{
    setWindowTitle(QString::fromLatin1(play::Title));
    // Until the settings say otherwise the board has its default size.
    platform_.setBoardAreaSize(play::BoardAreaWidth(GameState.cellSize), play::BoardAreaHeight(GameState.cellSize));
    LoadSettings();
    const platform::Rect bounds = platform_.windowBounds();
    platform_.setWindowBounds(dock_.DockedBounds({bounds.left, app::DockedTop, bounds.width, bounds.height}));
    game_.CreateCellButtons();
    platform_.setStatusText(0, app::ScoreCaption);
    platform_.setStatusText(play::ScorePanel, play::StartPrompt);
    if (!scoreStore_.Load(scoreTable_)) {
        platform_.messageBox({app::ScoreFileMissingTitle, app::ScoreFileMissing, platform::BoxIcon::Warning, false});
        return false;
    }
    Timer1.start();
    return true;
}

void TForm1::FormDestroy()
{
    Timer1.stop();
    app::SaveSettings(platform_, GameState);
}

void TForm1::MakeDialogsOnDemand()
{
    platform_.setDialogFactory(platform::Dialog::About, [this] {
        auto *form = new TFormAbout(this);
        connect(form, &TFormAbout::webAddressClicked, this, &TForm1::www1Click);
        connect(form, &TFormAbout::mailAddressClicked, this, [this] { about::OpenMail(platform_); });
        return form;
    });
    platform_.setDialogFactory(platform::Dialog::Table, [this] { return new TFormTable(scoreTable_, this); });
    platform_.setDialogFactory(platform::Dialog::Name, [this] {
        auto *form = new TFormName(this);
        connect(form, &TFormName::nameConfirmed, this, &TForm1::ConfirmName);
        return form;
    });
}

void TForm1::DockAtEdge()
{
    platform_.waitUntilFramed();
    const platform::Rect bounds = platform_.windowBounds();
    platform_.placeFramedWindow(dock_.DockedBounds({bounds.left, app::DockedTop, bounds.width, bounds.height}));
}

int TForm1::TenthScore() const
{
    return scoreTable_.scoreAt(scores::TableSize - 1);
}

void TForm1::SetPendingScore(int score)
{
    PendingScore = score;
}

void TForm1::ConfirmName(const QString &name)
{
    PlayerName = name;
    scoreTable_.InsertScore(PlayerName.toStdString(), PendingScore);
    const scores::SaveResult saved = scoreStore_.Save(scoreTable_);
    if (!saved.ok) {
        platform_.messageBox({scores::SaveWarningCaption, scores::SaveWarningText(saved),
                              platform::BoxIcon::Warning, true});
    }
}

// A command picked from a drop-down menu: let the menu close on the screen
// before a blocking animation starts.
void TForm1::RunMenuCommand(void (TForm1::*command)())
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    (this->*command)();
}

void TForm1::new1Click()
{
    game_.new1Click();
}

void TForm1::TableofScores1Click()
{
    platform_.showModal(platform::Dialog::Table);
}

void TForm1::exit1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    platform_.EndRun();
    // A qualifying score must not be lost to the close box: the name as it
    // stands in the open dialog (the one offered, when nothing was typed) is
    // confirmed as OK would, and the entry is saved before the program ends.
    auto *nameForm = findChild<TFormName *>(QString(), Qt::FindDirectChildrenOnly);
    if (nameForm && nameForm->isVisible())
        nameForm->Button1->click();
    // Leaves every event loop at once, those of open boxes and dialogs too:
    // they return unanswered, and main() saves the settings on the way out.
    QCoreApplication::exit(0);
}

void TForm1::cellPressed()
{
    game_.OnCellMouseDown();
}

void TForm1::cellReleased()
{
    game_.OnCellMouseUp();
}

// OnCellKeyDown: Esc hides the window also while a cell holds the focus.
void TForm1::cellEscapePressed()
{
    Hide1Click();
}

void TForm1::revealZoneTouched()
{
    dock_.RevealCheck();
}

void TForm1::pointerMoved()
{
    dock_.PointerMoved();
    Timer1.start(app::TimerInterval);
}

void TForm1::windowHandedOver()
{
    dock_.WindowHandedOver();
}

void TForm1::Hide1Click()
{
    dock_.SlideOut();
    Timer1.start(app::TimerInterval);
}

void TForm1::SizeClick(const SizeChoice &choice, QAction *item)
{
    ApplyCellSize(choice.cellSize);
    item->setChecked(true);
    menu_.Hide1->setText(QString::fromLatin1(choice.hideCaption));
    GameState.sizeCode = choice.sizeCode;
}

void TForm1::small1Click()
{
    SizeClick({20, "Hi&de", 1}, menu_.small1);
}

void TForm1::medium1Click()
{
    SizeClick({30, "Hi&de(Esc)", 2}, menu_.medium1);
}

void TForm1::large1Click()
{
    SizeClick({40, "Hi&de(Esc)", 3}, menu_.large1);
}

void TForm1::SpeedClick(int speed)
{
    GameState.speed = speed;
    for (int i = 0; i < int(menu_.speeds.size()); ++i)
        menu_.speeds[i]->setChecked(i + 1 == speed);
}

// Both side items flip the side; the window stays where it is until it is
// next hidden and revealed or resized.
void TForm1::RightSide1Click()
{
    GameState.leftSide = !GameState.leftSide;
    menu_.RightSide1->setChecked(!GameState.leftSide);
    menu_.LeftSide1->setChecked(GameState.leftSide);
}

void TForm1::Contents1Click()
{
    about::OpenHelp(platform_);
}

void TForm1::www1Click()
{
    about::OpenWebPage(platform_);
}

void TForm1::About1Click()
{
    platform_.showModal(platform::Dialog::About);
}

void TForm1::ScreenChanged()
{
    dock_.MonitorsChanged();
    Timer1.start(app::TimerInterval);
}

// Each cell button paints its own square, so a tick's redraw changes nothing
// on the screen; what a tick can do is bring the hidden window back, and the
// dock tells how often that needs a tick. An idle program is not woken three
// times a second.
void TForm1::Timer1Timer()
{
    dock_.RevealCheck();
    game_.RedrawBoard();
    const app::EdgeDock::TickPace pace = dock_.PaceOfTicks();
    if (pace == app::EdgeDock::TickPace::Stopped)
        Timer1.stop();
    else
        Timer1.setInterval(pace == app::EdgeDock::TickPace::Slow ? RestingTimerInterval : app::TimerInterval);
}

void TForm1::ApplyCellSize(int size)
{
    menu_.small1->setChecked(false);
    menu_.medium1->setChecked(false);
    menu_.large1->setChecked(false);
    GameState.cellSize = size;
    platform_.setBoardAreaSize(play::BoardAreaWidth(size), play::BoardAreaHeight(size));
    const platform::Rect bounds = platform_.windowBounds();
    platform_.setWindowBounds(dock_.DockedBounds(bounds));
    platform_.repaintWindow();
    game_.LayOutCells();
}

void TForm1::LoadSettings()
{
    const app::StoredSettings stored = app::ReadStoredSettings(platform_);
    if (stored.speed)
        SpeedClick(*stored.speed);
    if (stored.leftSide) {
        GameState.leftSide = !*stored.leftSide;
        RightSide1Click();
    }
    if (stored.sizeCode == 1)
        small1Click();
    else if (stored.sizeCode == 2)
        medium1Click();
    else if (stored.sizeCode == 3)
        large1Click();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Hide1Click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    game_.FormShow();
}
