// Widget tests of the main window: menu, status bar, layout at every size and
// side, the Options commands, the painted squares, a move played with the
// mouse, and Esc. They hold at any device pixel ratio: CTest runs them once
// more with QT_SCALE_FACTOR=2.
#include "main_window_fixture.h"

#include "about/links.h"
#include "app/default_item_menu_bar.h"
#include "play/cell_geometry.h"
#include "play/palette.h"
#include "tests/support/board_text.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using namespace mainwindowtest;

namespace {

QColor paletteColour(int index)
{
    const platform::Colour c = play::Palette[index].colour;
    return QColor(c.red, c.green, c.blue);
}

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QList<QWidget *> &widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    int paints(QObject *widget) const { return paints_.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_[watched];
        return false;
    }

private:
    QHash<QObject *, int> paints_;
};

// One line per item, indented by depth: name, caption, shortcut, check mark
// ("[x]" for a check box, "(x)" for a radio item) and ">" for a submenu.
void outline(const QList<QAction *> &actions, const QString &indent, QStringList &lines)
{
    for (QAction *action : actions) {
        QString line = indent;
        if (action->isSeparator()) {
            lines << line + action->objectName() + " -";
            continue;
        }
        QMenu *submenu = action->menu();
        line += (submenu ? submenu->objectName() : action->objectName()) + " \"" + action->text() + "\"";
        if (!action->shortcut().isEmpty())
            line += " " + action->shortcut().toString();
        if (action->isCheckable()) {
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            const QString mark = action->isChecked() ? "x" : " ";
            line += radio ? " (" + mark + ")" : " [" + mark + "]";
        }
        if (submenu)
            line += " >";
        lines << line;
        if (submenu)
            outline(submenu->actions(), indent + "  ", lines);
    }
}

// Pixels of the text colour or near it.
int inkPixels(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 96;
    return ink;
}

QStringList checkedItems(const QList<QAction *> &items)
{
    QStringList checked;
    for (const QAction *item : items)
        if (item->isChecked())
            checked << item->objectName();
    return checked;
}

QAction *menuItem(TForm1 &form, const QString &name)
{
    return form.menuBar()->findChild<QAction *>(name);
}

QList<QAction *> sizeItems(TForm1 &form)
{
    return {form.menu().small1, form.menu().medium1, form.menu().large1};
}

int screenWidth(const TForm1 &form)
{
    return form.screen()->geometry().width();
}

// Every button full size at the rest position of the cell it shows, and shown.
// The lower button of a vertical swap that no fall has placed since stays a
// pixel longer, reaching into the gap below it.
void verifyButtonsAtRest(TForm1 &form, board::CellPos lowerOfSwap = board::CellPos::none())
{
    const int size = form.gameState().cellSize;
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const platform::Rect rest = play::RestPosition(row, column, size);
            const int extra = lowerOfSwap == board::CellPos{row, column} ? 1 : 0;
            platform::CellButton *button = cellButton(form, row, column);
            QCOMPARE(button->geometry(), QRect(rest.left, rest.top, rest.width, rest.height + extra));
            QVERIFY(button->isVisible());
        }
    }
}

// Presses and releases the left button over a cell; the game reads the pointer
// itself, so the pointer goes there first.
void clickCell(TForm1 &form, int row, int column)
{
    platform::CellButton *button = cellButton(form, row, column);
    const QPoint centre = button->rect().center();
    QCursor::setPos(button->mapToGlobal(centre));
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuOutline();
    void hideIsTheDefaultItemDrawnBold();
    void statusBar_data();
    void statusBar();
    void startPlacement();
    void sizeCommand_data();
    void sizeCommand();
    void speedCommand_data();
    void speedCommand();
    void sideCommandFlipsBothItems();
    void f2StartsAGame();

    void squarePixels_data();
    void squarePixels();
    void repaintShowsAStatusTextAtOnce();
    void moveWithTheMouse();
    void escapeHides_data();
    void escapeHides();

private:
    std::unique_ptr<TForm1> form_;
};

