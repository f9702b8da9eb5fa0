// The game as the package installs it, played to a qualifying end through its
// real forms: the entry lands in the player's own table, the installed table
// stays as it was, and the next start reads the player's table back.
//
// A game ends only when no swap is left, which a random deal rarely allows
// within a test's time. The program seeds its colours from the clock's
// second, so the run's clock is stopped at a second whose deal has a move
// that ends the game; the game rules, replayed here on the recording
// platform, find that second and move.
#include "board/generation.h"
#include "platform/fake/recording_platform.h"
#include "scores/score_file_io.h"
#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/screen_grab.h"
#include "tests/support/board_text.h"
#include "tests/support/fixed_clock_game.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTimeZone>
#include <QtTest>

#include <optional>
#include <stdexcept>

using namespace e2e;

namespace {

constexpr int WaitMs = 10000;
const QString NameDialogTitle = QStringLiteral("Congratulations!!!");
const QString TableDialogTitle = QStringLiteral("Tamblor - Table of Scores");
// Where the search for a second starts: any fixed day would do.
constexpr qint64 FirstSecond = 1780000000;
constexpr int SecondsToTry = 2000;

// The recording platform, cut off when a cascade would never end: with the
// clock stopped, every refill of a pass draws the same colours.
class BoundedPlatform : public platform::RecordingPlatform {
public:
    struct Endless : std::runtime_error {
        Endless() : std::runtime_error("endless cascade") {}
    };
    void sleep(int milliseconds) override
    {
        if (++sleeps_ > 100000)
            throw Endless();
        RecordingPlatform::sleep(milliseconds);
        calls.clear();
    }

private:
    int sleeps_ = 0;
};

// One game on the recording platform with the clock stopped at a second.
struct Rehearsal : testsupport::FixedClockGameOn<BoundedPlatform> {
    explicit Rehearsal(qint64 second) : FixedClockGameOn(second) { game.new1Click(); }
};

struct EndingGame {
    qint64 second = 0;
    board::Board deal;
    Move move;
    int score = 0;
};

std::optional<EndingGame> findEndingGame()
{
    for (qint64 second = FirstSecond; second < FirstSecond + SecondsToTry; ++second) {
        const board::Board deal = Rehearsal(second).game.board();
        for (int row = 0; row < board::BoardSize; ++row) {
            for (int column = 0; column < board::BoardSize; ++column) {
                for (const board::CellPos next : {board::CellPos{row, column + 1}, board::CellPos{row + 1, column}}) {
                    if (next.row >= board::BoardSize || next.column >= board::BoardSize)
                        continue;
                    board::Board trial = deal;
                    board::RunMarks marks;
                    if (!board::TrySwapFindsRun(trial, marks, row, column, next.row, next.column))
                        continue;
                    try {
                        Rehearsal game(second);
                        game.game.HandleCellClick(row, column);
                        game.game.HandleCellClick(next.row, next.column);
                        if (!game.game.inputEnabled())
                            return EndingGame{second, deal, {{row, column}, next}, game.game.score()};
                    } catch (const BoundedPlatform::Endless &) {
                    }
                }
            }
        }
    }
    return std::nullopt;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names and scores in one list, so that a comparison shows both.
QStringList entriesIn(const scores::ScoreTable &table)
{
    QStringList entries;
    for (std::size_t entry = 0; entry < table.ScoreNames.size(); ++entry)
        entries.append(QString::fromStdString(table.ScoreNames.at(entry)) + u'='
                       + QString::fromStdString(entry < table.ScoreValues.size() ? table.ScoreValues[entry] : ""));
    return entries;
}

QStringList entriesIn(const QString &path)
{
    return entriesIn(scores::ParseScoreTable(readFile(path).toStdString()));
}

} // namespace

class PackageGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aQualifyingGameEntersThePlayersOwnTable();

private:
    // Plays the ending game in a new run and names the player.
    void playToTheEnd(const QString &player);

    QString program_;
    QString launcher_;
    QString installedTable_;
    QString playerHome_;
    std::optional<EndingGame> ending_;
};

