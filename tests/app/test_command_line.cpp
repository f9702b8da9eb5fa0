// The program's command line, run for real: help and version on the terminal,
// Qt's own options left to Qt, everything else refused with one line and exit
// code 2, and never a window.
#include "app/command_line.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    // Stays -1 for a run that did not end normally, which matches neither success nor the refusal
    // code, so such a run fails the exit code check.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Without a display a window, or even a window-system connection, would end
// the program with Qt's own complaint instead of these answers.
void startProgram(QProcess &program, const QStringList &arguments, const QString &privateFolder = {})
{
    // A copy of the test's own environment; the changes below reach the started program only.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // xcb needs a display, and the variables naming one are gone, so any attempt to connect fails.
    // A -platform argument takes precedence over this variable, which is how the tests that start
    // the game get by.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!privateFolder.isEmpty()) {
        // A run that really starts the game gets a folder of its own for configuration and runtime
        // files, apart from the user's.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), privateFolder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), privateFolder);
    }
    // Has to come before start, since the environment is handed over when the process is launched.
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("TAMBLOR_BIN_DIR") + QStringLiteral("/tamblor"), arguments);
}

Outcome runProgram(const QStringList &arguments)
{
    QProcess program;
    startProgram(program, arguments);
    // A program that cannot be started, crashes or runs longer than 20 seconds gives the default
    // outcome. One still running is killed when `program` is destroyed.
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

// Each row launches the built executable from the folder named by TAMBLOR_BIN_DIR and judges it
// from outside, by exit code and output or by its staying alive.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpAndVersionAnswer_data();
    void helpAndVersionAnswer();
    void otherArgumentsAreRefused_data();
    void otherArgumentsAreRefused();
    void qtOptionsAloneStartTheGame_data();
    void qtOptionsAloneStartTheGame();
};

void TestCommandLine::helpAndVersionAnswer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    // The complete line with its newline. The help rows give just the first word, because the
    // expected text is compared as a prefix.
    const QByteArray version = "tamblor " TAMBLOR_VERSION "\n";
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage: ");
    QTest::newRow("-h") << QStringList{"-h"} << QByteArray("Usage: ");
    QTest::newRow("help beats version") << QStringList{"--version", "--help"} << QByteArray("Usage: ");
    // Mixes one and two dashes, and values given as the next argument or after an equals sign.
    // ":7" and "1a2b" must be taken as option values, not as stray arguments.
    QTest::newRow("Qt's options beside") << QStringList{"-display", ":7", "--session", "1a2b", "-style=fusion",
                                                        "-reverse", "--version", "-platform", "offscreen"}
                                         << version;
}

void TestCommandLine::helpAndVersionAnswer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    const Outcome outcome = runProgram(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.startsWith(expected), outcome.out.constData());
    if (expected.startsWith("Usage")) {
        QVERIFY(outcome.out.contains("tamblor [options]"));
        QVERIFY(outcome.out.contains("--help"));
        QVERIFY(outcome.out.contains("--version"));
    }
    // An answer that was asked for belongs on standard output alone.
    QCOMPARE(outcome.err, QByteArray());
}

void TestCommandLine::otherArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << QByteArray("fullscreen");
    QTest::newRow("a file") << QStringList{"scores.dat"} << QByteArray("scores.dat");
    // This option needs a value; as the last argument it has none and is refused by name.
    QTest::newRow("Qt's option without its value") << QStringList{"-session"} << QByteArray("'-session'");
    QTest::newRow("Qt's option and another") << QStringList{"-style", "fusion", "--fullscreen"}
                                             << QByteArray("fullscreen");
    // After a double dash everything is a plain argument, even when it is spelled like one of Qt's
    // options.
    QTest::newRow("Qt's option after a double dash") << QStringList{"--", "-reverse"} << QByteArray("-reverse");
    QTest::newRow("Qt's options' help") << QStringList{"--help-all"} << QByteArray("help-all");
    // Asking for help does not excuse a surplus argument: the refusal wins.
    QTest::newRow("help with more") << QStringList{"--help", "extra"} << QByteArray("extra");
    QTest::newRow("version with a value") << QStringList{"--version=2"} << QByteArray("version");
    QTest::newRow("bare double dash") << QStringList{"--"} << QByteArray("--");
    // An empty argument would be invisible in the message, so a pair of quotes has to show it.
    QTest::newRow("empty") << QStringList{""} << QByteArray("''");
}

void TestCommandLine::otherArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, named);
    const Outcome outcome = runProgram(arguments);
    QCOMPARE(outcome.exitCode, app::RefusedArgumentsExitCode);
    QCOMPARE(outcome.out, QByteArray());
    // Exactly one newline, and that at the end, means a single complete line.
    QVERIFY2(outcome.err.startsWith("tamblor: ") && outcome.err.count('\n') == 1 && outcome.err.endsWith('\n'),
             outcome.err.constData());
    QVERIFY2(outcome.err.contains(named), outcome.err.constData());
}

void TestCommandLine::qtOptionsAloneStartTheGame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("platform") << QStringList{"-platform", "offscreen"};
    // As the session manager restores a session after a log-in.
    QTest::newRow("session, style, two dashes")
        << QStringList{"-session", "10d7a3f1e2000170000000", "--platform", "offscreen", "-style", "fusion"};
}

// With no display the program could only stay up on the platform that its
// arguments gave Qt; a refusal ends it at once.
void TestCommandLine::qtOptionsAloneStartTheGame()
{
    QFETCH(QStringList, arguments);
    // Declared before the process and so destroyed after it: the folder outlives the program that
    // uses it.
    const QTemporaryDir privateFolder;
    QVERIFY(privateFolder.isValid());
    QProcess program;
    startProgram(program, arguments, privateFolder.path());
    QVERIFY(program.waitForStarted());
    // Still running after 1.5 seconds counts as started, so here a false result is the good one.
    // Each passing row therefore takes at least that long.
    const bool ended = program.waitForFinished(1500);
    program.kill();
    // Waits for the killed process to be gone before its error output is read and its folder
    // removed.
    program.waitForFinished();
    QVERIFY2(!ended, program.readAllStandardError().constData());
}

// The test itself needs no window system; only the programs it starts deal with one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
