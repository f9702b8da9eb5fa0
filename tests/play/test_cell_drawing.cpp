// Tests of the cell buttons: creation, palette, redraw, layout, showing and descriptions.
#include "play_fixture.h"

#include "play/cell_geometry.h"
#include "tests/support/board_text.h"

#include <QtTest>

using namespace playtest;

namespace {

QString descriptionOf(PlayFixture &f, platform::ButtonId button)
{
    return QString::fromStdString(f.platform.cellDescription[button]);
}

} // namespace

// PlayFixture has its 64 buttons from the start but no game yet. The tests of creation, and of a
// layout before it, therefore put a game together from its parts.
class TestCellDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createsButtonsRowByRow_data();
    void createsButtonsRowByRow();
    void drawCellPaintsPaletteColour_data();
    void drawCellPaintsPaletteColour();
    void redrawBoardOnlyOnceStarted();
    void layOutCells_data();
    void layOutCells();
    void layOutFollowsCellHandles();
    void layOutBeforeTheButtonsExist();
    void formShowOnlyOnceStarted();
};

void TestCellDrawing::createsButtonsRowByRow_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("description");
    // Left and top are 6 + index * (size + 1), while descriptions count rows and columns from 1.
    // Button 20 is row 2, column 4, at 6 + 4 * 31 = 130 and 6 + 2 * 31 = 68; the last button at
    // size 40 is at 6 + 7 * 41 = 293.
    QTest::newRow("first") << 30 << 0 << "create 0 6,6 30x30" << "row 1, column 1";
    QTest::newRow("second in row 0") << 30 << 1 << "create 1 37,6 30x30" << "row 1, column 2";
    QTest::newRow("first in row 1") << 30 << 8 << "create 8 6,37 30x30" << "row 2, column 1";
    QTest::newRow("row 2, column 4") << 30 << 20 << "create 20 130,68 30x30" << "row 3, column 5";
    QTest::newRow("last") << 30 << 63 << "create 63 223,223 30x30" << "row 8, column 8";
    QTest::newRow("last at size 20") << 20 << 63 << "create 63 153,153 20x20" << "row 8, column 8";
    QTest::newRow("last at size 40") << 40 << 63 << "create 63 293,293 40x40" << "row 8, column 8";
}

void TestCellDrawing::createsButtonsRowByRow()
{
    QFETCH(int, cellSize);
    QFETCH(int, index);
    QFETCH(QString, created);
    QFETCH(QString, description);
    platform::RecordingPlatform platform;
    play::GameState state;
    state.cellSize = cellSize;
    testsupport::StubScores scores;
    board::RandomSource random;
    play::Game game(state, platform, scores, random);

    game.CreateCellButtons();

    // One call for each button and nothing else: creation doesn't paint.
    QCOMPARE(platform.calls.size(), std::size_t(64));
    QCOMPARE(QString::fromStdString(platform.calls[index]), created);
    // The handles count up from 0 in row order, which PlayFixture::createdFor relies on.
    QCOMPARE(game.cellHandles()[index / 8][index % 8], index);
    // Before the first game a button has no colour to tell.
    QCOMPARE(QString::fromStdString(platform.cellDescription[index]), description);
}

void TestCellDrawing::drawCellPaintsPaletteColour_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QString>("description");
    QTest::newRow("0") << 0 << "paint 20 #ffcbff" << "row 3, column 5, light pink";
    QTest::newRow("1") << 1 << "paint 20 #f4fb0a" << "row 3, column 5, yellow";
    QTest::newRow("2") << 2 << "paint 20 #cc331f" << "row 3, column 5, red";
    QTest::newRow("3") << 3 << "paint 20 #ffffff" << "row 3, column 5, white";
    QTest::newRow("4") << 4 << "paint 20 #009f3d" << "row 3, column 5, green";
    QTest::newRow("5") << 5 << "paint 20 #00ccee" << "row 3, column 5, light blue";
    QTest::newRow("6") << 6 << "paint 20 #0000df" << "row 3, column 5, blue";
    QTest::newRow("7") << 7 << "paint 20 #000000" << "row 3, column 5, black";
    QTest::newRow("8") << 8 << "paint 20 #aa01aa" << "row 3, column 5, purple";
}

void TestCellDrawing::drawCellPaintsPaletteColour()
{
    QFETCH(int, colour);
    QFETCH(QString, painted);
    QFETCH(QString, description);
    PlayFixture f;
    f.platform.clearCalls();

    // No game has started here, yet the cell is painted: DrawCell, unlike RedrawBoard, doesn't
    // wait for one. Row 2, column 4 is button 2 * 8 + 4 = 20.
    f.game.DrawCell(2, 4, colour);

    // The single paint is the whole log; the new description is kept by the platform without a
    // call of its own.
    QCOMPARE(lines(f.platform.calls), QStringList{painted});
    QCOMPARE(descriptionOf(f, 20), description);
}

