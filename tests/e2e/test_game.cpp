// A whole game in the real program, played as a person would: read the board
// off the screen, pick a move by the rules, click its two cells, check every
// board the program settles on, and end the game through its box or dialogs.
#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/screen_grab.h"
#include "tests/e2e/support/swap_leftovers.h"
#include "tests/support/board_text.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace e2e;

namespace {

constexpr int MovesToPlay = 20;
constexpr int WaitMs = 5000;
constexpr int SettleMs = 20000;
// Longer than the program's pause after each pass of a cascade (220 ms).
constexpr int RestMs = 300;
// Enough for a hover look that the idle program paints at once.
constexpr int HoverMs = 100;
const QString NameDialogTitle = QStringLiteral("Congratulations!!!");
const QString TableDialogTitle = QStringLiteral("Tamblor - Table of Scores");
const QString PlayerName = QStringLiteral("Whole Game");

QString cellName(board::CellPos cell)
{
    return QStringLiteral("(%1, %2)").arg(cell.row).arg(cell.column);
}

QString rowsText(const Screenshot &shot, const BoardLayout &layout)
{
    return boardRows(shot, layout).join(u' ');
}

// A click that the program has handled before the pointer moves on: the
// program reads the pointer when it handles the event, and the button shows
// its pressed look and then its released one only after that.
bool clickCell(const BoardLayout &layout, board::CellPos cell)
{
    const QRect button = layout.cellRect(cell.row, cell.column);
    if (!moveMouse(button.center()))
        return false;
    const Screenshot hovering = grabUntilStill(button, HoverMs, WaitMs);
    if (hovering.isNull() || !mouseDown())
        return false;
    const auto changedFrom = [](const Screenshot &before) {
        return [before](const Screenshot &shot) { return shot.image != before.image; };
    };
    const Screenshot pressed = grabUntil(button, changedFrom(hovering), WaitMs);
    if (pressed.isNull() || !mouseUp())
        return false;
    return !grabUntil(button, changedFrom(pressed), WaitMs).isNull();
}

// The box or dialog that ends the game, if one has come up: the game-over
// box bears the main window's title.
struct GameEnd {
    WindowId box = 0;
    WindowId nameDialog = 0;
    bool happened() const { return box || nameDialog; }
};

GameEnd gameEndWindows(const ProgramRun &run, WindowId mainWindow)
{
    GameEnd end;
    for (const WindowId window : findWindows(MainWindowTitle, run.pid())) {
        if (window != mainWindow)
            end.box = window;
    }
    const QList<WindowId> named = findWindows(NameDialogTitle, run.pid());
    end.nameDialog = named.value(0);
    return end;
}

QStringList scoreFileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aGameSettlesAfterEveryMoveUntilItEnds();

private:
    void endTheGame(ProgramRun &run, const GameEnd &end, const ProgramHome &home);
};

// Played on the score file as installed: a game that ends within the moves
// played here ends with the box or with the name, by its score.
void GameTest::aGameSettlesAfterEveryMoveUntilItEnds()
{
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    {
        // The fastest animations, stored as the program itself stores them.
        QSettings stored(home.settingsFilePath(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("Speed"), QStringLiteral("5"));
    }
    ProgramRun run(home);
    QVERIFY(run.start());
    const WindowId window = run.waitForMainWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), window, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).top(), DockedTop, WaitMs);
    const std::optional<QRect> client = clientRect(window);
    QVERIFY(client);
    const std::optional<BoardLayout> layout = boardLayoutOf(*client);
    QVERIFY(layout);
    QCOMPARE(layout->cellSize, 30);

    QVERIFY(pressKeys({QStringLiteral("F2")}));
    const Screenshot dealt
        = grabUntil(*client, [&](const Screenshot &s) { return bool(readBoard(s, *layout)); }, WaitMs);
    QVERIFY2(!dealt.isNull(), "no board after F2");
    board::Board onScreen = *readBoard(dealt, *layout);
    SwapLeftovers leftovers;

    for (int moves = 0; moves < MovesToPlay;) {
        const std::optional<Move> move = findMove(onScreen);
        QVERIFY2(move, qPrintable(QStringLiteral("move %1: no move on the board of a running game: ").arg(moves + 1)
                                  + testsupport::rowsOf(onScreen).join(u' ')));
        for (const board::CellPos cell : {move->first, move->second})
            QVERIFY2(clickCell(*layout, cell), qPrintable(QStringLiteral("click on ") + cellName(cell)));
        leftovers.record(*move);
        ++moves;

        // The cascade is over once the board is whole, holds no run and every
        // square stands in line: a pass that leaves a run shows it standing.
        const board::Board before = onScreen;
        board::RunMarks marks;
        const auto settled = [&](const Screenshot &s) {
            const std::optional<board::Board> read = readBoard(s, *layout);
            return read && *read != before && !board::FindRuns(*read, marks)
                && leftovers.squaresOffGrid(s, *layout).isEmpty();
        };
        const Screenshot shot = grabUntil(*client, settled, SettleMs);
        if (shot.isNull()) {
            const Screenshot last = grabScreen(*client);
            QFAIL(qPrintable(QStringLiteral("move %1, %2 to %3, never settled: %4; %5")
                                 .arg(moves)
                                 .arg(cellName(move->first), cellName(move->second), rowsText(last, *layout),
                                      leftovers.squaresOffGrid(last, *layout))));
        }
        onScreen = *readBoard(shot, *layout);

        // Past the pause that ends every cascade the program has decided
        // whether the game goes on.
        QVERIFY(!grabUntilStill(*client, RestMs, WaitMs).isNull());
        if (findMove(onScreen)) {
            QVERIFY2(!gameEndWindows(run, window).happened(),
                     qPrintable(QStringLiteral("the game ended with a move left: ") + rowsText(shot, *layout)));
            continue;
        }
        GameEnd end;
        QTRY_VERIFY_WITH_TIMEOUT((end = gameEndWindows(run, window)).happened(), WaitMs);
        endTheGame(run, end, home);
        return;
    }
}

// Closes the game-over box, or names the player and closes the table.
void GameTest::endTheGame(ProgramRun &run, const GameEnd &end, const ProgramHome &home)
{
    if (end.box) {
        QVERIFY(activateWindow(end.box));
        QVERIFY(pressKeys({QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(end.box), WaitMs);
        return;
    }
    QVERIFY(activateWindow(end.nameDialog));
    QVERIFY(typeText(PlayerName));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    const WindowId table = run.waitForWindow(TableDialogTitle);
    QVERIFY(table);
    QVERIFY(scoreFileLines(home.scoreFilePath()).contains(PlayerName));
    QVERIFY(activateWindow(table));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(table), WaitMs);
}

QTEST_GUILESS_MAIN(GameTest)
#include "test_game.moc"
