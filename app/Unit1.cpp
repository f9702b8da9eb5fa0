// TForm1: builds the main window and wires its menu, timer and keys to the game.
#include "Unit1.h"

#include "about/Unit2.h"
#include "scores/Unit3.h"
#include "scores/Unit4.h"
#include "about/links.h"
#include "main_window/main_form_layout.h"
#include "platform/qt/form_font.h"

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
    scorePanel_->setAccessibleName(isScore ? QStringLiteral("%1 %2").arg(QLatin1String(main_window::ScoreCaption), shown)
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
    , logic_(platform_, *this, scoreStore_)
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
    StatusBar1->setFixedHeight(main_window::StatusBarHeight);
    statusPanels_[0]->setFixedWidth(main_window::ScorePanelWidth);
    StatusBar1->addWidget(statusPanels_[0]);
    StatusBar1->addWidget(statusPanels_[1], 1);
    // A text wider than the panel is cut off at the panel's edge, as on the
    // small board, rather than widening the bar past the window.
    statusPanels_[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setStatusBar(StatusBar1);

    menu_ = app::MainMenu::build(MainMenu1, about::WebMenuCaption());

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

    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The program ends only when this window closes. A box closed while the
    // window is hidden at the edge is the last window on the screen, and the
    // player must still be able to bring the game back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    platform_.watchMonitors([this] { logic_.MonitorsChanged(); });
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
    return logic_.FormCreate();
}

void TForm1::FormDestroy()
{
    logic_.FormDestroy();
}

void TForm1::MakeDialogsOnDemand()
{
    platform_.setDialogFactory(platform::Dialog::About, [this] {
        auto *form = new TFormAbout(this);
        connect(form, &TFormAbout::webAddressClicked, this, &TForm1::www1Click);
        connect(form, &TFormAbout::mailAddressClicked, this, [this] { about::OpenMail(platform_); });
        return form;
    });
    platform_.setDialogFactory(platform::Dialog::Table, [this] { return new TFormTable(logic_.scoreTable(), this); });
    platform_.setDialogFactory(platform::Dialog::Name, [this] {
        auto *form = new TFormName(this);
        connect(form, &TFormName::nameConfirmed, this,
                [this](const QString &name) { logic_.ConfirmName(name.toStdString()); });
        return form;
    });
}

void TForm1::DockAtEdge()
{
    platform_.waitUntilFramed();
    platform_.placeFramedWindow(logic_.DockedPlace());
}

// A command picked from a drop-down menu: let the menu close on the screen
// before a blocking animation starts.
void TForm1::RunMenuCommand(void (TForm1::*command)())
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    (this->*command)();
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

void TForm1::Contents1Click()
{
    about::OpenHelp(platform_);
}

void TForm1::www1Click()
{
    about::OpenWebPage(platform_);
}

void TForm1::CheckItem(main_window::Item item, bool checked)
{
    menu_.item(item)->setChecked(checked);
}

void TForm1::SetHideCaption(const std::string &caption)
{
    menu_.Hide1->setText(QString::fromStdString(caption));
}

void TForm1::StartTimer(int milliseconds)
{
    Timer1.start(milliseconds);
}

void TForm1::StopTimer()
{
    Timer1.stop();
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
    logic_.FormShow();
}
