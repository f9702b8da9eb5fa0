// The real program with settings it can't use or can't write: it starts, runs
// with the defaults and ends normally.
#include "tests/e2e/support/e2e.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace e2e;

namespace {

// Generous for a sanitized build on a busy machine.
constexpr int WaitMs = 30000;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "Orient Size Speed" as the settings file holds them.
QString storedSettings(const QString &path)
{
    const QSettings stored(path, QSettings::IniFormat);
    return QStringLiteral("%1 %2 %3")
        .arg(stored.value(QStringLiteral("Orient")).toString(), stored.value(QStringLiteral("Size")).toString(),
             stored.value(QStringLiteral("Speed")).toString());
}

const QString Defaults = QStringLiteral("0 2 3");

} // namespace

class TestUnusableSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void unusableValuesFallBackToDefaults_data();
    void unusableValuesFallBackToDefaults();
    void usableValuesApply();
    void unwritableSettingsFile_data();
    void unwritableSettingsFile();

private:
    // Starts the program in the test's home, notes where its window stands,
    // closes it and checks that it ended normally.
    void runOnce(QRect *placed);
    // In the test's home: the settings file, and the folder of the company
    // that holds it.
    QString settingsFile() const { return home_->settingsFilePath(); }
    QString companyFolder() const { return QFileInfo(settingsFile()).path(); }

    std::unique_ptr<ProgramHome> home_;
    QRect defaultPlace_;
};

void TestUnusableSettings::initTestCase()
{
    // The first run ever, without a settings file, shows the defaults and
    // writes them at exit.
    init();
    runOnce(&defaultPlace_);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(storedSettings(settingsFile()), Defaults);
}

void TestUnusableSettings::init()
{
    home_ = std::make_unique<ProgramHome>();
    QVERIFY2(home_->problem().isEmpty(), qPrintable(home_->problem()));
}

void TestUnusableSettings::runOnce(QRect *placed)
{
    ProgramRun game(*home_);
    QVERIFY(game.start());
    const WindowId window = game.waitForMainWindow(WaitMs);
    QVERIFY2(window, "the program shows no window");
    // Read once the manager has framed the window and the program has put
    // the frame in its place: a manager may first map it elsewhere.
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).top(), DockedTop, WaitMs);
    const std::optional<QRect> client = clientRect(window);
    QVERIFY(client);
    *placed = *client;
    QVERIFY(requestClose(window));
    QCOMPARE(game.waitForExit(WaitMs), std::optional<int>(0));
}

void TestUnusableSettings::unusableValuesFallBackToDefaults_data()
{
    QTest::addColumn<QByteArray>("contents");

    const QByteArray longDigits(100000, '1');
    QTest::newRow("no values") << QByteArray("[General]\n");
    QTest::newRow("empty values") << QByteArray("[General]\nOrient=\nSize=\nSpeed=\n");
    QTest::newRow("long values") << "[General]\nOrient=" + longDigits + "\nSize=" + longDigits + "\nSpeed=" + longDigits
            + "\n";
    QTest::newRow("not numbers") << QByteArray("[General]\nOrient=left\nSize=big\nSpeed=fast\n");
    QTest::newRow("out of range") << QByteArray("[General]\nOrient=-1\nSize=4\nSpeed=9\n");
    QTest::newRow("zero size and speed") << QByteArray("[General]\nSize=0\nSpeed=0\n");
    QTest::newRow("padded and signed") << QByteArray("[General]\nOrient=\" 1\"\nSize=+3\nSpeed=3.0\n");
    QTest::newRow("lists and other types")
        << QByteArray("[General]\nOrient=1, 1\nSize=@Invalid()\nSpeed=@Rect(1 2 3 4)\n");
    QTest::newRow("another group") << QByteArray("[Tamblor]\nOrient=1\nSize=3\nSpeed=5\n");
    QTest::newRow("not a settings file") << QByteArray("\x00\xff\xfe[General\nSize\x00=3\n\x80\x81=\xc3\n", 22);
}

void TestUnusableSettings::unusableValuesFallBackToDefaults()
{
    QFETCH(QByteArray, contents);
    QVERIFY(QDir().mkpath(companyFolder()));
    const QString path = settingsFile();
    QVERIFY(writeFile(path, contents));

    QRect placed;
    runOnce(&placed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(placed, defaultPlace_);
    QCOMPARE(storedSettings(path), Defaults);
}

// The counterpart that shows the file above is the one the program reads.
void TestUnusableSettings::usableValuesApply()
{
    QVERIFY(QDir().mkpath(companyFolder()));
    const QString path = settingsFile();
    QVERIFY(writeFile(path, "[General]\nOrient=1\nSize=3\nSpeed=5\n"));

    QRect placed;
    runOnce(&placed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(placed != defaultPlace_);
    // Docked left: only the frame's border lies left of the client area.
    QVERIFY2(placed.x() < 20, qPrintable(QString::number(placed.x())));
    QCOMPARE(storedSettings(path), QStringLiteral("1 3 5"));
}

void TestUnusableSettings::unwritableSettingsFile_data()
{
    QTest::addColumn<bool>("inPlaceOfFile"); // the obstacle stands where the file goes, or its folder
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("settings folder is a file") << false << false;
    QTest::newRow("settings file is a folder") << true << true;
    QTest::newRow("read-only settings folder") << false << true;
}

void TestUnusableSettings::unwritableSettingsFile()
{
    QFETCH(bool, inPlaceOfFile);
    QFETCH(bool, isFolder);
    const bool readOnly = QTest::currentDataTag() == QByteArray("read-only settings folder");
    if (readOnly && geteuid() == 0)
        QSKIP("root writes into read-only folders");

    const QString path = inPlaceOfFile ? settingsFile() : companyFolder();
    QVERIFY(isFolder ? QDir().mkpath(path) : writeFile(path, "in the way\n"));
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));

    QRect placed;
    runOnce(&placed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(placed, defaultPlace_);
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), isFolder);
    if (isFolder)
        QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    else
        QCOMPARE(after.size(), qint64(sizeof "in the way\n" - 1));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(TestUnusableSettings)
#include "test_unusable_settings.moc"
