// Tests of clearing and the cascade: shrink and fall frames, fall order, new colours, score, passes.
#include "play_fixture.h"

#include "play/cell_geometry.h"
#include "play/palette.h"
#include "tests/support/board_text.h"

#include <QtTest>

using namespace playtest;

namespace {

// The diagonal stripes with a vertical run of three 1s in column 2, rows 3 to 5:
// column 2 reads A B K X X X D E = 2 3 4 1 1 1 8 0.
const QStringList ColumnRun{
    "01234567",
    "12345678",
    "23456780",
    "34167801",
    "45178012",
    "56180123",
    "67801234",
    "78012345",
};

const QStringList Stripes = testsupport::rowsOf(testsupport::stripes());

// A button arriving at a rest position in a column, by the end of a fall or a
// refill, with the colour it shows there.
QString landing(platform::ButtonId button, int row, int colour)
{
    return QStringLiteral("button %1 at row %2 in colour %3").arg(button).arg(row).arg(colour);
}

// Inverts the palette lookup by comparing the recorded spelling of each colour. A colour outside
// the palette gives -1, which then shows up in the landing text rather than dropping the landing.
int paletteIndex(const std::string &hex)
{
    for (int colour = 0; colour < board::ColourCount; ++colour)
        if (platform::RecordingPlatform::describe(play::Palette[colour].colour) == hex)
            return colour;
    return -1;
}

// Full-size placements at a rest position of the column that no sleep follows;
// every frame of a fall sleeps.
QStringList landingsIn(const std::vector<std::string> &calls, int column)
{
    QStringList landings;
    // A landing is a placement directly followed by the paint of the same button, so the calls are
    // read in overlapping pairs and the last call can't start one.
    for (std::size_t k = 0; k + 1 < calls.size(); ++k) {
        int button = 0, left = 0, top = 0, width = 0, height = 0, painted = 0;
        char hex[8] = {};
        // The field counts tell the calls apart: "place 26 68,99 30x30" fills all five numbers.
        // The shrink frames of a clear are placements too, but an "update" follows them, so the
        // second scan drops them. The width of 7 keeps "#rrggbb" and its terminator within the 8
        // bytes of hex.
        if (std::sscanf(calls[k].c_str(), "place %d %d,%d %dx%d", &button, &left, &top, &width, &height) != 5
            || std::sscanf(calls[k + 1].c_str(), "paint %d %7s", &painted, hex) != 2)
            continue;
        // Position alone isn't enough, because the first frame of a fall still stands at the rest
        // position of the row it leaves. "place 2 68,6 30x30" with a sleep after its paint is such
        // a frame; "place 2 68,37 30x30" without one is the landing.
        const bool sleeps = k + 2 < calls.size() && calls[k + 2].rfind("sleep ", 0) == 0;
        // The division rounds down, so a top between two rows still gives a row; the comparison
        // with RestPosition then rejects it. At size 30 the pitch is 31: top 37 gives (37 - 6) /
        // 31 = 1, a true rest, while top 24 gives row 0, whose rest is at 6. The same comparison
        // rejects other columns.
        const int row = (top - play::BoardMargin) / play::CellPitch(width);
        if (!sleeps && painted == button && play::RestPosition(row, column, width) == platform::Rect{left, top, width, height})
            landings << landing(button, row, paletteIndex(hex));
    }
    return landings;
}

} // namespace

// The tests follow the order of a move: marks are set by hand or by FindRuns, ClearMarkedCells
// parks and scores the marked buttons, and CollapseAndRefill closes the gaps from those same
// marks. Tests that look only at the fall empty the log between the last two steps.
class TestCascade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vanishFrames();
    void oneRowFallFrames();
    void pace_data();
    void pace();
    void workedExampleClear();
    void workedExampleCascade();
    void crossScoresEachCellOnce();
    void secondPassFromFall();
    void markInTopRowRefillsAtOnce();
};

void TestCascade::vanishFrames()
{
    PlayFixture f;
    // Row 3, column 2 is button 3 * 8 + 2 = 26, resting at left 6 + 2 * 31 = 68 and top 6 + 3 * 31
    // = 99. Each smaller frame moves the corner by half of the lost size, rounded down: size 25
    // moves it by 2 to 70,101 and size 15 by 7 to 75,106.
    f.start(Stripes);
    f.game.marks() = testsupport::marksFromRows(
        {"........", "........", "........", "..x.....", "........", "........", "........", "........"});

    f.game.ClearMarkedCells();

    // Size 30, speed 3: sizes 30, 25, 20, 15, 10, 5 around the centre, 6 ms each.
    const std::vector<std::string> expected{
        "place 26 68,99 30x30",   "update 26", "sleep 6", "place 26 70,101 25x25", "update 26", "sleep 6",
        "place 26 73,104 20x20",  "update 26", "sleep 6", "place 26 75,106 15x15", "update 26", "sleep 6",
        "place 26 78,109 10x10",  "update 26", "sleep 6", "place 26 80,111 5x5",   "update 26", "sleep 6",
        "place 26 -1,-1 0x0",     "update 26", "status 1 10", "repaint-window",
    };
    QCOMPARE(lines(f.platform.calls), lines(expected));
    QCOMPARE(f.game.score(), 10);
    // Clearing moves buttons and adds to the score but leaves the colours of the board alone; they
    // change only in CollapseAndRefill.
    QCOMPARE(testsupport::rowsOf(f.game.board()), Stripes);
}