void PackageGameTest::initTestCase()
{
    const QString root = qEnvironmentVariable("TAMBLOR_PACKAGE_ROOT");
    launcher_ = qEnvironmentVariable("TAMBLOR_LAUNCHER");
    playerHome_ = qEnvironmentVariable("TAMBLOR_PLAYER_HOME");
    QVERIFY2(!root.isEmpty() && !launcher_.isEmpty() && !playerHome_.isEmpty(),
             "TAMBLOR_PACKAGE_ROOT, TAMBLOR_LAUNCHER and TAMBLOR_PLAYER_HOME must be set");
    program_ = root + QStringLiteral("/usr/games/tamblor");
    installedTable_ = root + QStringLiteral("/usr/lib/tamblor/scores.dat");
    QVERIFY(QFileInfo(program_).isExecutable());
    QVERIFY(QFileInfo::exists(installedTable_));
    ending_ = findEndingGame();
    QVERIFY2(ending_, "no second within reach deals a board with a move that ends the game");
    qInfo("the clock stops at %lld: move (%d, %d) to (%d, %d) ends the game with %d points", ending_->second,
          ending_->move.first.row, ending_->move.first.column, ending_->move.second.row,
          ending_->move.second.column, ending_->score);
}

void PackageGameTest::playToTheEnd(const QString &player)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), playerHome_ + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), playerHome_ + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), playerHome_ + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), playerHome_ + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // Stopped wall clock, running monotonic clock: timers and sleeps go on.
    environment.insert(QStringLiteral("FAKETIME"),
                       QDateTime::fromSecsSinceEpoch(ending_->second, QTimeZone::utc())
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.setWorkingDirectory(QDir::tempPath());
    run.start(launcher_, {program_});
    QVERIFY(run.waitForStarted(WaitMs));
    const auto stop = qScopeGuard([&run] {
        if (run.state() != QProcess::NotRunning) {
            run.kill();
            run.waitForFinished();
        }
    });

    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = findWindows(MainWindowTitle, run.processId()).value(0)) != 0, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), window, WaitMs);
    const std::optional<QRect> client = clientRect(window);
    QVERIFY(client);
    const std::optional<BoardLayout> layout = boardLayoutOf(*client);
    QVERIFY(layout);

    QVERIFY(pressKeys({QStringLiteral("F2")}));
    const Screenshot dealt
        = grabUntil(*client, [&](const Screenshot &s) { return bool(readBoard(s, *layout)); }, WaitMs);
    QVERIFY2(!dealt.isNull(), "no board after F2");
    QCOMPARE(testsupport::rowsOf(*readBoard(dealt, *layout)), testsupport::rowsOf(ending_->deal));

    for (const board::CellPos cell : {ending_->move.first, ending_->move.second}) {
        const QRect button = layout->cellRect(cell.row, cell.column);
        QVERIFY(watchedClick(button.center(), button));
    }
    WindowId nameDialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((nameDialog = findWindows(NameDialogTitle, run.processId()).value(0)) != 0, 30000);
    QVERIFY(activateWindow(nameDialog));
    QVERIFY(typeText(player));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    WindowId table = 0;
    QTRY_VERIFY_WITH_TIMEOUT((table = findWindows(TableDialogTitle, run.processId()).value(0)) != 0, WaitMs);
    QVERIFY(activateWindow(table));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(table), WaitMs);

    // Game ▸ Exit.
    QVERIFY(activateWindow(window));
    QVERIFY(pressKeys({QStringLiteral("alt+g"), QStringLiteral("x")}));
    QVERIFY(run.waitForFinished(WaitMs));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

void PackageGameTest::aQualifyingGameEntersThePlayersOwnTable()
{
    const QByteArray installed = readFile(installedTable_);
    QVERIFY(!installed.isEmpty());
    const QString playerTable = playerHome_ + QStringLiteral("/data/tamblor/scores.dat");
    QVERIFY(!QFile::exists(playerTable));

    playToTheEnd(QStringLiteral("First Player"));
    if (QTest::currentTestFailed())
        return;
    // Seeded from the installed table, with the new entry at its rank.
    scores::ScoreTable expected = scores::ParseScoreTable(installed.toStdString());
    expected.InsertScore("First Player", ending_->score);
    QCOMPARE(entriesIn(playerTable), entriesIn(expected));
    QCOMPARE(readFile(installedTable_), installed);

    // The second start reads the player's table: the same game enters below
    // the first one, which is still there.
    playToTheEnd(QStringLiteral("Second Player"));
    if (QTest::currentTestFailed())
        return;
    expected.InsertScore("Second Player", ending_->score);
    QCOMPARE(entriesIn(playerTable), entriesIn(expected));
    QCOMPARE(readFile(installedTable_), installed);
}

QTEST_GUILESS_MAIN(PackageGameTest)
#include "test_package_game.moc"
