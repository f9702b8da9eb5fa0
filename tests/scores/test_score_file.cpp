// Tests of ranking, name sanitising, and reading and writing the score file.
#include "scores/score_file_io.h"
#include "tests/support/score_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using scores::ScoreTable;

namespace {

// The names come from the helper in order, so {300, 100} gives "A" and "B".
ScoreTable tableOf(const QList<int> &values)
{
    return testsupport::scoreTableOf({values.begin(), values.end()});
}

// Ten scores in falling order with a tie at 400, so a full table and the rule for equal scores can
// be tested from the same list.
const QList<int> standard{500, 400, 400, 300, 250, 200, 150, 100, 50, 10};

// Ten entries given as "name=score", missing ones empty with score 0.
ScoreTable entries(const QStringList &pairs)
{
    ScoreTable table;
    // Always builds a full table: pairs past the tenth are ignored, and the default passed to
    // value() fills the gaps. The last equals sign splits the pair, so a name may contain one
    // itself. The score is stored as the text given, without conversion.
    for (int i = 0; i < scores::TableSize; ++i) {
        const QString pair = pairs.value(i, QStringLiteral("=0"));
        const qsizetype eq = pair.lastIndexOf(u'=');
        table.ScoreNames.push_back(pair.left(eq).toStdString());
        table.ScoreValues.push_back(pair.mid(eq + 1).toStdString());
    }
    return table;
}

// The lists as Qt text, so that a failing comparison shows them.
QStringList names(const ScoreTable &table)
{
    QStringList list;
    for (const std::string &name : table.ScoreNames)
        list.append(QString::fromStdString(name));
    return list;
}

QStringList values(const ScoreTable &table)
{
    QStringList list;
    for (const std::string &value : table.ScoreValues)
        list.append(QString::fromStdString(value));
    return list;
}

// Converts for comparison and printing only; the explicit size of std::string carries over, so NUL
// bytes are kept.
QByteArray bytesOf(const std::string &bytes)
{
    return QByteArray::fromStdString(bytes);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure too, so a test never goes on with half of its starting file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that can't be opened distinct from an empty one when the bytes are
    // compared.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Lets a ScoreTable serve as a data column; it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ScoreTable)

class TestScoreFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insertScore_data();
    void insertScore();
    void insertScoreIntoShortTable();
    void sanitizeName_data();
    void sanitizeName();
    void parse_data();
    void parse();
    void parseNeverBreaksTheTable_data();
    void parseNeverBreaksTheTable();
    void formatByteForByte();
    void formatKeepsTwentyLines();
    void saveAndLoadFromDisk();
    void loadOfMissingFileLeavesTable();
    void saveReplacesTheFileWhole();
    void failedSaveKeepsOldFileAndEntry_data();
    void failedSaveKeepsOldFileAndEntry();
    void scoreFileBesideExecutable();
    void installedTable();
};

void TestScoreFile::insertScore_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rank"); // index of the new entry; -1 when it stays out

    QTest::newRow("above all") << standard << 600 << 0;
    QTest::newRow("tie with the best") << standard << 500 << 1;
    // A new score goes below equal older ones: after 500, 400, 400 the next free index is 3. By
    // the same rule a score equal to the tenth stays out, since it would come eleventh.
    QTest::newRow("tie goes below both 400s") << standard << 400 << 3;
    QTest::newRow("between") << standard << 350 << 3;
    QTest::newRow("above the tenth only") << standard << 11 << 9;
    QTest::newRow("equal to the tenth") << standard << 10 << -1;
    QTest::newRow("below the tenth") << standard << -5 << -1;
    // Compared as text, "-15" would sort below "-20"; as a number it belongs above it, at index 5.
    QTest::newRow("negatives compare as numbers") << QList<int>{0, 0, -10, -10, -10, -20, -30, -40, -50, -100}
                                                   << -15 << 5;
    QTest::newRow("all equal, higher") << QList<int>(10, 70) << 80 << 0;
}

