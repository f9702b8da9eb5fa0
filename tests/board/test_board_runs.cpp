// Tests of the neighbour relation, run finding and the tentative exchange.
#include "board/board.h"
#include "tests/support/board_text.h"

#include <QtTest>

using board::Board;
using board::CellPos;
using board::RunMarks;
using testsupport::boardFromRows;
using testsupport::marksFromRows;
using testsupport::rowsOf;

// Lets CellPos be stored in the test data columns; Qt requires this outside any namespace.
Q_DECLARE_METATYPE(CellPos)

namespace {

// Fixture lines read "board marks", e.g. "11121113 xxx.xxx.", so that each
// expected mark sits beside its cell.
Board boardPart(const QStringList &lines)
{
    QStringList rows;
    for (const QString &line : lines)
        rows << line.section(u' ', 0, 0);
    return boardFromRows(rows);
}

// Takes the second field of each line: "11121113 xxx.xxx." yields "xxx.xxx.".
RunMarks marksPart(const QStringList &lines)
{
    QStringList rows;
    for (const QString &line : lines)
        rows << line.section(u' ', 1, 1);
    return marksFromRows(rows);
}

// Marks as a stale FindRuns would leave them, so that every test also sees
// the unmarked cells being cleared.
RunMarks staleMarks()
{
    RunMarks marks;
    marks.cells.fill(RunMarks::Marked);
    return marks;
}

} // namespace

// Every case is a small board written as text. The run tests compare complete mark patterns, not
// just the returned flag, and begin with all cells marked so that leftovers show up. The exchange
// tests also demand that the board comes back unchanged.
class TestBoardRuns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void neighbours_data();
    void neighbours();
    void findRuns_data();
    void findRuns();
    void trySwap_data();
    void trySwap();
};

void TestBoardRuns::neighbours_data()
{
    QTest::addColumn<CellPos>("a");
    QTest::addColumn<CellPos>("b");
    QTest::addColumn<bool>("expected");

    QTest::newRow("same row, next column") << CellPos{3, 3} << CellPos{3, 4} << true;
    QTest::newRow("same column, row above") << CellPos{3, 3} << CellPos{2, 3} << true;
    QTest::newRow("corner of the board") << CellPos{7, 7} << CellPos{6, 7} << true;
    QTest::newRow("diagonal") << CellPos{3, 3} << CellPos{4, 4} << false;
    QTest::newRow("itself") << CellPos{3, 3} << CellPos{3, 3} << false;
    QTest::newRow("two columns apart") << CellPos{0, 0} << CellPos{0, 2} << false;
    // CellPos::none() stands for no cell. It must not count as a neighbour of the corner, nor of
    // another none.
    QTest::newRow("no cell") << CellPos{0, 0} << CellPos::none() << false;
    QTest::newRow("no cell beside no cell") << CellPos::none() << CellPos::none() << false;
}

void TestBoardRuns::neighbours()
{
    QFETCH(CellPos, a);
    QFETCH(CellPos, b);
    QFETCH(bool, expected);

    // The relation is checked both ways round, so each data row needs to list a pair once.
    QCOMPARE(board::AreNeighbours(a, b), expected);
    QCOMPARE(board::AreNeighbours(b, a), expected);
}

void TestBoardRuns::findRuns_data()
{
    QTest::addColumn<QStringList>("lines");

    // Each cell holds (row + column) modulo 9, so adjacent cells always differ. The other fixtures
    // change a few cells of this pattern, which keeps unintended runs out.
    QTest::newRow("no run") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
    QTest::newRow("row of eight") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "66666666 xxxxxxxx",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
    // Two runs share a row with a single other cell between them; that cell and the last one stay
    // unmarked.
    QTest::newRow("AAABAAAD") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "11121113 xxx.xxx.",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
    // The second run ends at the edge, where no differing cell follows to close it.
    QTest::newRow("DAAABAAA, second run reaches column 7") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "45678012 ........",
        "30003000 .xxx.xxx",
        "67801234 ........",
        "78012345 ........",
    };
    // The 4s in columns 0 to 3 end exactly where the 7s in columns 4 to 6 begin, so one cell both
    // closes a run and opens the next.
    QTest::newRow("AAAABBBD, two colours meet") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "44447778 xxxxxxx.",
        "34567801 ........",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
    QTest::newRow("AABBAABB, pairs only") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "45678012 ........",
        "56780123 ........",
        "22552255 ........",
        "78012345 ........",
    };
    QTest::newRow("three at columns 5..7 of row 7") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012888 .....xxx",
    };
    // The pattern also has a 1 at row 7, column 3. Beside the run it makes only a pair, so it
    // stays unmarked.
    QTest::newRow("three at rows 5..7") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "45678012 ........",
        "56180123 ..x.....",
        "67101234 ..x.....",
        "78112345 ..x.....",
    };
    QTest::newRow("column of eight") << QStringList{
        "01234560 .......x",
        "12345670 .......x",
        "23456780 .......x",
        "34567800 .......x",
        "45678010 .......x",
        "56780120 .......x",
        "67801230 .......x",
        "78012340 .......x",
    };
    // The corner at row 2, column 0 belongs to both the row run and the column run.
    QTest::newRow("L shape") << QStringList{
        "41234567 x.......",
        "42345678 x.......",
        "44456780 xxx.....",
        "34567801 ........",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
    QTest::newRow("T shape") << QStringList{
        "01234567 ........",
        "12888678 ..xxx...",
        "23486780 ...x....",
        "34587801 ...x....",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
    // The 0s at row 4, column 5 and row 6, column 3 touch the cross but form only pairs, so having
    // the same colour as an adjacent run is not enough for a mark.
    QTest::newRow("cross") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "23456780 ........",
        "34567801 ........",
        "45670012 ....x...",
        "56700023 ...xxx..",
        "67800234 ....x...",
        "78012345 ........",
    };
    // The 7 at row 3, column 1 lies under the run but makes a column of just two, and must not be
    // marked.
    QTest::newRow("pair below a run") << QStringList{
        "01234567 ........",
        "12345678 ........",
        "77756780 xxx.....",
        "37567801 ........",
        "45678012 ........",
        "56780123 ........",
        "67801234 ........",
        "78012345 ........",
    };
}

