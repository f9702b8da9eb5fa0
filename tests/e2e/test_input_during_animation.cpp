// Input that arrives while a move or a slide plays: real clicks, keys and a
// menu command, sent through the X server while the window animates, are
// handled only afterwards, as if they had come after it, and leave the board
// whole: the screen shows the board the game holds, every button stands in
// line, and no run is left.
#include "tests/app/main_window_fixture.h"
#include "tests/e2e/support/board_reader.h"
#include "tests/e2e/support/swap_leftovers.h"
#include "tests/e2e/support/form_on_screen.h"
#include "tests/e2e/support/x11_input.h"
#include "tests/support/board_text.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace mainwindowtest;

namespace {

// (7, 0) then (7, 1) brings a third 8 under the two in column 0: the longest
// clearing of three cells, eighteen one-row falls. In every row columns 1 and
// 2 differ, so whatever the refill draws no run reaches past column 0, and
// the move left in the top right corner, (0, 7) with (1, 7), keeps the game
// going.
const QStringList LongMoveBoard = {
    "01234557",
    "34567805",
    "67801234",
    "01234567",
    "34567801",
    "87801234",
    "81234567",
    "38567801",
};
const e2e::Move LongMove{{7, 0}, {7, 1}};
const board::RunMarks LongMoveRun = testsupport::marksFromRows(
    {"........", "........", "........", "........", "........", "x.......", "x.......", "x......."});
constexpr board::CellPos ClickedCell{3, 5};
constexpr int WaitMs = 10000;

// The input events the application delivers, and how many of them came
// while the test ran a blocking animation.
class InputWatch : public QObject {
public:
    InputWatch() { qApp->installEventFilter(this); }
    ~InputWatch() override { qApp->removeEventFilter(this); }

    bool animating = false;
    int duringAnimation = 0;
    int afterAnimation = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            ++(animating ? duringAnimation : afterAnimation);
            break;
        default:
            break;
        }
        return false;
    }
};

// Real input sent by a process of its own while the test's thread is busy
// with an animation. xdotool first moves the pointer to a starting point,
// which tells the test that it is running, then carries out its commands; a
// file tells when all of them have gone to the X server.
class QueuedInput {
public:
    QueuedInput(QPoint start, const QString &commands)
    {
        const QString script = QStringLiteral("xdotool mousemove %1 %2 %3 && touch '%4'")
                                   .arg(start.x())
                                   .arg(start.y())
                                   .arg(commands, sentFile());
        if (!QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), script}))
            return;
        // Asking the X server where the pointer is lets no event through.
        QElapsedTimer waited;
        waited.start();
        while (QCursor::pos() != start && waited.elapsed() < WaitMs)
            QThread::msleep(1);
        started_ = QCursor::pos() == start;
    }
    bool started() const { return started_; }
    bool sent() const { return QFile::exists(sentFile()); }

private:
    QString sentFile() const { return dir_.filePath(QStringLiteral("sent")); }

    QTemporaryDir dir_;
    bool started_ = false;
};

// Where a button stands in the board area: at rest, or where the last swap
// left it.
bool buttonInLine(TForm1 &form, board::CellPos cell, const std::optional<e2e::Move> &lastSwap)
{
    const e2e::BoardLayout inBoardArea{{0, 0}, form.gameState().cellSize};
    const QRect geometry = cellButton(form, cell.row, cell.column)->geometry();
    if (geometry == inBoardArea.cellRect(cell.row, cell.column))
        return true;
    return lastSwap && (cell == lastSwap->first || cell == lastSwap->second)
        && geometry == inBoardArea.swappedCellRect(lastSwap->first, lastSwap->second, cell);
}

enum class Deal { Played, Fresh };