void TestScoreFile::insertScore()
{
    QFETCH(QList<int>, before);
    QFETCH(int, score);
    QFETCH(int, rank);

    ScoreTable table = tableOf(before);
    ScoreTable expected = table;
    // Inserts at the expected index and drops the eleventh entry, in both lists, because name and
    // score belong together only by index. With rank -1 the table must stay as it was.
    if (rank >= 0) {
        expected.ScoreNames.insert(expected.ScoreNames.begin() + rank, "New");
        expected.ScoreValues.insert(expected.ScoreValues.begin() + rank, std::to_string(score));
        expected.ScoreNames.pop_back();
        expected.ScoreValues.pop_back();
    }

    table.InsertScore("New", score);

    QCOMPARE(names(table), names(expected));
    QCOMPARE(values(table), values(expected));
}

void TestScoreFile::insertScoreIntoShortTable()
{
    // A table with room takes even a score lower than all others, and nothing falls out. "Low"
    // goes to the end, then "Mid" between 300 and 100.
    ScoreTable table = tableOf({300, 100});
    table.InsertScore("Low", 50);
    table.InsertScore("Mid", 200);
    QCOMPARE(names(table), (QStringList{"A", "Mid", "B", "Low"}));
    QCOMPARE(values(table), (QStringList{"300", "200", "100", "50"}));
}

void TestScoreFile::sanitizeName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // The limit is counted in UTF-16 units, as QString counts them, not in the bytes of the UTF-8
    // text handed to SanitizeName.
    const QString thirty(30, u'n');
    QTest::newRow("blanks kept, not trimmed") << " Ann  Lee " << " Ann  Lee ";
    QTest::newRow("empty") << "" << "";
    // Every control character becomes a blank of its own, so CR LF leaves two and a line end at
    // the close leaves one.
    QTest::newRow("line ends") << "Ann\r\nLee\n" << "Ann  Lee ";
    // The explicit length of 6 is needed, since the text would otherwise end at the NUL.
    QTest::newRow("tab, NUL and DEL") << QString::fromUtf8("a\tb\0c\x7f", 6) << "a b c ";
    QTest::newRow("C1 control") << QStringLiteral("x\u0085y") << "x y";
    QTest::newRow("line and paragraph separators") << QStringLiteral("x\u2028y\u2029") << "x y ";
    QTest::newRow("non-ASCII kept") << QStringLiteral("J\u00fcrgen \u00c5s") << QStringLiteral("J\u00fcrgen \u00c5s");
    QTest::newRow("thirty fit") << thirty << thirty;
    QTest::newRow("thirty-one cut") << thirty + "x" << thirty;
    // The pair takes two units, 29 + 2 = 31, so it goes as a whole and 29 letters remain. Cutting
    // at exactly 30 would leave half a character. In the next row 28 + 2 = 30 just fits.
    QTest::newRow("surrogate pair not split") << QString(29, u'n') + QStringLiteral("\U0001F600") << QString(29, u'n');
    QTest::newRow("surrogate pair that fits") << QString(28, u'n') + QStringLiteral("\U0001F600")
                                              << QString(28, u'n') + QStringLiteral("\U0001F600");
}

void TestScoreFile::sanitizeName()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(QString::fromStdString(scores::SanitizeName(typed.toStdString())), kept);
}

void TestScoreFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ScoreTable>("table");

    // Name and score lines alternate, ten pairs in all. The second name is empty, and its blank
    // line has to count as a name; skipping it would shift every later line.
    const QByteArray good = "Ann Lee\r\n900\r\n\r\n800\r\nBo\r\n800\r\nC\r\n700\r\nD\r\n600\r\n"
                            "E\r\n500\r\nF\r\n400\r\nG\r\n300\r\nH\r\n200\r\nI\r\n-5\r\n";
    const ScoreTable goodTable = entries({"Ann Lee=900", "=800", "Bo=800", "C=700", "D=600", "E=500", "F=400",
                                          "G=300", "H=200", "I=-5"});
    QTest::newRow("CR LF") << good << goodTable;
    // Works on a copy, because replace() changes the array it is called on.
    QTest::newRow("LF only") << QByteArray(good).replace("\r\n", "\n") << goodTable;
    QTest::newRow("mixed line ends, no final one") << QByteArray(good).replace("Bo\r\n", "Bo\n").chopped(2)
                                                   << goodTable;
    QTest::newRow("lines after the twentieth ignored") << good + "Extra\r\n99999\r\n" << goodTable;

    QTest::newRow("empty file") << QByteArray() << entries({});
    QTest::newRow("ends after a name") << QByteArray("Ann\r\n100\r\nBob\r\n") << entries({"Ann=100", "Bob=0"});
    QTest::newRow("ends inside a name") << QByteArray("Ann\r\n100\r\nBo") << entries({"Ann=100", "Bo=0"});
    // A score line has to be a whole number from end to end, with blanks around it allowed.
    // Trailing letters, a fraction, a hex prefix, an empty line or a value too large for int give
    // 0. The entries keep their file order: 42 stays fourth, below three zeros.
    QTest::newRow("non-numeric scores")
        << QByteArray("a\r\nabc\r\nb\r\n12abc\r\nc\r\n\r\nd\r\n 42 \r\ne\r\n-7\r\nf\r\n99999999999\r\n"
                      "g\r\n1.5\r\nh\r\n0x10\r\n")
        << entries({"a=0", "b=0", "c=0", "d=42", "e=-7", "f=0", "g=0", "h=0"});
    // Only LF ends a line, with a CR before it dropped; a CR elsewhere stays in the name until
    // sanitising turns it into a blank.
    QTest::newRow("lone CR inside a name") << QByteArray("Ann\rLee\r\n5\r\n") << entries({"Ann Lee=5"});
    // An over-long line is still consumed as one line, so "B" and 3 are read as the second entry
    // and not from the middle of the rubbish.
    QTest::newRow("over-long lines") << QByteArray(5000, 'x') + "\r\n" + QByteArray(5000, '7') + "\r\nB\r\n3\r\n"
                                     << entries({QString(30, u'x') + "=0", "B=3"});
    QTest::newRow("UTF-8 name") << QByteArray("J\xc3\xbcrgen\r\n10\r\n") << entries({QStringLiteral("J\u00fcrgen=10")});
}

void TestScoreFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ScoreTable, table);

    const ScoreTable parsed = scores::ParseScoreTable(bytes.toStdString());
    QCOMPARE(names(parsed), names(table));
    QCOMPARE(values(parsed), values(table));
}

void TestScoreFile::parseNeverBreaksTheTable_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte += char(i);
    QTest::newRow("every byte value") << everyByte.repeated(3);
    QTest::newRow("NULs") << QByteArray(100, '\0');
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r\r\r\n").repeated(10);
    // Bytes that can't start a character, and sequences cut off by the line end.
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\xc3\r\n\xc3\r\n\xf0\x9f\r\n1\r\n");
    // One mebibyte without a line end.
    QTest::newRow("one huge line") << QByteArray(1 << 20, 'z');
}

void TestScoreFile::parseNeverBreaksTheTable()
{
    QFETCH(QByteArray, bytes);

    const ScoreTable table = scores::ParseScoreTable(bytes.toStdString());
    // These checks come first because the loop indexes both lists up to TableSize, and a failed
    // QCOMPARE leaves the function.
    QCOMPARE(table.ScoreNames.size(), std::size_t(scores::TableSize));
    QCOMPARE(table.ScoreValues.size(), std::size_t(scores::TableSize));
    for (int i = 0; i < scores::TableSize; ++i) {
        // A parsed name is already in its final form: sanitising it again changes nothing.
        QCOMPARE(scores::SanitizeName(table.ScoreNames[i]), table.ScoreNames[i]);
        // The stored text must be the plain decimal form of its number, so " 42 " from a file is
        // kept as "42".
        QCOMPARE(std::to_string(table.scoreAt(i)), table.ScoreValues[i]);
    }
    // Two line ends for each entry and no more, which shows that no name smuggles in a line of its
    // own.
    QCOMPARE(bytesOf(scores::FormatScoreTable(table)).count("\r\n"), 2 * scores::TableSize);
}