void TestCascade::oneRowFallFrames()
{
    PlayFixture f;
    f.start(Stripes);
    f.game.marks() = testsupport::marksFromRows(
        {"........", "..x.....", "........", "........", "........", "........", "........", "........"});
    f.game.ClearMarkedCells();
    f.platform.clearCalls();

    f.game.CollapseAndRefill();

    // Button 2 falls from row 0 to row 1 at size 30, speed 3: offsets 0, 6, ..., 30
    // with 4 ms each, then its rest position one pitch lower.
    const std::string two = paintCall(2, 2);
    const std::vector<std::string> fall{
        "place 2 68,6 30x30",  two, "sleep 4", "place 2 68,12 30x30", two, "sleep 4",
        "place 2 68,18 30x30", two, "sleep 4", "place 2 68,24 30x30", two, "sleep 4",
        "place 2 68,30 30x30", two, "sleep 4", "place 2 68,36 30x30", two, "sleep 4",
        "place 2 68,37 30x30", two,
    };
    // Only the first 20 calls are compared: six frames of three calls, then the two of the
    // landing, which has no sleep. The refill of the top cell, the redraw and the closing pause
    // come after them.
    const std::vector<std::string> head(f.platform.calls.begin(), f.platform.calls.begin() + fall.size());
    QCOMPARE(lines(head), lines(fall));
}

// In these rows the pause of a fall is 7 - speed, whatever the size: speed 1 gives 6 ms and speed
// 5 gives 2. The number of frames depends on size and speed together, so each row states its own.
void TestCascade::pace_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("vanishFrames");
    QTest::addColumn<int>("fallFrames");
    QTest::addColumn<int>("fallPause");
    QTest::newRow("size 30 speed 1") << 30 << 1 << 10 << 8 << 6;
    QTest::newRow("size 30 speed 5") << 30 << 5 << 5 << 4 << 2;
    QTest::newRow("size 20 speed 3") << 20 << 3 << 5 << 5 << 4;
    QTest::newRow("size 40 speed 1") << 40 << 1 << 10 << 9 << 6;
}

void TestCascade::pace()
{
    QFETCH(int, cellSize);
    QFETCH(int, speed);
    QFETCH(int, vanishFrames);
    QFETCH(int, fallFrames);
    QFETCH(int, fallPause);
    PlayFixture f;
    // Size and speed change after the fixture has created its buttons and without a new layout, so
    // the frames have to follow the values the state holds when the game clears and collapses.
    f.state.cellSize = cellSize;
    f.state.speed = speed;
    f.start(Stripes);
    // A mark in row 1 leaves a single button above the gap, so the later sleeps are those of one
    // fall by one row and the pause that ends the pass.
    f.game.marks() = testsupport::marksFromRows(
        {"........", ".....x..", "........", "........", "........", "........", "........", "........"});

    f.game.ClearMarkedCells();
    QCOMPARE(f.platform.callsStartingWith("sleep").size(), std::size_t(vanishFrames));
    // The count above takes every sleep, this one only those whose length begins with 6; equal
    // counts mean that the clear used no other pause.
    QCOMPARE(f.platform.callsStartingWith("sleep 6").size(), std::size_t(vanishFrames));
    f.platform.clearCalls();

    f.game.CollapseAndRefill();
    const std::vector<std::string> expectedSleeps(fallFrames, "sleep " + std::to_string(fallPause));
    std::vector<std::string> sleeps = f.platform.callsStartingWith("sleep");
    // The pause at the end of the pass is checked and taken off first, so that what remains is the
    // frames of the fall alone. A second pass would leave extra sleeps here and fail the
    // comparison.
    QCOMPARE(sleeps.back(), std::string("sleep 220"));
    sleeps.pop_back();
    QCOMPARE(lines(sleeps), lines(expectedSleeps));
}