void TestMainWindow::initTestCase()
{
    QVERIFY2(scoreFileBeside(), "the build copies scores.dat beside the tests");
    // The second run must really draw at the ratio it was started with.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void TestMainWindow::init()
{
    // Away from the dock edges, where the timer would reveal a hidden window.
    QCursor::setPos(100, 100);
    form_ = showMainWindow();
    QVERIFY(form_);
}

void TestMainWindow::cleanup()
{
    form_.reset();
}

void TestMainWindow::menuOutline()
{
    QStringList lines;
    outline(form_->menuBar()->actions(), QString(), lines);
    const QStringList expected = {
        "Hide1 \"Hi&de(Esc)\"",
        "file1 \"&Game\" >",
        "  new1 \"&New Game\" F2",
        "  N4 -",
        "  TableofScores1 \"&Table of Scores\"",
        "  N3 -",
        "  exit1 \"E&xit\"",
        "Options1 \"Options\" >",
        "  size1 \"&Size\" >",
        "    small1 \"&Small\" [ ]",
        "    medium1 \"&Medium\" [x]",
        "    large1 \"&Large\" [ ]",
        "  Speed1 \"Speed\" >",
        "    x11 \"x1\" [ ]",
        "    x21 \"x2\" [ ]",
        "    x31 \"x3\" [x]",
        "    x41 \"x4\" [ ]",
        "    x51 \"x5\" [ ]",
        "  Orientation1 \"Orientation\" >",
        "    RightSide1 \"Right Side\" (x)",
        "    LeftSide1 \"Left Side\" ( )",
        "Help1 \"&Help\" >",
        "  Contents1 \"&Contents\" F1",
        "  N1 -",
        "  www1 \"&" + about::WebAddress() + "\"",
        "  Otherourproducts1 \"&Other our products\"",
        "  N2 -",
        "  About1 \"&About\"",
    };
    QCOMPARE(lines, expected);
}

// Heavier strokes than the same caption on a plain bar, at every caption.
void TestMainWindow::hideIsTheDefaultItemDrawnBold()
{
    auto *bar = qobject_cast<app::DefaultItemMenuBar *>(form_->menuBar());
    QVERIFY(bar);
    QAction *hide = form_->menu().Hide1;
    QCOMPARE(bar->defaultAction(), hide);
    for (QAction *size : {form_->menu().small1, form_->menu().medium1}) {
        size->trigger();
        QMenuBar plain;
        plain.setFont(bar->font());
        QAction *same = plain.addAction(hide->text());
        plain.resize(bar->size());
        const QRect drawn = bar->actionGeometry(hide);
        const QRect normal = plain.actionGeometry(same);
        QVERIFY2(drawn.width() > normal.width(), qPrintable(hide->text()));
        QVERIFY2(inkPixels(bar->grab(drawn).toImage()) > inkPixels(plain.grab(normal).toImage()),
                 qPrintable(hide->text()));
    }
}

void TestMainWindow::statusBar_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("small") << "small1";
    QTest::newRow("medium") << "medium1";
    QTest::newRow("large") << "large1";
}

void TestMainWindow::statusBar()
{
    QFETCH(QString, item);
    menuItem(*form_, item)->trigger();
    auto *bar = form_->findChild<QStatusBar *>(QStringLiteral("StatusBar1"));
    QCOMPARE(bar->height(), 19);
    QCOMPARE(bar->geometry().bottom(), form_->rect().bottom());
    QVERIFY(!bar->isSizeGripEnabled());

    QLabel *score = statusPanel(*form_, 0);
    QLabel *prompt = statusPanel(*form_, 1);
    QCOMPARE(score->text(), QStringLiteral("Score:"));
    QCOMPARE(prompt->text(), QStringLiteral(" Press F2 for start the game"));
    QCOMPARE(score->width(), 50);
    for (QLabel *panel : {score, prompt}) {
        QCOMPARE(panel->frameStyle(), QFrame::Panel | QFrame::Sunken);
        QCOMPARE(panel->font().pixelSize(), 13);
        QVERIFY(panel->font().bold());
    }
    // The second panel takes the rest of the bar, which is no wider than the
    // window, whatever the width of the text.
    QCOMPARE(bar->width(), form_->width());
    QVERIFY(prompt->x() > score->geometry().right());
    QCOMPARE(prompt->geometry().right(), bar->width() - 1);
}