void TestScoreFile::formatByteForByte()
{
    const ScoreTable table = entries({"Ann Lee=900", "=800", QStringLiteral("J\u00fcrgen=700"), " x =-5"});
    // Every line ends in CR LF, the last included, and an unused entry is an empty line followed
    // by 0. Four entries are given, so six such pairs fill the table up to ten.
    const QByteArray expected = "Ann Lee\r\n900\r\n\r\n800\r\nJ\xc3\xbcrgen\r\n700\r\n x \r\n-5\r\n"
                                + QByteArray("\r\n0\r\n").repeated(6);
    QCOMPARE(bytesOf(scores::FormatScoreTable(table)), expected);
    const ScoreTable reread = scores::ParseScoreTable(expected.toStdString());
    QCOMPARE(names(reread), names(table));
    QCOMPARE(values(reread), values(table));
}

void TestScoreFile::formatKeepsTwentyLines()
{
    // A table filled by hand, not through InsertScore or the file.
    ScoreTable table = entries({"two\r\nlines=1", QString(40, u'w') + "=2"});
    // Leaves nine names against ten scores; the absent tenth name has to come out as an empty
    // line. The line end inside the first name and the length of the second show that formatting
    // sanitises as well, so the file holds twenty lines whatever the table contains.
    table.ScoreNames.pop_back();
    const QByteArray expected = "two  lines\r\n1\r\n" + QByteArray(30, 'w') + "\r\n2\r\n"
                                + QByteArray("\r\n0\r\n").repeated(8);
    QCOMPARE(bytesOf(scores::FormatScoreTable(table)), expected);
}

void TestScoreFile::saveAndLoadFromDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("scores.dat");
    ScoreTable table = tableOf(standard);
    // 450 and 420 land at indexes 1 and 2, pushing out the scores 50 and 10. A trailing blank and
    // an empty name are the two names that a trimming or blank-skipping reader would lose.
    table.InsertScore("With blanks ", 450);
    table.InsertScore("", 420);

    const scores::SaveResult result = scores::SaveScoreTable(path, table);
    QVERIFY2(result.ok, result.reason.c_str());
    QCOMPARE(readFile(path), bytesOf(scores::FormatScoreTable(table)));

    ScoreTable loaded;
    QVERIFY(scores::LoadScoreTable(path, loaded));
    QCOMPARE(names(loaded), names(table));
    QCOMPARE(values(loaded), values(table));
}

void TestScoreFile::loadOfMissingFileLeavesTable()
{
    QTemporaryDir dir;
    ScoreTable table = tableOf(standard);
    // A first start without a score file is an ordinary case: the load reports false and the
    // caller's table stays usable.
    QVERIFY(!scores::LoadScoreTable(dir.filePath("scores.dat"), table));
    // A path that exists but is a folder has to fail in the same way.
    QVERIFY(!scores::LoadScoreTable(dir.path(), table));
    QCOMPARE(table.ScoreValues.size(), std::size_t(scores::TableSize));
}

void TestScoreFile::saveReplacesTheFileWhole()
{
    // A second name for the old file sees whether the save wrote into the old
    // file (truncating it first) or replaced it with a complete new one.
    QTemporaryDir dir;
    const QString path = dir.filePath("scores.dat");
    const QByteArray old = bytesOf(scores::FormatScoreTable(tableOf(standard)));
    QVERIFY(writeFile(path, old));
    // A hard link shares the file's contents, not just its name. link() is a plain system call, so
    // the paths go through encodeName to reach it in the file system's encoding; 0 means success.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("old")).constData()), 0);

    ScoreTable table = tableOf(standard);
    table.InsertScore("New", 1000);
    QVERIFY(scores::SaveScoreTable(path, table).ok);

    QCOMPARE(readFile(path), bytesOf(scores::FormatScoreTable(table)));
    QCOMPARE(readFile(dir.filePath("old")), old);
    // No temporary file may stay behind beside the two expected ones.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"old", "scores.dat"}));
}

