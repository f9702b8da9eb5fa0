// Where the table of scores is read and saved: the installed file, or the
// player's own table when the installed one can't be written.
#include "scores/score_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace scores;

namespace {

// A table whose entries are named after where it came from.
QByteArray tableFile(const QString &origin, int top)
{
    // ScoreNames and ScoreValues are filled in step, one push to each per pass, so an index names
    // the same entry in both lists.
    ScoreTable table;
    for (int entry = 0; entry < TableSize; ++entry) {
        // Names count from 1, so the first entry of the installed table is "installed 1". The
        // firstLoaded column relies on that text to tell which file was read.
        table.ScoreNames.push_back((origin + QString::number(entry + 1)).toStdString());
        // Scores fall by 100 an entry: a top of 9000 gives 9000, 8900, 8800 and so on. The "score
        // not a number" row looks for that 8900, so a change of top or step must be carried over
        // there.
        table.ScoreValues.push_back(std::to_string(top - 100 * entry));
    }
    return QByteArray::fromStdString(FormatScoreTable(table));
}

const QByteArray InstalledFile = tableFile(QStringLiteral("installed "), 5000);
// Must stay above TornFile, which is cut from it: constants in one source file are initialised in
// the order they are written.
const QByteArray PlayerFile = tableFile(QStringLiteral("player "), 9000);
// What a crash of some other program or a full disk may leave behind.
const QByteArray TornFile = PlayerFile.left(PlayerFile.size() / 2);
// Stands for a player's table that can't be read: a folder of that name.
const QByteArray UnreadableMark = "<folder>";
// Serves both as a test row's input, meaning that no file is made, and as readFile's answer for a
// file that can't be opened. An empty array would not do, because an empty file is a case of its
// own.
const QByteArray NoFile = "<none>";

// A short write counts as failure too. The file is closed when the function returns, so the bytes
// are on disk before a store looks at them.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file gives NoFile instead of failing the test, so absence can be compared with
// QCOMPARE like any other contents.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : NoFile;
}

} // namespace

// Lets the two enums travel through the test rows, from addColumn to QFETCH.
Q_DECLARE_METATYPE(PlayerTable)
Q_DECLARE_METATYPE(ScoreFile)

class TestScoreStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data first, then the slot of the same name without the ending
    // once for each row. Renaming one of a pair means renaming the other.
    void planFollowsTheRules_data();
    void planFollowsTheRules();
    void playerTableIsInspected_data();
    void playerTableIsInspected();
    void tablesAreReadAndSavedWhereThePlanSays_data();
    void tablesAreReadAndSavedWhereThePlanSays();
    void noInstalledTableMeansNoStart();
};

void TestScoreStore::planFollowsTheRules_data()
{
    QTest::addColumn<bool>("installedWritable");
    QTest::addColumn<PlayerTable>("player");
    QTest::addColumn<ScoreFile>("readFrom");
    QTest::addColumn<ScoreFile>("saveTo");
    QTest::addColumn<bool>("keepAside");
    const auto I = ScoreFile::Installed;
    const auto P = ScoreFile::Player;
    // In the three rows with a writable installed file the player's table makes no difference:
    // reading and saving both stay with the installed one.
    QTest::newRow("own install, no player table") << true << PlayerTable::Absent << I << I << false;
    QTest::newRow("own install ignores a player table") << true << PlayerTable::Whole << I << I << false;
    QTest::newRow("own install ignores a damaged one") << true << PlayerTable::Damaged << I << I << false;
    QTest::newRow("shared install, first start") << false << PlayerTable::Absent << I << P << false;
    QTest::newRow("shared install, later start") << false << PlayerTable::Whole << P << P << false;
    // The one row that keeps a file aside: the save goes to the player's path, where the damaged
    // table still lies and would be overwritten.
    QTest::newRow("shared install, damaged table") << false << PlayerTable::Damaged << I << P << true;
}

void TestScoreStore::planFollowsTheRules()
{
    QFETCH(bool, installedWritable);
    QFETCH(PlayerTable, player);
    QFETCH(ScoreFile, readFrom);
    QFETCH(ScoreFile, saveTo);
    QFETCH(bool, keepAside);
    // The parentheses around the plan keep the commas inside its braces from being taken as
    // separators between the macro's arguments.
    QCOMPARE(PlanScoreFiles(installedWritable, player), (ScoreFilePlan{readFrom, saveTo, keepAside}));
}

void TestScoreStore::playerTableIsInspected_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PlayerTable>("state");
    QTest::newRow("none") << NoFile << PlayerTable::Absent;
    QTest::newRow("as saved") << PlayerFile << PlayerTable::Whole;
    // A copy, because replace() changes the array it is called on and PlayerFile is shared by the
    // other rows.
    QByteArray lfOnly = PlayerFile;
    QTest::newRow("LF line ends") << lfOnly.replace("\r\n", "\n") << PlayerTable::Whole;
    // Two bytes, the CR and the LF of the last line. The text of that line stays complete, so the
    // table still counts as whole.
    QTest::newRow("last line end missing") << PlayerFile.chopped(2) << PlayerTable::Whole;
    QTest::newRow("empty") << QByteArray() << PlayerTable::Damaged;
    QTest::newRow("torn") << TornFile << PlayerTable::Damaged;
    QTest::newRow("a line too many") << PlayerFile + "x\r\n" << PlayerTable::Damaged;
    // Spoils the second score only; the number of lines stays right. ParseScoreTable reads a score
    // that isn't a number as 0, so the inspection has to notice it.
    QTest::newRow("score not a number") << QByteArray(PlayerFile).replace("8900", "89x0") << PlayerTable::Damaged;
    QTest::newRow("unreadable") << UnreadableMark << PlayerTable::Damaged;
}