void TestCellDrawing::redrawBoardOnlyOnceStarted()
{
    PlayFixture f;
    f.platform.clearCalls();
    f.game.RedrawBoard();
    QCOMPARE(lines(f.platform.calls), QStringList());

    const QStringList rows = testsupport::rowsOf(testsupport::stripes());
    f.start(rows);
    f.game.RedrawBoard();

    std::vector<std::string> expected;
    // Nothing has fallen since the start, so the button of each cell is still the one created for
    // it, and the digit in the row text is its colour number.
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            expected.push_back(paintCall(PlayFixture::createdFor(row, column), rows[row][column].digitValue()));
    QCOMPARE(lines(f.platform.calls), lines(expected));
}

void TestCellDrawing::layOutCells_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<bool>("started");
    QTest::newRow("size 20 before the first game") << 20 << false;
    QTest::newRow("size 20 in a game") << 20 << true;
    QTest::newRow("size 40 in a game") << 40 << true;
}

void TestCellDrawing::layOutCells()
{
    QFETCH(int, cellSize);
    QFETCH(bool, started);
    PlayFixture f;
    // The game has to start before the log is emptied and the size changed, so that the log holds
    // only the layout and the buttons really move from their earlier size.
    if (started)
        f.start(testsupport::rowsOf(testsupport::stripes()));
    f.platform.clearCalls();
    f.state.cellSize = cellSize;

    f.game.LayOutCells();

    // Each button is placed and updated in turn, row by row; then a started
    // game is painted.
    const QStringList calls = lines(f.platform.calls);
    // Two calls for each button make 128, and a started game adds 64 paints for 192. With this
    // total fixed, counting the paints after the first 128 calls leaves no room for another kind
    // of call.
    QCOMPARE(calls.size(), 2 * 64 + (started ? 64 : 0));
    for (int cell = 0; cell < 64; ++cell) {
        const platform::Rect rest = play::RestPosition(cell / 8, cell % 8, cellSize);
        QCOMPARE(calls[2 * cell], QString::fromStdString(placeCall(cell, rest)));
        QCOMPARE(calls[2 * cell + 1], QStringLiteral("update %1").arg(cell));
    }
    QCOMPARE(calls.mid(2 * 64).filter(QRegularExpression("^paint ")).size(), started ? 64 : 0);
}

void TestCellDrawing::layOutFollowsCellHandles()
{
    PlayFixture f;
    // A run in column 0 sends the buttons of that column down and the parked ones to the top.
    f.start({
        "01234567",
        "12345678",
        "23456780",
        "44567801",
        "45678012",
        "46780123",
        "67801234",
        "78012345",
    });
    QVERIFY(board::FindRuns(f.game.board(), f.game.marks()));
    f.game.ClearMarkedCells();
    f.game.CollapseAndRefill();
    // The run covers rows 3 to 5, and the button parked from the lowest gap, 5 * 8 = 40, is
    // refilled last and ends on top. Without this check the loop below could also pass for a
    // layout that goes by the order of creation.
    QCOMPARE(f.game.cellHandles()[0][0], PlayFixture::createdFor(5, 0));
    f.state.cellSize = 40;

    f.game.LayOutCells();

    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            QCOMPARE(f.platform.cellGeometry[f.game.cellHandles()[row][column]], play::RestPosition(row, column, 40));
}

void TestCellDrawing::layOutBeforeTheButtonsExist()
{
    platform::RecordingPlatform platform;
    play::GameState state;
    testsupport::StubScores scores;
    board::RandomSource random;
    play::Game game(state, platform, scores, random);
    state.cellSize = 20;

    // CreateCellButtons hasn't run, so there is no button to place and the change of size must
    // leave the log empty.
    game.LayOutCells();

    QCOMPARE(lines(platform.calls), QStringList());
}

void TestCellDrawing::formShowOnlyOnceStarted()
{
    PlayFixture f;
    f.platform.clearCalls();
    // The buttons exist but stay unshown until there is a game, so showing the form now records
    // nothing.
    f.game.FormShow();
    QCOMPARE(lines(f.platform.calls), QStringList());

    f.start(testsupport::rowsOf(testsupport::stripes()));
    f.game.FormShow();

    // In a game the buttons are shown in row order, and the exact list also rules out a repaint or
    // a new placement at this point.
    QStringList expected;
    for (int button = 0; button < 64; ++button)
        expected << QStringLiteral("show %1").arg(button);
    QCOMPARE(lines(f.platform.calls), expected);
}

QTEST_GUILESS_MAIN(TestCellDrawing)
#include "test_cell_drawing.moc"
