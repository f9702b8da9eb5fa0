// The real program with settings it can't use or can't write: it starts, runs
// with the defaults and ends normally.
#include "tests/hardening/real_program.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

const QString Company = QStringLiteral("Quennick Software");
const QString SettingsFile = QStringLiteral("Quennick Software/Tamblor.conf");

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
    // Starts the program with the test's settings folder, notes where its
    // window stands, closes it and checks that it ended normally.
    void runOnce(QString *geometry);

    hardening::ProgramFolder folder_;
    std::unique_ptr<QTemporaryDir> configHome_;
    QString defaultGeometry_;
};

void TestUnusableSettings::initTestCase()
{
    QVERIFY2(folder_.isValid(), "no copy of the built program (TAMBLOR_BIN_DIR)");
    // The first run ever, without a settings file, shows the defaults and
    // writes them at exit.
    init();
    runOnce(&defaultGeometry_);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(storedSettings(configHome_->filePath(SettingsFile)), Defaults);
}

void TestUnusableSettings::init()
{
    configHome_ = std::make_unique<QTemporaryDir>();
    QVERIFY(configHome_->isValid());
}

void TestUnusableSettings::runOnce(QString *geometry)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome_->path());
    hardening::RunningGame game(folder_.program(), environment);
    const QString window = game.waitForWindow();
    QVERIFY2(!window.isEmpty(), "the program shows no window");
    QCOMPARE(hardening::WindowTitle(window), QStringLiteral("Tamblor"));
    *geometry = hardening::WindowGeometry(window);
    QVERIFY(hardening::CloseWindow(window));
    QVERIFY(game.waitForExit());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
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
    QVERIFY(QDir(configHome_->path()).mkdir(Company));
    const QString path = configHome_->filePath(SettingsFile);
    QVERIFY(writeFile(path, contents));

    QString geometry;
    runOnce(&geometry);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(geometry, defaultGeometry_);
    QCOMPARE(storedSettings(path), Defaults);
}

// The counterpart that shows the file above is the one the program reads.
void TestUnusableSettings::usableValuesApply()
{
    QVERIFY(QDir(configHome_->path()).mkdir(Company));
    const QString path = configHome_->filePath(SettingsFile);
    QVERIFY(writeFile(path, "[General]\nOrient=1\nSize=3\nSpeed=5\n"));

    QString geometry;
    runOnce(&geometry);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(geometry != defaultGeometry_, qPrintable(geometry));
    // Docked left: only the frame's border lies left of the client area.
    QVERIFY2(geometry.section(u',', 0, 0).toInt() < 20, qPrintable(geometry));
    QCOMPARE(storedSettings(path), QStringLiteral("1 3 5"));
}

void TestUnusableSettings::unwritableSettingsFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("settings folder is a file") << Company << false;
    QTest::newRow("settings file is a folder") << SettingsFile << true;
    QTest::newRow("read-only settings folder") << Company << true;
}

void TestUnusableSettings::unwritableSettingsFile()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, isFolder);
    const bool readOnly = QTest::currentDataTag() == QByteArray("read-only settings folder");
    if (readOnly && geteuid() == 0)
        QSKIP("root writes into read-only folders");

    const QString path = configHome_->filePath(obstacle);
    QVERIFY(isFolder ? QDir().mkpath(path) : writeFile(path, "in the way\n"));
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));

    QString geometry;
    runOnce(&geometry);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(geometry, defaultGeometry_);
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