void TestCascade::workedExampleClear()
{
    PlayFixture f;
    f.start(ColumnRun);
    // FindRuns both reports that there is a run and writes the marks that ClearMarkedCells works
    // from, here rows 3 to 5 of column 2, which are buttons 26, 34 and 42.
    QVERIFY(board::FindRuns(f.game.board(), f.game.marks()));

    f.game.ClearMarkedCells();

    std::vector<std::string> parkedAndScored;
    for (const std::string &call : f.platform.calls) {
        if (call.find("-1,-1") != std::string::npos || call.rfind("status", 0) == 0)
            parkedAndScored.push_back(call);
    }
    // Each button is parked before its 10 points are shown, and the cells go from the top row
    // down, so the score climbs in step with the parking.
    const std::vector<std::string> expected{"place 26 -1,-1 0x0", "status 1 10", "place 34 -1,-1 0x0",
                                            "status 1 20", "place 42 -1,-1 0x0", "status 1 30"};
    QCOMPARE(lines(parkedAndScored), lines(expected));
    QCOMPARE(f.game.score(), 30);
}

void TestCascade::workedExampleCascade()
{
    PlayFixture f;
    f.start(ColumnRun);
    QVERIFY(board::FindRuns(f.game.board(), f.game.marks()));
    f.game.ClearMarkedCells();
    f.platform.clearCalls();

    f.game.CollapseAndRefill();

    // Buttons b0..b7 of column 2 and its colours A, B, K, then R1, R2, R3 as drawn.
    const auto b = [](int row) { return PlayFixture::createdFor(row, 2); };
    const int A = 2, B = 3, K = 4;
    // Each refill takes one colour, and the pass seeds from the fixed second before it draws, so
    // three draws from a source seeded alike give the refills in the order they happen.
    const std::vector<int> drawn = seededColours(3);
    const int R1 = drawn[0], R2 = drawn[1], R3 = drawn[2];
    // The gaps are closed from the top one down. For row 3 the buttons above fall one row each,
    // the lowest first so that its target is free, and the parked button b3 comes back in row 0
    // with R1. Row 4 then has four buttons above it and row 5 has five: 3 + 4 + 5 = 12 falls.
    const QStringList expected{
        landing(b(2), 3, K), landing(b(1), 2, B), landing(b(0), 1, A), landing(b(3), 0, R1),
        landing(b(2), 4, K), landing(b(1), 3, B), landing(b(0), 2, A), landing(b(3), 1, R1), landing(b(4), 0, R2),
        landing(b(2), 5, K), landing(b(1), 4, B), landing(b(0), 3, A), landing(b(3), 2, R1), landing(b(4), 1, R2),
        landing(b(5), 0, R3),
    };
    // The pass ends with the redraw of all 64 cells and the pause; before it,
    // 12 falls and 3 refills in column 2 and nothing anywhere else.
    const std::vector<std::string> pass(f.platform.calls.begin(), f.platform.calls.end() - 65);
    QCOMPARE(landingsIn(pass, 2), expected);
    for (int column : {0, 1, 3, 4, 5, 6, 7})
        QCOMPARE(landingsIn(pass, column), QStringList());
    std::vector<std::string> redraw;
    // Painting goes by the cell handles, not by the order of creation, because the buttons of
    // column 2 have changed rows by now.
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            redraw.push_back(paintCall(f.game.cellHandles()[row][column], f.game.board().at(row, column)));
    redraw.push_back("sleep 220");
    QCOMPARE(lines({f.platform.calls.end() - 65, f.platform.calls.end()}), lines(redraw));

    // The button parked from the lowest gap is refilled last and so ends on top: b5, b4, b3, then
    // the three that fell. b6 and b7 lay below the run and never moved.
    const std::array<platform::ButtonId, 8> columnButtons{b(5), b(4), b(3), b(0), b(1), b(2), b(6), b(7)};
    for (int row = 0; row < board::BoardSize; ++row)
        QCOMPARE(f.game.cellHandles()[row][2], columnButtons[row]);
    QStringList expectedBoard = ColumnRun;
    const int columnColours[8] = {R3, R2, R1, A, B, K, 8, 0};
    for (int row = 0; row < board::BoardSize; ++row)
        expectedBoard[row][2] = QChar(u'0' + columnColours[row]);
    QCOMPARE(testsupport::rowsOf(f.game.board()), expectedBoard);

    // One pass and no run left.
    QCOMPARE(f.platform.callsStartingWith("sleep 220").size(), std::size_t(1));
    QCOMPARE(f.game.score(), 30);
    QCOMPARE(testsupport::rowsOf(f.game.marks()), testsupport::rowsOf(board::RunMarks{}));
    // Every button says which cell it shows now, and in which colour.
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const std::string said = "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ", "
                + play::Palette[f.game.board().at(row, column)].name;
            QCOMPARE(QString::fromStdString(f.platform.cellDescription[f.game.cellHandles()[row][column]]),
                     QString::fromStdString(said));
        }
    }
}