// The shown window holds what the game holds, in line, and without a run once
// moves have been played out (a fresh deal may rarely hold one).
void verifyBoardWhole(TForm1 &form, const std::optional<e2e::Move> &lastSwap, Deal deal = Deal::Played)
{
    QVERIFY(form.isVisible());
    // Docked at the right edge, where the screen is shot: the frame as the
    // X server has it. Qt's own estimate of the frame is taken when the
    // window is configured, and may stay as it was while a manager framed the
    // window shown again.
    QTRY_COMPARE_WITH_TIMEOUT(e2e::outerFrame(form.winId()).right(), form.screen()->geometry().width() - 1, WaitMs);
    board::RunMarks marks;
    QVERIFY2(deal == Deal::Fresh || !board::FindRuns(form.game().board(), marks),
             qPrintable(testsupport::rowsOf(form.game().board()).join(u' ')));
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            QVERIFY2(buttonInLine(form, {row, column}, lastSwap), qPrintable(QStringLiteral("cell (%1, %2)")
                                                                                .arg(row)
                                                                                .arg(column)));
    const e2e::BoardLayout layout = e2e::layoutOf(form);
    e2e::Screenshot shot;
    // A window shown again is painted once the program is back at its events.
    QTRY_VERIFY2_WITH_TIMEOUT(e2e::readBoard(shot = e2e::shootBoardArea(form), layout) == form.game().board(),
                              qPrintable(e2e::boardRows(shot, layout).join(u' ') + QStringLiteral(" on the screen, ")
                                         + testsupport::rowsOf(form.game().board()).join(u' ')
                                         + QStringLiteral(" in the game")),
                              WaitMs);
    const QString offGrid = e2e::squaresOffGrid(shot, layout, lastSwap);
    QVERIFY2(offGrid.isEmpty(), qPrintable(offGrid));
}

// What the input queued during a move does once the move is over.
enum class After { CellPicked, Hidden, NewGame, LargeCells };

} // namespace

Q_DECLARE_METATYPE(After)

class InputDuringAnimationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void inputDuringAMoveIsHandledAfterIt_data();
    void inputDuringAMoveIsHandledAfterIt();
    void inputDuringASlideIsHandledAfterIt_data();
    void inputDuringASlideIsHandledAfterIt();

private:
    std::unique_ptr<TForm1> showSlowGame();
};

void InputDuringAnimationTest::initTestCase()
{
    QVERIFY2(scoreFileBeside(), "the build copies scores.dat beside the tests");
    board::Board board = testsupport::boardFromRows(LongMoveBoard);
    board::RunMarks marks;
    QVERIFY(!board::FindRuns(board, marks));
    QVERIFY(board::TrySwapFindsRun(board, marks, LongMove.first.row, LongMove.first.column, LongMove.second.row,
                                   LongMove.second.column));
    QCOMPARE(testsupport::rowsOf(marks), testsupport::rowsOf(LongMoveRun));
}

// The main window at the slowest speed, active, with a game on the long
// move's board.
std::unique_ptr<TForm1> InputDuringAnimationTest::showSlowGame()
{
    std::unique_ptr<TForm1> form = showMainWindow();
    if (!form)
        return nullptr;
    form->SpeedClick(1);
    form->menu().new1->trigger();
    form->game().board() = testsupport::boardFromRows(LongMoveBoard);
    form->game().RedrawBoard();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, WaitMs))
        return nullptr;
    return form;
}


void InputDuringAnimationTest::inputDuringAMoveIsHandledAfterIt_data()
{
    // xdotool commands, sent from the start of the move on; the pointer is on
    // the clicked cell. The move takes well over a second.
    QTest::addColumn<QString>("input");
    QTest::addColumn<After>("after");
    QTest::newRow("click on a cell") << QStringLiteral("sleep 0.4 click 1") << After::CellPicked;
    QTest::newRow("Esc") << QStringLiteral("sleep 0.05 key Escape") << After::Hidden;
    QTest::newRow("F2") << QStringLiteral("sleep 0.2 key F2") << After::NewGame;
    // Alt opens the menu bar on Hide; Options is two to the right, then Size ▸ Large.
    QTest::newRow("Options, Size, Large from the keyboard")
        << QStringLiteral("sleep 0.1 key --delay 40 alt Right Right Down s l") << After::LargeCells;
}

