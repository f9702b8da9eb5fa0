// How the real program ends, and how it keeps its window: a box closed while
// the window is hidden leaves the program running; Exit or the close box ends
// it at once whatever box or dialog is open; a screen that changes size takes
// the docked window and its reveal zone to the new edge.
#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/screen_grab.h"
#include "tests/e2e/support/tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace e2e;

namespace {

constexpr int WaitMs = 10000;
#if defined(__SANITIZE_ADDRESS__)
// The leak check that ends a sanitized run takes time of its own.
constexpr int EndWithinMs = 5000;
#else
constexpr int EndWithinMs = 1000;
#endif
const QString AboutTitle = QStringLiteral("Tamblor - About");
const QString TableTitle = QStringLiteral("Tamblor - Table of Scores");
const QString NameTitle = QStringLiteral("Congratulations!!!");
const QString WarningTitle = QStringLiteral("Tamblor - WARNING!");
const QSize FullScreen(1280, 1024);
const QSize SmallerScreen(1024, 768);

// The program with a driver that plays a game to its end on "end".
QString endingProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tamblor_ending"));
}

// Ten entries; the ending move's 30 points enter the table when the lowest is below.
bool writeScores(const ProgramHome &home, int lowest)
{
    QByteArray text;
    for (int entry = 0; entry < 10; ++entry)
        text += "Entry " + QByteArray::number(entry + 1) + "\r\n" + QByteArray::number(lowest + 10 * (9 - entry))
            + "\r\n";
    QFile file(home.scoreFilePath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

void storeSpeed(const ProgramHome &home, const QString &speed)
{
    QSettings stored(home.settingsFilePath(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("Speed"), speed);
}

// The game-over box bears the main window's title.
WindowId waitForGameOverBox(ProgramRun &run, WindowId mainWindow)
{
    QElapsedTimer waited;
    waited.start();
    while (run.isRunning() && waited.elapsed() < WaitMs) {
        for (const WindowId window : findWindows(MainWindowTitle, run.pid())) {
            if (window != mainWindow)
                return window;
        }
        QTest::qWait(50);
    }
    return 0;
}

bool xrandr(const QStringList &arguments)
{
    return runTool(QStringLiteral("xrandr"), arguments).ok;
}

// The output's mode switched as a new monitor or a new resolution would; the
// mode is made up on the spot, which Xvfb accepts.
bool setScreenSize(QSize size)
{
    const ToolResult query = runTool(QStringLiteral("xrandr"), {QStringLiteral("-q")});
    const QRegularExpressionMatch output
        = QRegularExpression(QStringLiteral("^(\\S+) connected"), QRegularExpression::MultilineOption)
              .match(QString::fromLatin1(query.output));
    if (!query.ok || !output.hasMatch())
        return false;
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (!QString::fromLatin1(query.output).contains(QRegularExpression(QStringLiteral("^\\s+") + mode + "\\s",
                                                                       QRegularExpression::MultilineOption))) {
        const int w = size.width();
        const int h = size.height();
        if (!xrandr({QStringLiteral("--newmode"), mode, QStringLiteral("60"), QString::number(w),
                     QString::number(w + 48), QString::number(w + 152), QString::number(w + 304), QString::number(h),
                     QString::number(h + 3), QString::number(h + 7), QString::number(h + 30)})
            || !xrandr({QStringLiteral("--addmode"), output.captured(1), mode}))
            return false;
    }
    return xrandr({QStringLiteral("--fb"), mode, QStringLiteral("--output"), output.captured(1), QStringLiteral("--mode"),
                   mode});
}

std::optional<board::Board> boardOnScreen(WindowId window)
{
    const std::optional<QRect> client = clientRect(window);
    const std::optional<BoardLayout> layout = client ? boardLayoutOf(*client) : std::nullopt;
    if (!layout)
        return std::nullopt;
    return readBoard(grabScreen(*client), *layout);
}

// A fake opener of the help page on the PATH: it notes its process and waits,
// as a browser that has not finished starting would.
class SlowOpener {
public:
    SlowOpener() : path_(qgetenv("PATH"))
    {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\necho $$ > '" + marker().toLocal8Bit() + ".part'\nmv '" + marker().toLocal8Bit()
                     + ".part' '" + marker().toLocal8Bit() + "'\nexec sleep 60\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ':' + path_);
    }
    ~SlowOpener()
    {
        qputenv("PATH", path_);
        QFile file(marker());
        if (file.open(QIODevice::ReadOnly)) {
            if (const int pid = file.readAll().trimmed().toInt(); pid > 0)
                ::kill(pid, SIGTERM);
        }
    }
    bool started() const { return QFile::exists(marker()); }

private:
    QString marker() const { return dir_.filePath(QStringLiteral("opened")); }

    QTemporaryDir dir_;
    QByteArray path_;
};

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void gameOverBoxClosedWhileHiddenLeavesTheProgramRunning();
    void exitOrCloseBoxEndsAtOnceWhateverIsOpen_data();
    void exitOrCloseBoxEndsAtOnceWhateverIsOpen();
    void closeBoxKeepsTheScoreOfAnOpenNameDialog_data();
    void closeBoxKeepsTheScoreOfAnOpenNameDialog();
    void dockedWindowFollowsAScreenThatChangesSize_data();
    void dockedWindowFollowsAScreenThatChangesSize();
};

// The pointer away from both edges, so that no hidden window comes back by chance.
void ProgramEndTest::init()
{
    const QSize screen = screenSize();
    QVERIFY(moveMouse({screen.width() / 2, screen.height() / 2}));
}

void ProgramEndTest::cleanup()
{
    if (screenSize() != FullScreen)
        QVERIFY(setScreenSize(FullScreen));
}

void ProgramEndTest::gameOverBoxClosedWhileHiddenLeavesTheProgramRunning()
{
    ProgramHome home(endingProgram());
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    storeSpeed(home, QStringLiteral("5"));
    ProgramRun run(home);
    const WindowId window = startDocked(run);
    QVERIFY(window);
    const QRect docked = outerFrame(window);

    QVERIFY(run.send("end\n"));
    const WindowId box = waitForGameOverBox(run, window);
    QVERIFY(box);
    std::optional<board::Board> finished;
    QTRY_VERIFY_WITH_TIMEOUT((finished = boardOnScreen(window)) && !findMove(*finished), WaitMs);

    QVERIFY(activateWindow(window));
    QVERIFY(pressKeys({QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(window), WaitMs);
    QVERIFY(activateWindow(box));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(box), WaitMs);
    QVERIFY(!run.waitForExit(1000));

    QVERIFY(moveMouse({screenSize().width() - 1, docked.center().y()}));
    QTRY_VERIFY_WITH_TIMEOUT(isMapped(window), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window), docked, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(boardOnScreen(window), finished, WaitMs);

    QVERIFY(pressKeys({QStringLiteral("F2")}));
    std::optional<board::Board> dealt;
    QTRY_VERIFY_WITH_TIMEOUT((dealt = boardOnScreen(window)) && findMove(*dealt), WaitMs);
}

void ProgramEndTest::exitOrCloseBoxEndsAtOnceWhateverIsOpen_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("byExit"); // Game > Exit, or else the close box
    // Modal dialogs block the menu: only the close box reaches the program.
    QTest::newRow("game-over box, Exit") << "game over" << true;
    QTest::newRow("game-over box, close box") << "game over" << false;
    QTest::newRow("About box, close box") << "about" << false;
    QTest::newRow("table of scores, close box") << "table" << false;
    QTest::newRow("name dialog, close box") << "name" << false;
    QTest::newRow("failed-save warning, close box") << "save warning" << false;
    QTest::newRow("help page opener, Exit") << "help" << true;
}

void ProgramEndTest::exitOrCloseBoxEndsAtOnceWhateverIsOpen()
{
    QFETCH(QString, open);
    QFETCH(bool, byExit);
    SlowOpener opener;
    ProgramHome home(endingProgram());
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    const bool qualifies = open == "name" || open == "save warning";
    QVERIFY(writeScores(home, qualifies ? 10 : 900));
    storeSpeed(home, QStringLiteral("5"));
    ProgramRun run(home);
    const WindowId window = startDocked(run);
    QVERIFY(window);
    QVERIFY(activateWindow(window));

    WindowId opened = 0;
    if (open == "game over") {
        QVERIFY(run.send("end\n"));
        opened = waitForGameOverBox(run, window);
    } else if (open == "about") {
        QVERIFY(pressKeys({QStringLiteral("alt+h"), QStringLiteral("a")}));
        opened = run.waitForWindow(AboutTitle);
    } else if (open == "table") {
        QVERIFY(pressKeys({QStringLiteral("alt+g"), QStringLiteral("t")}));
        opened = run.waitForWindow(TableTitle);
    } else if (open == "name") {
        QVERIFY(run.send("end\n"));
        opened = run.waitForWindow(NameTitle);
    } else if (open == "save warning") {
        QVERIFY(run.send("end\n"));
        const WindowId name = run.waitForWindow(NameTitle);
        QVERIFY(name);
        // A folder where the score file was: the save fails, even for root.
        QVERIFY(QFile::remove(home.scoreFilePath()));
        QVERIFY(QDir().mkdir(home.scoreFilePath()));
        QVERIFY(activateWindow(name));
        QVERIFY(pressKeys({QStringLiteral("S"), QStringLiteral("Return")}));
        opened = run.waitForWindow(WarningTitle);
    } else if (open == "help") {
        QVERIFY(pressKeys({QStringLiteral("F1")}));
        QTRY_VERIFY_WITH_TIMEOUT(opener.started(), WaitMs);
        opened = window;
    }
    QVERIFY2(opened, qPrintable(open));
    QVERIFY(run.isRunning());

    // The settings are written afresh on the way out.
    QVERIFY(QFile::remove(home.settingsFilePath()));
    if (byExit) {
        QVERIFY(activateWindow(window));
        QVERIFY(pressKeys({QStringLiteral("alt+g"), QStringLiteral("x")}));
    } else {
        QVERIFY(requestClose(window));
    }
    QElapsedTimer ending;
    ending.start();
    QCOMPARE(run.waitForExit(WaitMs), std::optional<int>(0));
    QVERIFY2(ending.elapsed() < EndWithinMs, qPrintable(QStringLiteral("%1 ms").arg(ending.elapsed())));

    QSettings stored(home.settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Orient")).toString(), QStringLiteral("0"));
    QCOMPARE(stored.value(QStringLiteral("Size")).toString(), QStringLiteral("2"));
    QCOMPARE(stored.value(QStringLiteral("Speed")).toString(), QStringLiteral("5"));
}

void ProgramEndTest::closeBoxKeepsTheScoreOfAnOpenNameDialog_data()
{
    QTest::addColumn<QStringList>("typed"); // keys pressed in the name dialog
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("name typed so far") << QStringList{"A", "n", "n"} << QByteArray("Ann");
    // The first dialog of a run offers an empty name.
    QTest::newRow("nothing typed") << QStringList{} << QByteArray();
}

void ProgramEndTest::closeBoxKeepsTheScoreOfAnOpenNameDialog()
{
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, name);
    ProgramHome home(endingProgram());
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    QVERIFY(writeScores(home, 10));
    storeSpeed(home, QStringLiteral("5"));
    ProgramRun run(home);
    const WindowId window = startDocked(run);
    QVERIFY(window);
    QVERIFY(run.send("end\n"));
    const WindowId dialog = run.waitForWindow(NameTitle);
    QVERIFY(dialog);
    if (!typed.isEmpty()) {
        QVERIFY(activateWindow(dialog));
        QVERIFY(pressKeys(typed));
    }

    QVERIFY(requestClose(window));
    QCOMPARE(run.waitForExit(WaitMs), std::optional<int>(0));
    QFile file(home.scoreFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The ending move's 30 points rank ninth, below the 30 already there.
    QCOMPARE(lines.value(16), name + "\r");
    QCOMPARE(lines.value(17), QByteArray("30\r"));
    QCOMPARE(lines.value(18), QByteArray("Entry 9\r"));
}

void ProgramEndTest::dockedWindowFollowsAScreenThatChangesSize_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("rootOnly"); // the root resized, its output left as it was
    QTest::newRow("shown window, new mode") << false << false;
    QTest::newRow("hidden window, new mode") << true << false;
    QTest::newRow("hidden window, root resized alone") << true << true;
}

void ProgramEndTest::dockedWindowFollowsAScreenThatChangesSize()
{
    QFETCH(bool, hidden);
    QFETCH(bool, rootOnly);
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    ProgramRun run(home);
    const WindowId window = startDocked(run);
    QVERIFY(window);
    const QSize frame = outerFrame(window).size();
    if (hidden) {
        QVERIFY(pressKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(window), WaitMs);
    }

    if (rootOnly) {
        // xrandr complains that the output no longer fits, but the root shrinks.
        runTool(QStringLiteral("xrandr"), {QStringLiteral("--fb"), QStringLiteral("%1x%2")
                                                                     .arg(SmallerScreen.width())
                                                                     .arg(SmallerScreen.height())});
    } else {
        QVERIFY(setScreenSize(SmallerScreen));
    }
    QTRY_COMPARE_WITH_TIMEOUT(screenSize(), SmallerScreen, WaitMs);
    const QRect docked(QPoint(SmallerScreen.width() - frame.width(), DockedTop), frame);
    if (hidden) {
        QTest::qWait(500);
        QVERIFY(!isMapped(window));
        QVERIFY(moveMouse({SmallerScreen.width() - 1, docked.center().y()}));
        QTRY_VERIFY_WITH_TIMEOUT(isMapped(window), WaitMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window), docked, WaitMs);
}

QTEST_GUILESS_MAIN(ProgramEndTest)
#include "test_program_end.moc"
