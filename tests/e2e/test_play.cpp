// Play end to end: a real move with real clicks, read back from the screen.
#include "tests/e2e/support/e2e.h"
#include "tests/support/board_text.h"

#include <QtTest>

using namespace e2e;

namespace {

constexpr int WaitMs = 5000;

// Shoots the area until the board on it can be read.
std::optional<board::Board> waitForBoard(const BoardLayout &layout, const QRect &area, Screenshot &shot)
{
    QElapsedTimer waited;
    waited.start();
    do {
        shot = captureScreen(area);
        if (const std::optional<board::Board> read = readBoard(shot, layout))
            return read;
    } while (waited.elapsed() < WaitMs);
    return std::nullopt;
}

QString cellName(board::CellPos cell)
{
    return QStringLiteral("(%1, %2)").arg(cell.row).arg(cell.column);
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aMoveSettlesIntoANewBoardWithoutRunsAndScores();
};

void PlayTest::aMoveSettlesIntoANewBoardWithoutRunsAndScores()
{
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    ProgramRun run(home);
    QVERIFY(run.start());
    const WindowId window = run.waitForMainWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), window, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).top(), DockedTop, WaitMs);
    const std::optional<QRect> client = clientRect(window);
    QVERIFY(client);
    const std::optional<BoardLayout> layout = boardLayoutOf(*client);
    QVERIFY2(layout, qPrintable(QStringLiteral("no cell size fits a client width of %1").arg(client->width())));

    // Before the first game the buttons are plain.
    const Screenshot plain = waitUntilStill(*client, 300);
    QVERIFY(!plain.isNull());
    QCOMPARE(boardRows(plain, *layout).join(u' '), QStringLiteral("........ ").repeated(8).trimmed());

    QVERIFY(pressKeys({QStringLiteral("F2")}));
    Screenshot dealt;
    const std::optional<board::Board> before = waitForBoard(*layout, *client, dealt);
    QVERIFY2(before, qPrintable(boardRows(dealt, *layout).join(u' ')));
    const QImage scoreBefore = dealt.crop(scorePanelRect(*client));
    QVERIFY2(inkPixels(scoreBefore) > 0, "the score panel shows no \"0\"");

    const std::optional<Move> move = findMove(*before);
    QVERIFY2(move, qPrintable(testsupport::rowsOf(*before).join(u' ')));
    for (const board::CellPos cell : {move->first, move->second}) {
        QVERIFY2(watchedClick(layout->cellCentre(cell.row, cell.column), layout->cellRect(cell.row, cell.column)),
                 qPrintable(QStringLiteral("click on cell ") + cellName(cell)));
    }

    const Screenshot settled = waitUntilStill(*client, 1000, 30000);
    QVERIFY2(!settled.isNull(), "the board never came to rest");
    const std::optional<board::Board> after = readBoard(settled, *layout);
    QVERIFY2(after, qPrintable(boardRows(settled, *layout).join(u' ')));
    board::RunMarks marks;
    QVERIFY2(!board::FindRuns(*after, marks), qPrintable(testsupport::rowsOf(*after).join(u' ')));
    QVERIFY2(*after != *before, qPrintable(testsupport::rowsOf(*after).join(u' ')));
    // A swapped button that no run took away keeps the size the swap left it.
    const QString offGrid = squaresOffGrid(settled, *layout, move);
    QVERIFY2(offGrid.isEmpty(), qPrintable(offGrid));
    // The panel showed "0"; any other picture there is a score above it.
    QVERIFY(settled.crop(scorePanelRect(*client)) != scoreBefore);
}

QTEST_GUILESS_MAIN(PlayTest)
#include "test_play.moc"
