// A save of the score file killed at any moment leaves the old or the new table whole.
#include "scores/score_file_io.h"
#include "tests/hardening/two_tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <random>

namespace {

// Starts a helper process again and again that saves two known tables in turns to one file, kills
// it after a random delay and compares the file's bytes with both tables as FormatScoreTable gives
// them. The trials share one folder, so each helper starts from what the previous kill left, and
// leftover temporary files gather there until the check at the end.
constexpr int Trials = 200;
// Checked only between trials, so one begun just before the limit still runs to its end.
constexpr qint64 TrialBudgetMs = 120000;
// Wider than one save takes, so that the kills spread over all its steps.
constexpr int LongestDelayUs = 3000;

// A file that can't be opened reads as empty, so the trial reports it as 0 bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInterruptedSave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedSaveLeavesOneWholeTable();
};

void TestInterruptedSave::killedSaveLeavesOneWholeTable()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scores.dat"));
    const QByteArray tables[] = {QByteArray::fromStdString(scores::FormatScoreTable(hardening::TableInTurn(0))),
                                 QByteArray::fromStdString(scores::FormatScoreTable(hardening::TableInTurn(1)))};
    QVERIFY(scores::SaveScoreTable(path, hardening::TableInTurn(0)).ok);

    const unsigned seed = std::random_device{}();
    qInfo("random seed %u", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, LongestDelayUs);

    int seen[2] = {0, 0};
    int trials = 0;
    QElapsedTimer budget;
    budget.start();
    for (; trials < Trials && budget.elapsed() < TrialBudgetMs; ++trials) {
        QProcess saver;
        saver.start(QStringLiteral(SAVE_LOOP), {path});
        // The helper speaks only after its second save, so the delay starts among repeated saves,
        // not during process start-up.
        QVERIFY2(saver.waitForReadyRead(30000), qPrintable(saver.readAllStandardError()));
        QCOMPARE(saver.readLine().trimmed(), QByteArray("saving"));
        QThread::usleep(delayUs(random));
        // On Unix this is SIGKILL, which the helper can't catch to finish or tidy up a save.
        saver.kill();
        QVERIFY(saver.waitForFinished(30000));
        // A helper that gave up on a failed save would have exited normally with 1 and fails here.
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = readFile(path);
        const int which = bytes == tables[0] ? 0 : bytes == tables[1] ? 1 : -1;
        QVERIFY2(which >= 0, qPrintable(QStringLiteral("trial %1: scores.dat holds %2 bytes that are neither table:\n%3")
                                            .arg(trials)
                                            .arg(bytes.size())
                                            .arg(QString::fromLatin1(bytes.toPercentEncoding(" \r\n")))));
        ++seen[which];
    }
    // With 200 planned, a slow machine must still manage 50.
    QVERIFY2(trials >= Trials / 4, "too few kills within the time budget");

    // QSaveFile writes into an unnamed or temporary file beside the target;
    // a kill at the wrong moment may leave one behind, and nothing removes it.
    QStringList strays = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    strays.removeOne(QStringLiteral("scores.dat"));
    qInfo("%d kills: first table %d times, second table %d times, nothing else; %lld stray files %s", trials,
          seen[0], seen[1], qlonglong(strays.size()), qPrintable(strays.join(u' ')));
    for (const QString &stray : strays)
        QVERIFY2(stray.startsWith(QStringLiteral("scores.dat.")), qPrintable(stray));
}

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "test_interrupted_save.moc"
