// The real program's single-instance lock: a killed copy never blocks the next
// start, and a start while a copy runs is refused without disturbing it.
#include "tests/e2e/support/e2e.h"

#include <QTest>
#include <QThread>

using namespace e2e;

namespace {

// Generous for a sanitized build on a busy machine.
constexpr int WaitMs = 30000;
const QString WarningTitle = QStringLiteral("Tamblor - WARNING!");

} // namespace

class TestSecondCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedCopyNeverBlocksTheNextStart_data();
    void killedCopyNeverBlocksTheNextStart();
    void startWhileRunningIsRefused();

private:
    // One home for every run: they share the instance lock.
    ProgramHome home_;
};

void TestSecondCopy::initTestCase()
{
    QVERIFY2(home_.problem().isEmpty(), qPrintable(home_.problem()));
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

    ProgramRun first(home_);
    QVERIFY(first.start());
    if (afterWindow)
        QVERIFY(first.waitForMainWindow(WaitMs));
    QThread::msleep(killAfterMs);
    first.kill();
    QVERIFY(!first.isRunning());

    ProgramRun next(home_);
    QVERIFY(next.start());
    const WindowId window = next.waitForMainWindow(WaitMs);
    QVERIFY2(window, "the start after a killed copy shows no window");
    QVERIFY(requestClose(window));
    QCOMPARE(next.waitForExit(WaitMs), std::optional<int>(0));
}

void TestSecondCopy::startWhileRunningIsRefused()
{
    ProgramRun first(home_);
    QVERIFY(first.start());
    const WindowId window = first.waitForMainWindow(WaitMs);
    QVERIFY(window);
    // Once framed and in its place: a manager may first map it elsewhere.
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).top(), DockedTop, WaitMs);
    const std::optional<QRect> placed = clientRect(window);
    QVERIFY(placed);

    for (int attempt = 0; attempt < 2; ++attempt) {
        ProgramRun second(home_);
        QVERIFY(second.start());
        const WindowId box = second.waitForWindow(WarningTitle, WaitMs);
        QVERIFY2(box, "a second copy shows no warning box");
        QVERIFY(activateWindow(box));
        QVERIFY(pressKeys({QStringLiteral("Return")}));
        QCOMPARE(second.waitForExit(WaitMs), std::optional<int>(1));
    }

    QVERIFY(first.isRunning());
    QCOMPARE(clientRect(window), placed);
    QVERIFY(requestClose(window));
    QCOMPARE(first.waitForExit(WaitMs), std::optional<int>(0));
}

QTEST_GUILESS_MAIN(TestSecondCopy)
#include "test_second_copy.moc"