void TestScoreFile::failedSaveKeepsOldFileAndEntry_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("file is a folder") << "folder";
    QTest::newRow("no room for a new file beside the old") << "long-name";
    QTest::newRow("read-only folder") << "read-only";
}

// Each setup makes the save fail for a different cause, then the same checks run: a reason is
// given, the warning names the file, the new entry stays in memory, and an old file keeps its
// bytes.
void TestScoreFile::failedSaveKeepsOldFileAndEntry()
{
    QFETCH(QString, setup);
    QTemporaryDir dir;
    const QByteArray old = bytesOf(scores::FormatScoreTable(tableOf(standard)));
    QString path = dir.filePath("scores.dat");
    if (setup == "missing") {
        path = dir.filePath("gone/scores.dat");
    } else if (setup == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("scores.dat"));
    } else if (setup == "long-name") {
        // The name just fits the file system; the new file's longer name doesn't.
        path = dir.filePath(QString(250, u's'));
        QVERIFY(writeFile(path, old));
    } else {
        // The superuser isn't bound by folder permissions, so the save would succeed and the case
        // would prove nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(writeFile(path, old));
        // Without write permission on the folder no file can be created or renamed in it. The old
        // file is written first for that reason.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    ScoreTable table = tableOf(standard);
    table.InsertScore("Kept", 450);
    const scores::SaveResult result = scores::SaveScoreTable(path, table);
    // Write permission comes back before any check, because a failing check returns at once and
    // the temporary folder could then not be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!result.ok);
    QVERIFY(!result.reason.empty());
    const QString warning = QString::fromStdString(scores::SaveWarningText(result));
    // The warning is built from the result alone, so SaveScoreTable has to record the path in it,
    // not just the reason.
    QVERIFY2(warning.contains(QDir::toNativeSeparators(path)), qPrintable(warning));
    // 450 ranks second, below 500. A failed save must not take the entry back out of the table.
    QCOMPARE(table.ScoreNames.at(1), std::string("Kept"));
    // True only for the two setups that wrote an old file; the others have nothing to compare.
    if (QFileInfo(path).isFile())
        QCOMPARE(readFile(path), old);
}

void TestScoreFile::scoreFileBesideExecutable()
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // A path built from the working directory would now point into this other folder and fail the
    // comparison.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString path = scores::ScoreFilePath();
    // Put back before the checks, so a failure can't leave later tests in a folder that is about
    // to be deleted.
    QDir::setCurrent(before);
    QCOMPARE(path, QDir(QCoreApplication::applicationDirPath()).filePath("scores.dat"));
    QVERIFY(QFileInfo(path).isAbsolute());
}

// The source folder is a string literal fixed at compile time, while TAMBLOR_BIN_DIR is read from
// the environment, so the last check passes only when the test is run with that variable set.
void TestScoreFile::installedTable()
{
    const QByteArray bytes = readFile(TAMBLOR_DATA_SOURCE_DIR "/scores.dat");
    const ScoreTable table = scores::ParseScoreTable(bytes.toStdString());
    // Parsing and formatting again must reproduce the shipped file exactly, so it already has CR
    // LF ends, ten entries and sanitised names. If the file can't be read, the marker text fails
    // here.
    QCOMPARE(bytesOf(scores::FormatScoreTable(table)), bytes);
    for (int i = 0; i < scores::TableSize; ++i) {
        QVERIFY(!table.ScoreNames[i].empty());
        // Parsing doesn't sort, so the file itself has to list the scores from high to low; ties
        // are allowed.
        if (i > 0)
            QVERIFY(table.scoreAt(i - 1) >= table.scoreAt(i));
    }
    // The build puts the table beside the program, where the program looks for it.
    QVERIFY(QFileInfo(qEnvironmentVariable("TAMBLOR_BIN_DIR") + "/scores.dat").isFile());
}

QTEST_GUILESS_MAIN(TestScoreFile)
#include "test_score_file.moc"
