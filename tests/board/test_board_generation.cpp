// Tests of dealing a new board: the two sweeps, the move search and the whole fill.
#include "board/generation.h"
#include "tests/support/board_text.h"

#include <QtTest>

#include <set>
#include <vector>

using board::Board;
using board::BoardSize;
using board::CellPos;
using board::ColourCount;
using board::RandomSource;
using board::RunMarks;
using testsupport::boardFromRows;
using testsupport::rowsOf;

namespace {

// A cell that a sweep must draw again, and the colours it must never get.
struct Redraw {
    int row;
    int column;
    // One digit per refused colour, so "07" refuses 0 and 7. This works because the colours 0 to 8
    // each take a single digit.
    QString refused;
};
using Redraws = QList<Redraw>;

// A stretch of three or more equal colours in one row.
struct RowRun {
    int row;
    int first;
    // Inclusive: a run over columns 5, 6 and 7 has first 5 and last 7.
    int last;
};

QString text(const Board &board)
{
    return rowsOf(board).join(u'\n');
}

QString exchangeText(CellPos first, CellPos second)
{
    return QStringLiteral("(%1, %2) <-> (%3, %4)").arg(first.row).arg(first.column).arg(second.row).arg(second.column);
}

// Walks each row with the start of the current stretch in first, and records the stretch once a
// different colour or the edge ends it.
std::vector<RowRun> rowRuns(const Board &board)
{
    std::vector<RowRun> runs;
    for (int row = 0; row < BoardSize; ++row) {
        int first = 0;
        // The loop goes one step past the last column so that a stretch touching the edge is
        // closed too. In "78012888" the stretch starts at 5 and column 8 ends it: 8 - 5 = 3,
        // giving first 5 and last 7. The bound is tested before the cell is read, so column 8 is
        // not accessed.
        for (int column = 1; column <= BoardSize; ++column) {
            if (column < BoardSize && board.at(row, column) == board.at(row, first))
                continue;
            if (column - first >= 3)
                runs.push_back({row, first, column - 1});
            first = column;
        }
    }
    return runs;
}

// Turns columns into rows, so that rowRuns can also be used to look for column runs.
Board transposed(const Board &board)
{
    Board result;
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column)
            result.at(column, row) = board.at(row, column);
    return result;
}

// Every exchange of two neighbours that leaves a run, each pair once.
QStringList movesOf(Board board)
{
    QStringList moves;
    RunMarks marks;
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            // Looking only right and down meets each neighbouring pair once. The exchange is
            // undone inside the call, so every pair is tried on the same starting board; the edge
            // test must come first to keep the second cell on the board.
            if (column + 1 < BoardSize && board::TrySwapFindsRun(board, marks, row, column, row, column + 1))
                moves << exchangeText({row, column}, {row, column + 1});
            if (row + 1 < BoardSize && board::TrySwapFindsRun(board, marks, row, column, row + 1, column))
                moves << exchangeText({row, column}, {row + 1, column});
        }
    }
    return moves;
}

} // namespace

// Qt needs these declarations at global scope before the types can serve as test data columns.
Q_DECLARE_METATYPE(CellPos)
Q_DECLARE_METATYPE(Redraws)

class TestBoardGeneration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sweeps_data();
    void sweeps();
    void noMoveOnStripes();
    void oneMoveAtEachBorder_data();
    void oneMoveAtEachBorder();
    void standingRunIsAMove();
    void newBoardsHaveAMoveAndNoColumnRun();
};

