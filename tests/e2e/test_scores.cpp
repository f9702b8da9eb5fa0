// The table of scores end to end: a missing score file, and the table dialog
// showing the file's entries.
#include "tests/e2e/support/e2e.h"

#include <QFile>
#include <QtTest>

using namespace e2e;

namespace {

constexpr int WaitMs = 5000;
const QSize TableClientSize(301, 246);
// The grid's name column and its rows, in the dialog's client area.
constexpr int NameColumnLeft = 26;
constexpr int NameColumnWidth = 199;
constexpr int GridRowHeight = 17;

QByteArray scoreFile(const QString &namePrefix)
{
    QByteArray file;
    for (int entry = 0; entry < 10; ++entry) {
        const QString name = namePrefix.isEmpty() ? QString() : namePrefix + QString::number(entry + 1);
        file += name.toLatin1() + "\r\n" + QByteArray::number(1000 - 100 * entry) + "\r\n";
    }
    return file;
}

// The inside of the name cell of a grid row, clear of the grid lines and the
// grid's frame.
QRect nameCell(const QRect &dialogClient, int row)
{
    return QRect(dialogClient.x() + NameColumnLeft + 5, dialogClient.y() + row * GridRowHeight + 4,
                 NameColumnWidth - 10, GridRowHeight - 7);
}

} // namespace

class ScoresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingScoreFileWarnsAndEndsUnseen();
    void tableDialogShowsTheFileEntries_data();
    void tableDialogShowsTheFileEntries();
};

void ScoresTest::missingScoreFileWarnsAndEndsUnseen()
{
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    QVERIFY(QFile::remove(home.scoreFilePath()));
    ClientListWatch watch;
    QVERIFY(watch.isWatching());

    ProgramRun run(home);
    QVERIFY(run.start());
    const WindowId box = run.waitForWindow(QStringLiteral("Tamblor - ERRROR!"));
    QVERIFY(box);
    QVERIFY(activateWindow(box));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));

    // The box was the only window the program ever put on the screen.
    QCOMPARE(watch.newWindows(), QSet<WindowId>{box});
    QVERIFY(!QFile::exists(home.settingsFilePath()));
}

void ScoresTest::tableDialogShowsTheFileEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("namesShown");
    QTest::newRow("ten names") << scoreFile(QStringLiteral("Player number ")) << true;
    QTest::newRow("ten empty names") << scoreFile(QString()) << false;
}

void ScoresTest::tableDialogShowsTheFileEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, namesShown);
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    QFile scores(home.scoreFilePath());
    QVERIFY(scores.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(scores.write(file), file.size());
    scores.close();

    ProgramRun run(home);
    QVERIFY(run.start());
    const WindowId window = run.waitForMainWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), window, WaitMs);
    QVERIFY(pressKeys({QStringLiteral("alt+g"), QStringLiteral("t")}));
    const WindowId dialog = run.waitForWindow(QStringLiteral("Tamblor - Table of Scores"));
    QVERIFY(dialog);
    const std::optional<QRect> client = clientRect(dialog);
    QVERIFY(client);
    QCOMPARE(client->size(), TableClientSize);

    const Screenshot shot = waitUntilStill(*client, 300);
    QVERIFY(!shot.isNull());
    QVERIFY2(inkPixels(shot.crop(nameCell(*client, 0))) > 0, "the heading \"Name\" is not where it belongs");
    for (int row = 1; row <= 10; ++row) {
        const bool inked = inkPixels(shot.crop(nameCell(*client, row))) > 0;
        QVERIFY2(inked == namesShown, qPrintable(QStringLiteral("row %1").arg(row)));
    }

    // "Close" holds the focus.
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(dialog), WaitMs);
}

QTEST_GUILESS_MAIN(ScoresTest)
#include "test_scores.moc"
