// Tests of the course of a game: New Game, the selection cases and the end of a game.
#include "play_fixture.h"

#include "board/generation.h"
#include "tests/support/board_text.h"

#include <QtTest>

using namespace playtest;
using board::CellPos;

namespace {

// The stripes with one move group in row 0: swapping (0,6) and (0,7) lines up
// the 2s of columns 4 to 6, and a 2 sits diagonally below (0,6) too. After that
// move the refill leaves no move at all.
const QStringList OneMove{
    "01232272",
    "12345672",
    "23456780",
    "34567801",
    "45678012",
    "56780123",
    "67801234",
    "78012345",
};

// A new board may hold a run: here the 2s of row 0, columns 4 to 6.
const QStringList StandingRun{
    "01232227",
    "12345678",
    "23456780",
    "34567801",
    "45678012",
    "56780123",
    "67801234",
    "78012345",
};

constexpr int Redraw = 64;

} // namespace

class TestGameFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newGame();
    void click_data();
    void click();
    void gameOver_data();
    void gameOver();
    void newGameAfterGameOver();
    void newGameWhileGameOverBoxIsOpen();
};

void TestGameFlow::newGame()
{
    PlayFixture f;
    f.platform.clearCalls();
    f.state.previousCell = {2, 2};
    f.state.currentCell = {3, 3};

    f.game.new1Click();

    // Seeded first, then dealt: the same second deals the same board.
    board::RandomSource source([] { return FixedSecond; });
    source.SeedRandom();
    board::Board dealt;
    board::RunMarks marks;
    board::FillNewBoard(dealt, marks, source);
    QCOMPARE(testsupport::rowsOf(f.game.board()), testsupport::rowsOf(dealt));
    // The score shows 0 before the new board is painted, at once.
    std::vector<std::string> expected{"status 1 0"};
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            expected.push_back(paintCall(PlayFixture::createdFor(row, column), dealt.at(row, column)));
    QCOMPARE(lines(f.platform.calls), lines(expected));
    QVERIFY(f.state.gameStarted);
    QVERIFY(f.game.inputEnabled());
    QCOMPARE(f.game.score(), 0);
    // The picked cells outlive New Game.
    QCOMPARE(f.state.previousCell, (CellPos{2, 2}));
    QCOMPARE(f.state.currentCell, (CellPos{3, 3}));
}

void TestGameFlow::click_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<CellPos>("previous");
    QTest::addColumn<CellPos>("clicked");
    QTest::addColumn<QString>("firstPlacement");
    QTest::addColumn<CellPos>("previousAfter");
    QTest::addColumn<int>("score");
    const CellPos none;
    QTest::newRow("no previous cell") << OneMove << none << CellPos{0, 7} << "" << CellPos{0, 7} << 0;
    QTest::newRow("same cell again") << OneMove << CellPos{4, 4} << CellPos{4, 4} << "" << CellPos{4, 4} << 0;
    QTest::newRow("diagonal that would make a run")
        << OneMove << CellPos{0, 6} << CellPos{1, 7} << "" << CellPos{1, 7} << 0;
    QTest::newRow("neighbour without a run") << OneMove << CellPos{4, 4} << CellPos{4, 5} << "" << CellPos{4, 5} << 0;
    QTest::newRow("neighbour with a run")
        << OneMove << CellPos{0, 6} << CellPos{0, 7} << "place 7 223,6 29x30" << none << 30;
    QTest::newRow("same colour beside a standing run")
        << StandingRun << CellPos{0, 4} << CellPos{0, 5} << "place 4 130,6 30x30" << CellPos{0, 5} << 30;
    QTest::newRow("other colour beside a standing run")
        << StandingRun << CellPos{3, 3} << CellPos{3, 4} << "place 28 130,99 29x30" << none << 30;
}

void TestGameFlow::click()
{
    QFETCH(QStringList, rows);
    QFETCH(CellPos, previous);
    QFETCH(CellPos, clicked);
    QFETCH(QString, firstPlacement);
    QFETCH(CellPos, previousAfter);
    QFETCH(int, score);
    PlayFixture f;
    f.scores.tenth = 1000;
    f.start(rows);
    f.state.previousCell = previous;

    f.game.HandleCellClick(clicked.row, clicked.column);

    // Every click first repaints the whole board.
    const QStringList calls = lines(f.platform.calls);
    QVERIFY(calls.size() >= Redraw);
    for (int cell = 0; cell < Redraw; ++cell)
        QVERIFY(calls[cell].startsWith("paint "));
    const QStringList placements = calls.filter(QRegularExpression("^place "));
    QCOMPARE(placements.value(0), firstPlacement);
    if (firstPlacement.isEmpty()) {
        QCOMPARE(calls.size(), Redraw);
        QCOMPARE(testsupport::rowsOf(f.game.board()), rows);
    }
    QCOMPARE(f.state.previousCell, previousAfter);
    QCOMPARE(f.state.currentCell, previousAfter);
    QCOMPARE(f.game.score(), score);
}

