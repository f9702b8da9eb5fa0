// Tests of picking cells with the mouse: the hit regions and the press and release rules.
#include "play_fixture.h"

#include "tests/support/board_text.h"

#include <QtTest>

using namespace playtest;
using board::CellPos;

namespace {

// The unequal x and y make a hit test that mixes up the axes, or forgets to subtract the origin,
// land on a different cell.
constexpr platform::Point Origin{100, 200};

// Cursor positions by name, over the board at Origin with cell size 30.
std::optional<platform::Point> spot(const QString &name)
{
    // At cell size 30, column c starts at 6 + 31c and row r at 6 + 31r: a margin of 6 pixels, then
    // 30 pixels of cell and one free pixel for each step. Cell (2, 3) therefore starts at x = 99,
    // y = 68, and the extra 10 moves the cursor inside it.
    if (name == "A") // cell (2, 3)
        return platform::Point{Origin.x + 99 + 10, Origin.y + 68 + 10};
    if (name == "B") // cell (5, 5), no neighbour of A
        return platform::Point{Origin.x + 161 + 10, Origin.y + 161 + 10};
    return platform::Point{Origin.x + 2, Origin.y + 2}; // the margin, outside every cell
}

} // namespace

class TestPointer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellAtCursor_data();
    void cellAtCursor();
    void pressAndRelease_data();
    void pressAndRelease();
    void pressRedrawsReleaseDoesNot();
    void nothingBeforeTheFirstGame();
};

void TestPointer::cellAtCursor_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<CellPos>("cell");
    // A default CellPos means "no cell", the answer expected in the margin and beyond the board.
    const CellPos none;
    // Cell (0, 0) rests at 106..135 on both axes; its region takes in 136, the free pixel.
    QTest::newRow("top left corner of (0,0)") << 30 << 106 << 206 << CellPos{0, 0};
    QTest::newRow("free pixel right of (0,0)") << 30 << 136 << 206 << CellPos{0, 0};
    QTest::newRow("free pixel below and right of (0,0)") << 30 << 136 << 236 << CellPos{0, 0};
    QTest::newRow("first pixel of (0,1)") << 30 << 137 << 206 << CellPos{0, 1};
    QTest::newRow("first pixel of (1,0)") << 30 << 106 << 237 << CellPos{1, 0};
    // CellPos holds the row first, the cursor x first. Here x gives column (276 - 100 - 6) / 31 =
    // 5 and y gives row (314 - 200 - 6) / 31 = 3.
    QTest::newRow("inside (3,5)") << 30 << 276 << 314 << CellPos{3, 5};
    // Column 7 covers x = 323..352 and owns the free pixel 353, so 354 is the first x to the right
    // of the board.
    QTest::newRow("far corner of (7,7)") << 30 << 353 << 453 << CellPos{7, 7};
    QTest::newRow("left margin") << 30 << 105 << 206 << none;
    QTest::newRow("top margin") << 30 << 106 << 205 << none;
    QTest::newRow("right of the board") << 30 << 354 << 300 << none;
    QTest::newRow("below the board") << 30 << 200 << 454 << none;
    QTest::newRow("size 20, free pixel right of (0,0)") << 20 << 126 << 206 << CellPos{0, 0};
    QTest::newRow("size 20, first pixel of (0,1)") << 20 << 127 << 206 << CellPos{0, 1};
    QTest::newRow("size 40, far corner of (7,7)") << 40 << 433 << 533 << CellPos{7, 7};
}

void TestPointer::cellAtCursor()
{
    QFETCH(int, cellSize);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(CellPos, cell);
    // No game is started: the hit test has to work from the cell size, origin and cursor alone.
    PlayFixture f;
    f.state.cellSize = cellSize;
    f.platform.origin = Origin;
    f.platform.cursor = platform::Point{x, y};

    QCOMPARE(f.game.CellAtCursor(), cell);
}

void TestPointer::pressAndRelease_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<CellPos>("clicked");
    QTest::addColumn<CellPos>("current");
    const CellPos none;
    const CellPos a{2, 3};
    QTest::newRow("press and release on A") << QStringList{"down A", "up A"} << a << a;
    QTest::newRow("press on A, release on B") << QStringList{"down A", "up B"} << none << a;
    QTest::newRow("press outside") << QStringList{"down outside"} << none << none;
    QTest::newRow("press on A, release outside") << QStringList{"down A", "up outside"} << none << a;
    // The press outside leaves A current, so the last release completes a click even though the
    // latest press was elsewhere.
    QTest::newRow("A stays current through a press outside")
        << QStringList{"down A", "up outside", "down outside", "up A"} << a << a;
    QTest::newRow("release on A without a press") << QStringList{"up A"} << none << none;
    QTest::newRow("pointer unreadable") << QStringList{"down A", "up unreadable"} << none << a;
}

void TestPointer::pressAndRelease()
{
    QFETCH(QStringList, steps);
    QFETCH(CellPos, clicked);
    QFETCH(CellPos, current);
    PlayFixture f;
    f.platform.origin = Origin;
    f.start(testsupport::rowsOf(testsupport::stripes()));

    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        // An empty cursor plays the part of a position that can't be read. The word has to be
        // caught here, because spot() turns unknown names into a point in the margin.
        f.platform.cursor = words[1] == "unreadable" ? std::nullopt : spot(words[1]);
        if (words[0] == "down")
            f.game.OnCellMouseDown();
        else
            f.game.OnCellMouseUp();
    }

    // Only a completed click reaches the move handler, which anchors the cell.
    QCOMPARE(f.state.previousCell, clicked);
    QCOMPARE(f.state.currentCell, current);
}

void TestPointer::pressRedrawsReleaseDoesNot()
{
    PlayFixture f;
    f.platform.origin = Origin;
    f.start(testsupport::rowsOf(testsupport::stripes()));

    f.platform.cursor = spot("outside");
    f.game.OnCellMouseDown();
    QCOMPARE(f.platform.callsStartingWith("paint").size(), std::size_t(64));
    // Equal counts mean the press did nothing but paint, once for each of the 8 x 8 cells. The log
    // isn't cleared after start, so calls left over from there would show up here too.
    QCOMPARE(f.platform.calls.size(), std::size_t(64));

    f.platform.clearCalls();
    f.platform.cursor = spot("A");
    f.game.OnCellMouseDown();
    // Drops the calls of the press on A, leaving only those of the release to be compared with an
    // empty list.
    f.platform.clearCalls();
    f.platform.cursor = spot("B");
    f.game.OnCellMouseUp();
    QCOMPARE(lines(f.platform.calls), QStringList());
}

void TestPointer::nothingBeforeTheFirstGame()
{
    PlayFixture f;
    f.platform.origin = Origin;
    // With A already current, the release below would count as a click and set previousCell if a
    // game were running.
    f.platform.clearCalls();
    // Even a release over the current cell is ignored.
    f.state.currentCell = {2, 3};
    f.platform.cursor = spot("A");
    f.game.OnCellMouseUp();
    f.platform.cursor = spot("B");
    f.game.OnCellMouseDown();

    QCOMPARE(lines(f.platform.calls), QStringList());
    QCOMPARE(f.state.currentCell, (CellPos{2, 3}));
    QCOMPARE(f.state.previousCell, CellPos{});
}

QTEST_GUILESS_MAIN(TestPointer)
#include "test_pointer.moc"