void TestMainWindow::startPlacement()
{
    const QRect frame = form_->frameGeometry();
    QCOMPARE(frame.top(), dockedTop(*form_, 150));
    QCOMPARE(frame.left(), screenWidth(*form_) - frame.width());
    QCOMPARE(form_->centralWidget()->size(), QSize(8 * 30 + 20, 8 * 30 + 19));
    verifyButtonsAtRest(*form_);
}

void TestMainWindow::sizeCommand_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QString>("hideCaption");
    QTest::addColumn<int>("sizeCode");

    for (const bool left : {false, true}) {
        const char *side = left ? "left" : "right";
        QTest::addRow("small, %s", side) << "small1" << left << 20 << "Hi&de" << 1;
        QTest::addRow("medium, %s", side) << "medium1" << left << 30 << "Hi&de(Esc)" << 2;
        QTest::addRow("large, %s", side) << "large1" << left << 40 << "Hi&de(Esc)" << 3;
    }
}

void TestMainWindow::sizeCommand()
{
    QFETCH(QString, item);
    QFETCH(bool, leftSide);
    QFETCH(int, cellSize);
    QFETCH(QString, hideCaption);
    QFETCH(int, sizeCode);

    if (leftSide)
        form_->menu().LeftSide1->trigger();
    // From another size, so that every command really resizes.
    (cellSize == 20 ? form_->menu().large1 : form_->menu().small1)->trigger();
    form_->move(form_->x(), 170);

    menuItem(*form_, item)->trigger();

    QCOMPARE(checkedItems(sizeItems(*form_)), QStringList{item});
    QCOMPARE(form_->menu().Hide1->text(), hideCaption);
    QCOMPARE(form_->gameState().cellSize, cellSize);
    QCOMPARE(form_->gameState().sizeCode, sizeCode);

    QCOMPARE(form_->centralWidget()->size(), QSize(8 * cellSize + 20, 8 * cellSize + 19));
    const QRect frame = form_->frameGeometry();
    QCOMPARE(frame.left(), leftSide ? 0 : screenWidth(*form_) - frame.width());
    QCOMPARE(frame.top(), dockedTop(*form_, 170));
    verifyButtonsAtRest(*form_);
}

void TestMainWindow::speedCommand_data()
{
    QTest::addColumn<int>("speed");
    for (int speed = 1; speed <= 5; ++speed)
        QTest::addRow("x%d", speed) << speed;
}

void TestMainWindow::speedCommand()
{
    QFETCH(int, speed);
    const auto &speeds = form_->menu().speeds;
    const QList<QAction *> items(speeds.begin(), speeds.end());
    // From the neighbouring speed, so that a check really moves.
    speeds[speed % 5]->trigger();
    speeds[speed - 1]->trigger();
    QCOMPARE(checkedItems(items), QStringList{QStringLiteral("x%1").arg(speed) + "1"});
    QCOMPARE(form_->gameState().speed, speed);
}

void TestMainWindow::sideCommandFlipsBothItems()
{
    const QRect before = form_->frameGeometry();
    const QList<QAction *> sides = {form_->menu().RightSide1, form_->menu().LeftSide1};

    // The checked item flips the side as well as the other one does.
    form_->menu().RightSide1->trigger();
    QCOMPARE(checkedItems(sides), QStringList{"LeftSide1"});
    QVERIFY(form_->gameState().leftSide);
    form_->menu().LeftSide1->trigger();
    QCOMPARE(checkedItems(sides), QStringList{"RightSide1"});
    QVERIFY(!form_->gameState().leftSide);
    form_->menu().RightSide1->trigger();
    QCOMPARE(checkedItems(sides), QStringList{"LeftSide1"});

    // The window waits for the next hide or resize to change sides.
    QCOMPARE(form_->frameGeometry(), before);
}

void TestMainWindow::f2StartsAGame()
{
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_F2);
    QVERIFY(form_->gameState().gameStarted);
    QVERIFY(form_->game().inputEnabled());
    QCOMPARE(statusPanel(*form_, 1)->text(), QStringLiteral("0"));
}

void TestMainWindow::squarePixels_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("colour");

    // White and black too: the button's own face must show around them.
    for (const int colour : {2, 3, 7}) {
        QTest::addRow("small, colour %d", colour) << "small1" << 4 << 14 << colour;
        QTest::addRow("medium, colour %d", colour) << "medium1" << 6 << 22 << colour;
        QTest::addRow("large, colour %d", colour) << "large1" << 8 << 29 << colour;
    }
}