void InputDuringAnimationTest::inputDuringAMoveIsHandledAfterIt()
{
    QFETCH(QString, input);
    QFETCH(After, after);
    const std::unique_ptr<TForm1> form = showSlowGame();
    QVERIFY(form);
    play::Game &game = form->game();
    form->gameState().previousCell = LongMove.first;
    const QPoint clicked = e2e::layoutOf(*form).cellCentre(ClickedCell.row, ClickedCell.column);

    QVERIFY(e2e::moveMouse(clicked + QPoint(2, 2)));

    InputWatch watch;
    const QueuedInput queued(clicked, input);
    QVERIFY(queued.started());
    watch.animating = true;
    game.HandleCellClick(LongMove.second.row, LongMove.second.column);
    watch.animating = false;
    QVERIFY2(queued.sent(), "the input was still being sent when the move ended");

    // The move ran to its end with nothing handled in between.
    const board::Board moved = game.board();
    // New cells that form a run of their own clear too.
    QVERIFY(game.score() >= 30);
    QCOMPARE(form->gameState().previousCell, board::CellPos::none());
    QVERIFY(form->isVisible());
    QCOMPARE(form->gameState().cellSize, 30);
    QCOMPARE(watch.duringAnimation, 0);

    std::optional<e2e::Move> lastSwap = LongMove;
    switch (after) {
    case After::CellPicked:
        QTRY_COMPARE_WITH_TIMEOUT(form->gameState().previousCell, ClickedCell, WaitMs);
        QCOMPARE(game.board(), moved);
        break;
    case After::Hidden:
        QTRY_VERIFY_WITH_TIMEOUT(!form->gameState().windowShown && !form->isVisible(), WaitMs);
        QCOMPARE(game.board(), moved);
        QVERIFY(e2e::revealByTheEdge(*form, WaitMs));
        break;
    case After::NewGame:
        QTRY_COMPARE_WITH_TIMEOUT(game.score(), 0, WaitMs);
        QVERIFY(game.board() != moved);
        QCOMPARE(statusPanel(*form, 1)->text(), QStringLiteral("0"));
        break;
    case After::LargeCells:
        QTRY_COMPARE_WITH_TIMEOUT(form->gameState().cellSize, 40, WaitMs);
        QCOMPARE(game.board(), moved);
        // Every button has been laid out again at the new size.
        lastSwap.reset();
        break;
    }
    QVERIFY(watch.afterAnimation > 0);
    QVERIFY(game.inputEnabled());
    verifyBoardWhole(*form, lastSwap, after == After::NewGame ? Deal::Fresh : Deal::Played);
}

void InputDuringAnimationTest::inputDuringASlideIsHandledAfterIt_data()
{
    QTest::addColumn<QString>("input");
    // "click" would wait a tenth of a second between press and release.
    QTest::newRow("click on a cell") << QStringLiteral("mousedown 1 mouseup 1");
    QTest::newRow("Esc") << QStringLiteral("key Escape");
}

// The X server hands the program a press only while its window lies under
// the pointer, and a key only while the window is mapped and has the focus.
// While it slides, a picture stands in for the window and takes no input:
// what was sent then reaches the program after the slide or not at all.
// Once the window has slid off the screen no cell lies under the pointer,
// and a hidden window hides no further: neither input changes anything.
void InputDuringAnimationTest::inputDuringASlideIsHandledAfterIt()
{
    QFETCH(QString, input);
    const std::unique_ptr<TForm1> form = showSlowGame();
    QVERIFY(form);
    const board::Board board = form->game().board();
    // Dragged away to the left edge, the window slides across the whole
    // screen to hide at the right one.
    const platform::Rect docked = form->platformLayer().windowBounds();
    form->platformLayer().setWindowBounds({0, docked.top, docked.width, docked.height});
    QTRY_COMPARE_WITH_TIMEOUT(e2e::outerFrame(form->winId()).left(), 0, WaitMs);
    // The right-hand column stays under the pointer longest as the window
    // slides out to the right.
    const QPoint pointer = e2e::layoutOf(*form).cellCentre(ClickedCell.row, 7);
    QVERIFY(e2e::moveMouse(pointer + QPoint(2, 2)));
    QTest::qWait(100);
    const play::GameState before = form->gameState();

    InputWatch watch;
    const QueuedInput queued(pointer, input);
    QVERIFY(queued.started());
    watch.animating = true;
    form->Hide1Click();
    watch.animating = false;
    QCOMPARE(watch.duringAnimation, 0);
    QVERIFY(!form->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(queued.sent(), WaitMs);
    QTest::qWait(100);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->gameState().windowShown);
    QCOMPARE(form->gameState().previousCell, before.previousCell);
    QCOMPARE(form->gameState().currentCell, before.currentCell);
    QCOMPARE(form->game().board(), board);

    QVERIFY(e2e::revealByTheEdge(*form, WaitMs));
    verifyBoardWhole(*form, std::nullopt);
}

QTEST_MAIN(InputDuringAnimationTest)
#include "test_input_during_animation.moc"