void TestBoardGeneration::sweeps_data()
{
    // 1 selects the row sweep; the other rows use 2 for the column sweep.
    QTest::addColumn<int>("sweep");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<Redraws>("redraws");

    // Columns 1 and 5 sit between two 7s, column 3 between a 5 and a 7: only
    // a colour above and below at once is refused.
    QTest::newRow("row of eight") << 1
        << QStringList{
               "01234567",
               "12345678",
               "27456780",
               "00000000",
               "47678712",
               "56780123",
               "67801234",
               "78012345",
           }
        << Redraws{{3, 1, "07"}, {3, 3, "0"}, {3, 5, "07"}};
    // The middle of each three is drawn again: column 1 for columns 0 to 2, column 6 for columns 5
    // to 7. The cells above and below differ in both places (4 and 6, then 0 and 2), so just the
    // run's own colour is refused.
    QTest::newRow("threes at both ends of a row") << 1
        << QStringList{
               "01234567",
               "12345678",
               "23456780",
               "34567801",
               "11178444",
               "56780123",
               "67801234",
               "78012345",
           }
        << Redraws{{4, 1, "1"}, {4, 6, "4"}};
    // Row 0 has no cell above, so the one below is refused by itself: 2 from row 1, besides the
    // run's own 5.
    QTest::newRow("row 0 refuses the cell below") << 1
        << QStringList{
               "55534567",
               "12345678",
               "23456780",
               "34567801",
               "45678012",
               "56780123",
               "67801234",
               "78012345",
           }
        << Redraws{{0, 1, "25"}};
    // The mirror case: with nothing below row 7, the 7 above is refused on its own, besides the
    // run's 3.
    QTest::newRow("row 7 refuses the cell above") << 1
        << QStringList{
               "01234567",
               "12345678",
               "23456780",
               "34567801",
               "45678012",
               "56780123",
               "67801234",
               "33312345",
           }
        << Redraws{{7, 1, "37"}};
    // Rows 1 and 5 sit between two equal colours, row 3 does not.
    QTest::newRow("column of eight") << 2
        << QStringList{
               "01204567",
               "12808678",
               "23406780",
               "34507801",
               "45608012",
               "56303123",
               "67801234",
               "78002345",
           }
        << Redraws{{1, 3, "08"}, {3, 3, "0"}, {5, 3, "03"}};
    // The same middle rule turned on its side: rows 0 to 2 give row 1 and rows 5 to 7 give row 6.
    // The left and right neighbours differ, so they refuse nothing.
    QTest::newRow("threes at both ends of a column") << 2
        << QStringList{
               "01234167",
               "12345178",
               "23456180",
               "34567801",
               "45678012",
               "56780423",
               "67801434",
               "78012445",
           }
        << Redraws{{1, 5, "1"}, {6, 5, "4"}};
    // The three 8s fill rows 2 to 4, so row 3 is drawn again. Its one side neighbour is the 4 in
    // column 1, which is refused along with 8.
    QTest::newRow("column 0 refuses the cell to the right") << 2
        << QStringList{
               "01234567",
               "12345678",
               "83456780",
               "84567801",
               "85678012",
               "56780123",
               "67801234",
               "78012345",
           }
        << Redraws{{3, 0, "48"}};
    // Here the single side neighbour of the middle cell is the 0 in column 6, refused together
    // with the run's 6.
    QTest::newRow("column 7 refuses the cell to the left") << 2
        << QStringList{
               "01234567",
               "12345678",
               "23456786",
               "34567806",
               "45678016",
               "56780123",
               "67801234",
               "78012345",
           }
        << Redraws{{3, 7, "06"}};
    // Taking 4 beside the two 4s on its left completes a row three, and stands.
    QTest::newRow("column redraw may complete a row three") << 2
        << QStringList{
               "01234567",
               "12345678",
               "23456780",
               "34457801",
               "45658012",
               "56780123",
               "67801234",
               "78012345",
           }
        << Redraws{{3, 3, "5"}};
}

