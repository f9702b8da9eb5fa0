// The real program's single-instance lock: a killed copy never blocks the next
// start, and a start while a copy runs is refused without disturbing it.
#include "tests/hardening/real_program.h"

#include <QTest>
#include <QThread>

using hardening::RunningGame;

class TestSecondCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedCopyNeverBlocksTheNextStart_data();
    void killedCopyNeverBlocksTheNextStart();
    void startWhileRunningIsRefused();

private:
    hardening::ProgramFolder folder_;
    const QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

void TestSecondCopy::initTestCase()
{
    QVERIFY2(folder_.isValid(), "no copy of the built program (TAMBLOR_BIN_DIR)");
}

void TestSecondCopy::killedCopyNeverBlocksTheNextStart_data()
{
    QTest::addColumn<int>("killAfterMs");
    QTest::addColumn<bool>("afterWindow");
    // While it is still starting up, and then at a few moments of its run.
    QTest::newRow("at once") << 0 << false;
    QTest::newRow("while starting") << 150 << false;
    QTest::newRow("with its window shown") << 0 << true;
    QTest::newRow("a while after its window showed") << 1000 << true;
}

void TestSecondCopy::killedCopyNeverBlocksTheNextStart()
{
    QFETCH(int, killAfterMs);
    QFETCH(bool, afterWindow);

    RunningGame first(folder_.program(), environment_);
    QVERIFY(first.running());
    if (afterWindow)
        QVERIFY(!first.waitForWindow().isEmpty());
    QThread::msleep(killAfterMs);
    first.kill();
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);

    RunningGame next(folder_.program(), environment_);
    const QString window = next.waitForWindow();
    QVERIFY2(!window.isEmpty(), "the start after a killed copy shows no window");
    QCOMPARE(hardening::WindowTitle(window), QStringLiteral("Tamblor"));
    QVERIFY(hardening::CloseWindow(window));
    QVERIFY(next.waitForExit());
    QCOMPARE(next.exitStatus(), QProcess::NormalExit);
    QCOMPARE(next.exitCode(), 0);
}

void TestSecondCopy::startWhileRunningIsRefused()
{
    RunningGame first(folder_.program(), environment_);
    const QString window = first.waitForWindow();
    QVERIFY(!window.isEmpty());
    const QString geometry = hardening::WindowGeometry(window);

    for (int attempt = 0; attempt < 2; ++attempt) {
        RunningGame second(folder_.program(), environment_);
        const QString box = second.waitForWindow();
        QVERIFY2(!box.isEmpty(), "a second copy shows no warning box");
        QVERIFY2(hardening::WindowTitle(box).startsWith(QStringLiteral("Tamblor - WARNING!")),
                 qPrintable(hardening::WindowTitle(box)));
        QVERIFY(hardening::PressKeyIn(box, QStringLiteral("Return")));
        QVERIFY(second.waitForExit());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
    }

    QVERIFY(first.running());
    QCOMPARE(hardening::WindowGeometry(window), geometry);
    QVERIFY(hardening::CloseWindow(window));
    QVERIFY(first.waitForExit());
    QCOMPARE(first.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSecondCopy)
#include "test_second_copy.moc"
