// The end of a game that enters the table of scores, in the real forms on a
// real X server: the last move played with real clicks, the name typed into
// the name dialog, the entry found at its rank in the table dialog and in
// scores.dat. This test has a folder of its own, with its own scores.dat.
#include "scores/score_file_io.h"
#include "tests/app/main_window_fixture.h"
#include "tests/e2e/support/board_reader.h"
#include "tests/e2e/support/ending_board.h"
#include "tests/e2e/support/form_on_screen.h"
#include "tests/e2e/support/x11_input.h"
#include "tests/support/board_text.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <array>

using namespace mainwindowtest;

namespace {

constexpr int WaitMs = 20000;
// The table to beat. The move scores 30, as much as the eighth entry, so it
// enters below it at rank 9 and the tenth entry drops out.
const std::array<int, scores::TableSize> TableScores = {500, 400, 300, 200, 100, 90, 60, 30, 20, 10};
constexpr int MoveScore = e2e::EndingMoveScore;
constexpr int Rank = 9;
const QString PlayerName = QStringLiteral("Ninth Place");

constexpr board::CellPos Anchor = e2e::EndingAnchor;
constexpr board::CellPos Completing = e2e::EndingCompletion;

QString entryName(int entry)
{
    return QStringLiteral("Entry %1").arg(entry + 1);
}

QByteArray scoreFileBefore()
{
    QByteArray file;
    for (int entry = 0; entry < scores::TableSize; ++entry)
        file += entryName(entry).toLatin1() + "\r\n" + QByteArray::number(TableScores[entry]) + "\r\n";
    return file;
}

// A real click on the window's cell, waiting until the pointer is there;
// the window handles it when the test next lets events through.
bool clickCell(TForm1 &form, board::CellPos cell)
{
    return e2e::moveMouse(e2e::layoutOf(form).cellCentre(cell.row, cell.column)) && e2e::mouseDown()
        && e2e::mouseUp();
}

QStringList gridRow(const QTableWidget &grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << grid.item(row, column)->text();
    return texts;
}

// Answers the score dialogs from inside their modal loops, as a player at the
// keyboard would: a name and Enter, then Enter on "Close".
class DialogPlayer : public QObject {
public:
    DialogPlayer()
    {
        connect(&timer_, &QTimer::timeout, this, &DialogPlayer::look);
        timer_.start(20);
    }

    bool named = false;
    TFormTable *table = nullptr; // once it has been answered
    QStringList rankRow;         // the table's grid row at the entry's rank
    QStringList boxes;           // texts of any message box, which should not come

private:
    void look()
    {
        QWidget *active = QApplication::activeWindow();
        auto *name = qobject_cast<TFormName *>(active);
        auto *shownTable = dynamic_cast<TFormTable *>(active);
        if (!named && name && name->Edit1->hasFocus()) {
            named = true;
            e2e::typeText(PlayerName);
            e2e::pressKeys({QStringLiteral("Return")});
        } else if (named && !table && shownTable) {
            table = shownTable;
            rankRow = gridRow(*table->StringGrid1, Rank);
            e2e::pressKeys({QStringLiteral("Return")});
        } else if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->accept();
        }
    }

    QTimer timer_;
};

} // namespace

class FormsGameOverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aQualifyingGameEntersTheNameAtItsRank();
};

void FormsGameOverTest::init()
{
    QFile file(scores::ScoreFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(scoreFileBefore()), scoreFileBefore().size());
}

void FormsGameOverTest::aQualifyingGameEntersTheNameAtItsRank()
{
    const std::unique_ptr<TForm1> form = showMainWindow();
    QVERIFY(form);
    form->SpeedClick(5);
    QTRY_VERIFY(QApplication::activeWindow() == form.get());

    form->menu().new1->trigger();
    QVERIFY(clickCell(*form, Anchor));
    QTRY_COMPARE(form->gameState().previousCell, Anchor);

    // The refill is seeded from the clock in whole seconds when the move has
    // cleared its run, well within two seconds of the clock's turn.
    const std::optional<e2e::Ending> ending = e2e::endingForTheNextSecond();
    QVERIFY(ending);
    const auto &refills = ending->refills;
    form->game().board() = ending->board;
    form->game().RedrawBoard();

    DialogPlayer player;
    QVERIFY(clickCell(*form, Completing));
    QTRY_VERIFY_WITH_TIMEOUT(player.table && !player.table->isVisible() && !form->game().inputEnabled(), WaitMs);
    QVERIFY2(player.boxes.isEmpty(), qPrintable(player.boxes.join(u'\n')));

    // The move played as planned and left the board that ended the game.
    QCOMPARE(form->game().score(), MoveScore);
    board::Board after = ending->board;
    std::swap(after.at(Anchor.row, Anchor.column), after.at(Completing.row, Completing.column));
    const board::Board played = form->game().board();
    QVERIFY2(played == e2e::withRefill(after, refills[0]) || played == e2e::withRefill(after, refills[1]),
             qPrintable(testsupport::rowsOf(played).join(u' ')));
    QCOMPARE(statusPanel(*form, 1)->text(), QString::fromLatin1(play::StartPrompt));
    // The final board stays painted.
    const e2e::Screenshot shot = e2e::shootBoardArea(*form);
    QVERIFY2(e2e::readBoard(shot, e2e::layoutOf(*form)) == played,
             qPrintable(e2e::boardRows(shot, e2e::layoutOf(*form)).join(u' ')));

    const QStringList expectedRow{QString::number(Rank), PlayerName, QString::number(MoveScore)};
    QCOMPARE(player.rankRow, expectedRow);

    QFile file(scores::ScoreFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QStringList expectedLines;
    for (int entry = 0; entry < scores::TableSize; ++entry) {
        if (entry == Rank - 1)
            expectedLines << PlayerName << QString::number(MoveScore);
        if (expectedLines.size() < 2 * scores::TableSize)
            expectedLines << entryName(entry) << QString::number(TableScores[entry]);
    }
    QCOMPARE(QString::fromLatin1(saved).split(QStringLiteral("\r\n")), expectedLines << QString());
}

QTEST_MAIN(FormsGameOverTest)
#include "test_forms_game_over.moc"