// Over many seeds each listed cell is drawn again to exactly the colours it
// may take, and every other cell is left alone.
void TestBoardGeneration::sweeps()
{
    QFETCH(int, sweep);
    QFETCH(QStringList, rows);
    QFETCH(Redraws, redraws);
    const Board input = boardFromRows(rows);
    // One set per listed cell, collecting the colours it received over all seeds.
    std::vector<std::set<int>> seen(redraws.size());

    // The seeds are fixed, so a result repeats from run to run. 300 of them give each allowed
    // colour, at most eight per cell, ample chance to turn up.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        RandomSource random;
        random.seed(seed);
        Board board = input;
        (sweep == 1 ? board::BreakRowRuns : board::BreakColumnRuns)(board, random);

        // Putting the input colours back into the listed cells must restore the input board
        // exactly; any difference left is a cell the sweep should not have touched.
        Board others = board;
        for (qsizetype i = 0; i < redraws.size(); ++i) {
            const Redraw &redraw = redraws[i];
            const int colour = board.at(redraw.row, redraw.column);
            QVERIFY2(!redraw.refused.contains(QString::number(colour)),
                     qPrintable(QStringLiteral("(%1, %2) got refused colour %3 with seed %4")
                                    .arg(redraw.row).arg(redraw.column).arg(colour).arg(seed)));
            seen[i].insert(colour);
            others.at(redraw.row, redraw.column) = input.at(redraw.row, redraw.column);
        }
        QCOMPARE(rowsOf(others), rows);
    }

    // The sweep must neither give a refused colour nor withhold an allowed one. With "07" refused,
    // the cell must have taken exactly "1234568"; the set iterates in ascending order, so both
    // strings line up.
    for (qsizetype i = 0; i < redraws.size(); ++i) {
        QString taken;
        for (int colour : seen[i])
            taken += QString::number(colour);
        QString allowed;
        for (int colour = 0; colour < ColourCount; ++colour) {
            if (!redraws[i].refused.contains(QString::number(colour)))
                allowed += QString::number(colour);
        }
        QCOMPARE(taken, allowed);
    }
}

void TestBoardGeneration::noMoveOnStripes()
{
    Board board = testsupport::stripes();
    RunMarks marks;
    // Starting with every cell marked shows that a search without success leaves the marks blank
    // instead of keeping old ones.
    marks.cells.fill(RunMarks::Marked);

    QVERIFY(!board::HasMove(board, marks));
    QCOMPARE(rowsOf(board), rowsOf(testsupport::stripes()));
    QCOMPARE(rowsOf(marks), rowsOf(RunMarks{}));
}

void TestBoardGeneration::oneMoveAtEachBorder_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<CellPos>("first");
    QTest::addColumn<CellPos>("second");

    // Exchanging the 0 and the 1 at the left edge turns row 1 into "00045678".
    QTest::newRow("rows 0 and 1") << QStringList{
        "01234567",
        "10045678",
        "23456780",
        "34567801",
        "45678012",
        "56780123",
        "67801234",
        "78012345",
    } << CellPos{0, 0} << CellPos{1, 0};
    // The 5 from the bottom right corner moves up and turns row 6 into "67801555".
    QTest::newRow("rows 6 and 7") << QStringList{
        "01234567",
        "12345678",
        "23456780",
        "34567801",
        "45678012",
        "56780123",
        "67801554",
        "78012345",
    } << CellPos{6, 7} << CellPos{7, 7};
    // The 1 moves left into the corner, on top of the 1s in rows 1 and 2 of column 0.
    QTest::newRow("columns 0 and 1") << QStringList{
        "01234567",
        "12345678",
        "13456780",
        "34567801",
        "45678012",
        "56780123",
        "67801234",
        "78012345",
    } << CellPos{0, 0} << CellPos{0, 1};
    // The 4 moves right into the corner, below the 4s in rows 5 and 6 of column 7.
    QTest::newRow("columns 6 and 7") << QStringList{
        "01234567",
        "12345678",
        "23456780",
        "34567801",
        "45678012",
        "56780124",
        "67801234",
        "78012345",
    } << CellPos{7, 6} << CellPos{7, 7};
}