void TestBoardRuns::findRuns()
{
    QFETCH(QStringList, lines);
    const Board board = boardPart(lines);
    const RunMarks expected = marksPart(lines);
    RunMarks marks = staleMarks();

    const bool found = board::FindRuns(board, marks);

    QCOMPARE(rowsOf(marks), rowsOf(expected));
    // The expected flag comes from the fixture itself: true as soon as one x appears in the marks.
    QCOMPARE(found, expected != RunMarks{});
}

void TestBoardRuns::trySwap_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<CellPos>("first");
    QTest::addColumn<CellPos>("second");
    QTest::addColumn<bool>("expected");

    const QStringList stripes = rowsOf(testsupport::stripes());
    const QStringList oneMove{
        "01234567",
        "10045678",
        "23456780",
        "34567801",
        "45678012",
        "56780123",
        "67801234",
        "78012345",
    };
    const QStringList runInRow7{
        "01234567",
        "12345678",
        "23456780",
        "34567801",
        "45678012",
        "56780123",
        "67801234",
        "78012888",
    };

    QTest::newRow("no run either way") << stripes << CellPos{3, 3} << CellPos{3, 4} << false;
    QTest::newRow("exchange forms a run") << oneMove << CellPos{0, 0} << CellPos{1, 0} << true;
    // Both cells hold 0, so the exchange changes nothing, and no run was there before.
    QTest::newRow("same colour, no run") << oneMove << CellPos{1, 1} << CellPos{1, 2} << false;
    // Exchanging two 8s also changes nothing, yet the answer is true: the result tells whether a
    // run stands after the exchange, not whether the exchange made it.
    QTest::newRow("same colour beside a run") << runInRow7 << CellPos{7, 5} << CellPos{7, 6} << true;
    QTest::newRow("cell with itself beside a run") << runInRow7 << CellPos{2, 2} << CellPos{2, 2} << true;
    QTest::newRow("run elsewhere stays") << runInRow7 << CellPos{0, 0} << CellPos{0, 1} << true;
    // Row 7 becomes "78012838" and row 6 becomes "67801284", so neither keeps a run and the 8 that
    // moved up forms no new one.
    QTest::newRow("exchange breaks the only run") << runInRow7 << CellPos{7, 6} << CellPos{6, 6} << false;
    // The 0 from row 4, column 5 lands in row 1 and makes "00045678". The function does not
    // require neighbours; a caller that does must check with AreNeighbours itself.
    QTest::newRow("far apart cells are exchanged too") << oneMove << CellPos{1, 0} << CellPos{4, 5} << true;
}

void TestBoardRuns::trySwap()
{
    QFETCH(QStringList, rows);
    QFETCH(CellPos, first);
    QFETCH(CellPos, second);
    QFETCH(bool, expected);
    Board board = boardFromRows(rows);
    RunMarks marks = staleMarks();

    const bool found = board::TrySwapFindsRun(board, marks, first.row, first.column, second.row, second.column);

    QCOMPARE(found, expected);
    // The board must be restored whether or not a run was found.
    QCOMPARE(rowsOf(board), rows);
    // The marks describe the exchanged board, not the restored one.
    Board exchanged = boardFromRows(rows);
    std::swap(exchanged.at(first.row, first.column), exchanged.at(second.row, second.column));
    RunMarks exchangedMarks;
    board::FindRuns(exchanged, exchangedMarks);
    QCOMPARE(rowsOf(marks), rowsOf(exchangedMarks));
}

QTEST_APPLESS_MAIN(TestBoardRuns)
#include "test_board_runs.moc"