// The vertical run in column 2, rows 2 to 4, and the horizontal one in row 3, columns 1 to 3,
// share cell (3, 2). That makes 3 + 3 - 1 = 5 marked cells and 50 points, not 60.
void TestCascade::crossScoresEachCellOnce()
{
    PlayFixture f;
    f.start({
        "01234567",
        "12345678",
        "23156780",
        "31116801",
        "45178012",
        "56780123",
        "67801234",
        "78012345",
    });
    QVERIFY(board::FindRuns(f.game.board(), f.game.marks()));

    f.game.ClearMarkedCells();

    const std::vector<std::string> parked{"place 18 -1,-1 0x0", "place 25 -1,-1 0x0", "place 26 -1,-1 0x0",
                                          "place 27 -1,-1 0x0", "place 34 -1,-1 0x0"};
    // Each of the five buttons is placed in six shrinking frames and once more to park it, 35
    // placements in all.
    QCOMPARE(f.platform.callsStartingWith("place").size(), std::size_t(5 * 6 + 5));
    std::vector<std::string> parks;
    for (const std::string &call : f.platform.callsStartingWith("place"))
        if (call.find("-1,-1") != std::string::npos)
            parks.push_back(call);
    QCOMPARE(lines(parks), lines(parked));
    const std::vector<std::string> scores{"status 1 10", "status 1 20", "status 1 30", "status 1 40", "status 1 50"};
    QCOMPARE(lines(f.platform.callsStartingWith("status")), lines(scores));
    QCOMPARE(f.game.score(), 50);
}

void TestCascade::secondPassFromFall()
{
    PlayFixture f;
    // Clearing row 5 drops the 2 of row 4 onto the two 2s below it in column 0.
    f.start({
        "01234567",
        "12345678",
        "23456780",
        "34567801",
        "25678012",
        "11180123",
        "27801234",
        "28012345",
    });
    QVERIFY(board::FindRuns(f.game.board(), f.game.marks()));
    f.game.ClearMarkedCells();

    // After the first pass column 0 reads a 0 1 2 3 2 2 2, and the new run in rows 5 to 7 is
    // cleared within this same call. Three more refills push the rest down to c b a a 0 1 2 3,
    // where the lower a is from the first pass. Columns 1 and 2 keep the b and c that the first
    // pass gave them.
    f.game.CollapseAndRefill();

    // Both passes seed from the same second, so the second pass draws a, b, c again.
    const QStringList expected = withColours(
        {
            "cbc34567",
            "b1245678",
            "a2356780",
            "a3467801",
            "04578012",
            "15680123",
            "27801234",
            "38012345",
        },
        seededColours(3));
    QCOMPARE(testsupport::rowsOf(f.game.board()), expected);
    QCOMPARE(f.platform.callsStartingWith("sleep 220").size(), std::size_t(2));
    // The log wasn't emptied after the clear, so it holds three scores from the explicit call and
    // three from the clear inside the cascade.
    const std::vector<std::string> scores{"status 1 10", "status 1 20", "status 1 30",
                                          "status 1 40", "status 1 50", "status 1 60"};
    QCOMPARE(lines(f.platform.callsStartingWith("status")), lines(scores));
    QCOMPARE(f.game.score(), 60);
    QCOMPARE(testsupport::rowsOf(f.game.marks()), testsupport::rowsOf(board::RunMarks{}));
    // Every button is back at full size at the rest position of its cell.
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            QCOMPARE(f.platform.cellGeometry[f.game.cellHandles()[row][column]], play::RestPosition(row, column, 30));
}

void TestCascade::markInTopRowRefillsAtOnce()
{
    PlayFixture f;
    f.start({
        "01232227",
        "12345678",
        "23456780",
        "34567801",
        "45678012",
        "56780123",
        "67801234",
        "78012345",
    });
    QVERIFY(board::FindRuns(f.game.board(), f.game.marks()));
    f.game.ClearMarkedCells();
    f.platform.clearCalls();

    f.game.CollapseAndRefill();

    // Nothing falls: each parked button returns at once with its new colour.
    const std::vector<int> drawn = seededColours(3);
    // Button 4 rests at left 6 + 4 * 31 = 130. The marked cells are refilled from left to right,
    // so columns 4, 5 and 6 take the first, second and third colour drawn.
    std::vector<std::string> expected{
        "place 4 130,6 30x30", paintCall(4, drawn[0]), "place 5 161,6 30x30", paintCall(5, drawn[1]),
        "place 6 192,6 30x30", paintCall(6, drawn[2]),
    };
    // With no button above the gaps, none changes its cell, so the number given at creation still
    // names the button of each cell.
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            expected.push_back(paintCall(PlayFixture::createdFor(row, column), f.game.board().at(row, column)));
    expected.push_back("sleep 220");
    QCOMPARE(lines(f.platform.calls), lines(expected));
}

// An application without a GUI is enough because the game's calls go to a recorder. The moc file
// is included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCascade)
#include "test_cascade.moc"