// Compares a cell's button before the first game with the same button showing
// a colour: exactly the square's pixels differ, all in the palette colour. At a
// device pixel ratio of 2 the square covers twice as many device pixels, with
// no blended edge.
void TestMainWindow::squarePixels()
{
    QFETCH(QString, item);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, colour);

    menuItem(*form_, item)->trigger();
    const int row = 5;
    const int column = 2;
    platform::CellButton *button = cellButton(*form_, row, column);
    const QImage plain = button->grab().toImage();
    const qreal ratio = plain.devicePixelRatio();
    QCOMPARE(ratio, form_->devicePixelRatio());

    const QRect square(QPoint(qRound(first * ratio), qRound(first * ratio)),
                       QPoint(qRound((last + 1) * ratio) - 1, qRound((last + 1) * ratio) - 1));
    const QColor wanted = paletteColour(colour);
    // Before the first game the buttons are plain: no palette colour on them.
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            for (int index = 0; index < board::ColourCount; ++index)
                QVERIFY2(plain.pixelColor(x, y) != paletteColour(index), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    form_->menu().new1->trigger();
    form_->game().board().at(row, column) = colour;
    form_->game().RedrawBoard();
    const QImage painted = button->grab().toImage();
    QCOMPARE(painted.size(), plain.size());

    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QString where = QStringLiteral("device pixel %1,%2").arg(x).arg(y);
            if (square.contains(x, y))
                QVERIFY2(painted.pixelColor(x, y) == wanted, qPrintable(where));
            else
                QVERIFY2(painted.pixel(x, y) == plain.pixel(x, y), qPrintable(where));
        }
    }
}

// During an animation the event loop does not run: the window's repaint must
// show a new status text by itself, and it leaves the cells, which paint
// themselves, alone.
void TestMainWindow::repaintShowsAStatusTextAtOnce()
{
    form_->menu().new1->trigger();
    QTest::qWait(50);
    QLabel *score = statusPanel(*form_, play::ScorePanel);
    platform::CellButton *cell = cellButton(*form_, 3, 4);
    const PaintCounter counter({score, cell});

    form_->platformLayer().setStatusText(play::ScorePanel, "30");
    QCOMPARE(counter.paints(score), 0);
    form_->platformLayer().repaintWindow();
    QCOMPARE(counter.paints(score), 1);
    QCOMPARE(counter.paints(cell), 0);
}

void TestMainWindow::moveWithTheMouse()
{
    form_->menu().speeds[4]->trigger();
    startGameOnMoveBoard(*form_);

    // The game reads the pointer, not the event: it must be where the click is.
    const QPoint there = cellButton(*form_, 3, 3)->mapToGlobal(QPoint(2, 3));
    QCursor::setPos(there);
    QCOMPARE(QCursor::pos(), there);

    clickCell(*form_, 3, 3);
    QCOMPARE(form_->gameState().previousCell, (board::CellPos{3, 3}));
    clickCell(*form_, 4, 3);

    QCOMPARE(testsupport::rowsOf(form_->game().board()).mid(1), RowsOneToSevenAfterMove);
    QVERIFY(form_->gameState().previousCell.isNone());
    QVERIFY(form_->game().inputEnabled());
    // Three cells, and any run the refill of the top row made on its own.
    const int score = form_->game().score();
    QVERIFY(score >= 30);
    QCOMPARE(statusPanel(*form_, 1)->text(), QString::number(score));
    verifyButtonsAtRest(*form_, {4, 3});
}

void TestMainWindow::escapeHides_data()
{
    QTest::addColumn<bool>("onCell");
    QTest::newRow("main window") << false;
    QTest::newRow("focused cell button") << true;
}

void TestMainWindow::escapeHides()
{
    QFETCH(bool, onCell);
    form_->menu().speeds[4]->trigger();
    QWidget *target = form_.get();
    if (onCell) {
        target = cellButton(*form_, 0, 0);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
    }
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(form_->isHidden());
    QVERIFY(!form_->gameState().windowShown);
    QCOMPARE(form_->frameGeometry().left(), screenWidth(*form_));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