void TestBoardGeneration::oneMoveAtEachBorder()
{
    QFETCH(QStringList, rows);
    QFETCH(CellPos, first);
    QFETCH(CellPos, second);
    Board board = boardFromRows(rows);
    // Confirms that the fixture holds this one move and no other, so a search that skips this
    // border pair cannot succeed below.
    QCOMPARE(movesOf(board), QStringList{exchangeText(first, second)});
    RunMarks marks;

    QVERIFY(board::HasMove(board, marks));

    // The search exchanges cells on the board it is given and must put them back, even when it
    // stops at a hit.
    QCOMPARE(rowsOf(board), rows);
    Board exchanged = board;
    std::swap(exchanged.at(first.row, first.column), exchanged.at(second.row, second.column));
    RunMarks exchangedMarks;
    board::FindRuns(exchanged, exchangedMarks);
    // On success the marks stay as they were for the exchanged board, so they show the run the
    // move would form.
    QCOMPARE(rowsOf(marks), rowsOf(exchangedMarks));
}

void TestBoardGeneration::standingRunIsAMove()
{
    const QStringList rows{
        "01234567",
        "12345678",
        "23456780",
        "34567801",
        "45678012",
        "56780123",
        "67801234",
        "78012888",
    };
    Board board = boardFromRows(rows);
    RunMarks marks;

    // An exchange that does not touch the three 8s still leaves them standing, so a board that
    // already has a run counts as having a move.
    QVERIFY(board::HasMove(board, marks));
    QCOMPARE(rowsOf(board), rows);
}

// Replays each fill step by step from the same seed, so that the cells drawn
// again by the column sweep are known.
void TestBoardGeneration::newBoardsHaveAMoveAndNoColumnRun()
{
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        RandomSource random;
        random.seed(seed);
        Board filled;
        RunMarks marks;
        board::FillNewBoard(filled, marks, random);

        // The replay matches only if it draws in the same order as the fill: every cell in storage
        // order, then the row sweep, then the column sweep, all repeated until a move exists. One
        // draw more or less would shift every later colour.
        RandomSource replay;
        replay.seed(seed);
        Board board;
        Board afterRows;
        do {
            for (std::int32_t &cell : board.cells)
                cell = replay.RandomColour(ColourCount);
            board::BreakRowRuns(board, replay);
            // Kept between the two sweeps, so that a later difference reveals a cell changed by
            // the column sweep.
            afterRows = board;
            board::BreakColumnRuns(board, replay);
        } while (!board::HasMove(board, marks));
        // Equal boards show that the replay followed the fill, which is what allows afterRows to
        // be used as an earlier stage of filled.
        QCOMPARE(rowsOf(filled), rowsOf(board));

        const QByteArray context = QStringLiteral("seed %1\n%2").arg(seed).arg(text(filled)).toUtf8();
        QVERIFY2(board::HasMove(filled, marks), context);
        // The row sweep leaves no row run, but the column sweep after it may complete one, so the
        // finished board is held to the weaker rule below.
        QVERIFY2(rowRuns(afterRows).empty(), context);
        QVERIFY2(rowRuns(transposed(filled)).empty(), context);
        for (const RowRun &run : rowRuns(filled)) {
            // A cell drawn again refuses a colour shared by both side neighbours, so it joins a
            // row run at an end. With "34457801", a 4 drawn at column 3 gives a run over columns 1
            // to 3 whose last cell was redrawn. Rows 0 and 7 are never the middle of a column run,
            // and cells in columns 0 and 7 refuse their only side neighbour, hence the limits 1 to
            // 6.
            auto drawnByColumnSweep = [&](int column) {
                return run.row >= 1 && run.row <= 6 && column >= 1 && column <= 6
                    && afterRows.at(run.row, column) != filled.at(run.row, column);
            };
            QVERIFY2(drawnByColumnSweep(run.first) || drawnByColumnSweep(run.last), context);
        }
    }
}

QTEST_APPLESS_MAIN(TestBoardGeneration)
#include "test_board_generation.moc"