void TestGameFlow::gameOver_data()
{
    QTest::addColumn<int>("tenth");
    QTest::addColumn<QStringList>("ending");
    const QStringList afterwards{"status 1  Press F2 for start the game", "repaint-window"};
    QTest::newRow("score above the tenth") << 29 << QStringList{"dialog name", "dialog table"} + afterwards;
    QTest::newRow("score equal to the tenth") << 30 << QStringList{"box Tamblor: GAME OVER"} + afterwards;
    QTest::newRow("score below the tenth") << 500 << QStringList{"box Tamblor: GAME OVER"} + afterwards;
}

void TestGameFlow::gameOver()
{
    QFETCH(int, tenth);
    QFETCH(QStringList, ending);
    PlayFixture f;
    f.scores.tenth = tenth;
    std::optional<int> pendingWhenNameOpened;
    f.platform.onDialog[platform::Dialog::Name] = [&] { pendingWhenNameOpened = f.scores.pending; };
    std::optional<platform::MessageBoxRequest> box;
    f.platform.onMessageBox = [&](const platform::MessageBoxRequest &request) { box = request; };
    f.start(OneMove);
    f.state.previousCell = {0, 6};

    f.game.HandleCellClick(0, 7);

    // The move's last pass ends with its pause; the end of the game follows.
    const QStringList calls = lines(f.platform.calls);
    QCOMPARE(calls.mid(calls.lastIndexOf("sleep 220") + 1), ending);
    QCOMPARE(f.game.score(), 30);
    const bool qualifies = ending.first() == "dialog name";
    QCOMPARE(pendingWhenNameOpened, qualifies ? std::optional<int>(30) : std::nullopt);
    QCOMPARE(f.scores.pending, qualifies ? std::optional<int>(30) : std::nullopt);
    QCOMPARE(box.has_value(), !qualifies);
    if (box) {
        QCOMPARE(box->icon, platform::BoxIcon::None);
        QVERIFY(!box->ownedByMainWindow);
    }
    QVERIFY(!f.game.inputEnabled());
    QCOMPARE(f.state.previousCell, CellPos{});

    // The final board stays and is still repainted; the cells no longer listen.
    f.platform.clearCalls();
    f.game.RedrawBoard();
    QCOMPARE(f.platform.calls.size(), std::size_t(Redraw));
    f.platform.clearCalls();
    f.platform.cursor = platform::Point{6 + 15, 6 + 15};
    f.game.OnCellMouseDown();
    f.game.OnCellMouseUp();
    QCOMPARE(lines(f.platform.calls), QStringList());
    QCOMPARE(f.state.currentCell, CellPos{});
}

void TestGameFlow::newGameAfterGameOver()
{
    PlayFixture f;
    f.scores.tenth = 1000;
    f.start(StandingRun);
    f.state.previousCell = {0, 4};
    f.game.HandleCellClick(0, 5);
    QVERIFY(!f.game.inputEnabled());

    f.game.new1Click();

    QVERIFY(f.game.inputEnabled());
    QCOMPARE(f.game.score(), 0);
    QCOMPARE(QString::fromStdString(f.platform.statusText[play::ScorePanel]), QStringLiteral("0"));
    // The anchor of the finished game is the anchor on the new board.
    QCOMPARE(f.state.previousCell, (CellPos{0, 5}));
}

// The game-over box leaves the main window usable, so F2 can deal a game
// before the box is closed; closing it must not end that new game.
void TestGameFlow::newGameWhileGameOverBoxIsOpen()
{
    PlayFixture f;
    f.scores.tenth = 1000;
    f.platform.onMessageBox = [&](const platform::MessageBoxRequest &) { f.game.new1Click(); };
    f.start(StandingRun);
    f.state.previousCell = {0, 4};

    f.game.HandleCellClick(0, 5);

    QVERIFY(f.game.inputEnabled());
    QCOMPARE(f.game.score(), 0);
    QCOMPARE(QString::fromStdString(f.platform.statusText[play::ScorePanel]), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestGameFlow)
#include "test_game_flow.moc"