void TestScoreStore::playerTableIsInspected()
{
    QFETCH(QByteArray, file);
    QFETCH(PlayerTable, state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.dat"));
    // A folder of that name exists but can't be read as a file, which must come out as Damaged and
    // not as Absent. For NoFile neither branch runs and the path stays empty.
    if (file == UnreadableMark)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scores.dat")));
    else if (file != NoFile)
        QVERIFY(writeFile(path, file));
    QCOMPARE(InspectPlayerTable(path), state);
}

void TestScoreStore::tablesAreReadAndSavedWhereThePlanSays_data()
{
    QTest::addColumn<bool>("installedWritable");
    QTest::addColumn<QByteArray>("playerBefore");
    QTest::addColumn<QString>("firstLoaded");
    QTest::addColumn<QString>("savedTo");

    QTest::newRow("own install") << true << NoFile << "installed 1" << "installed";
    QTest::newRow("own install beside a player table") << true << PlayerFile << "installed 1" << "installed";
    QTest::newRow("shared, seeded from the installed") << false << NoFile << "installed 1" << "player";
    QTest::newRow("shared, the player's own") << false << PlayerFile << "player 1" << "player";
    QTest::newRow("shared, torn player table") << false << TornFile << "installed 1" << "player";
}

// A new best score is saved; the other file keeps its bytes.
void TestScoreStore::tablesAreReadAndSavedWhereThePlanSays()
{
    QFETCH(bool, installedWritable);
    QFETCH(QByteArray, playerBefore);
    QFETCH(QString, firstLoaded);
    QFETCH(QString, savedTo);
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("lib/scores.dat"));
    // The player's data folder does not exist before the first save.
    const QString player = dir.filePath(QStringLiteral("data/tamblor/scores.dat"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("lib")));
    QVERIFY(writeFile(installed, InstalledFile));
    // The folder is made only together with a table in it. In the "seeded from the installed" row
    // the save therefore has to create data/tamblor itself.
    if (playerBefore != NoFile) {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/tamblor")));
        QVERIFY(writeFile(player, playerBefore));
    }

    // Whether the installed file is writable is told to the store by this flag. In the shared rows
    // the file on disk could in fact be written, so its unchanged bytes show that the store obeys
    // the flag.
    ScoreStore store(installed, player, installedWritable);
    ScoreTable table;
    QVERIFY(store.Load(table));
    QCOMPARE(table.ScoreNames.size(), std::size_t(TableSize));
    QCOMPARE(QString::fromStdString(table.ScoreNames[0]), firstLoaded);

    // Higher than the top of either table, 5000 or 9000, so the new entry goes in whichever table
    // was loaded.
    table.InsertScore("New Best", 99999);
    const SaveResult saved = store.Save(table);
    QVERIFY2(saved.ok, saved.reason.c_str());
    const QString written = savedTo == "installed" ? installed : player;
    const QString untouched = savedTo == "installed" ? player : installed;
    QCOMPARE(QString::fromStdString(saved.path), QDir::toNativeSeparators(written));
    QCOMPARE(readFile(written), QByteArray::fromStdString(FormatScoreTable(table)));
    // In the "own install" row the untouched file is the player's and playerBefore is NoFile, so
    // this also checks that no player's table was created.
    QCOMPARE(readFile(untouched), untouched == installed ? InstalledFile : playerBefore);
    // Nothing of a damaged table is lost: it is kept beside the new one.
    QCOMPARE(readFile(player + ".damaged"), playerBefore == TornFile ? TornFile : NoFile);

    // The next start reads the saved table back.
    ScoreStore next(installed, player, installedWritable);
    ScoreTable reread;
    // In the seeded and torn rows the first load read the installed file, but this one must read
    // the player's, which the save has just made whole.
    QVERIFY(next.Load(reread));
    QCOMPARE(reread.ScoreNames, table.ScoreNames);
    QCOMPARE(reread.ScoreValues, table.ScoreValues);
}

// The player's table here is whole and the installed file is not writable, so the plan would read
// the player's. Load must still fail without the installed file, and must leave the caller's table
// empty.
void TestScoreStore::noInstalledTableMeansNoStart()
{
    QTemporaryDir dir;
    const QString player = dir.filePath(QStringLiteral("player.dat"));
    QVERIFY(writeFile(player, PlayerFile));
    ScoreStore store(dir.filePath(QStringLiteral("scores.dat")), player, false);
    ScoreTable table;
    QVERIFY(!store.Load(table));
    QVERIFY(table.ScoreNames.empty());
}

QTEST_GUILESS_MAIN(TestScoreStore)
#include "test_score_store.moc"
