// Steps that wait for the window system: played from the event loop in order,
// each after its condition holds or its time is up, or all at once on demand.
#include "platform/qt/event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <string>

using platform::WaitChain;
using platform::WaitStep;

class WaitChainTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsFromTheEventLoopInOrder();
    void goesOnWhenAConditionNeverHolds();
    void finishesAtOnceWhenAsked();
};

void WaitChainTest::playsFromTheEventLoopInOrder()
{
    std::string played;
    bool ready = false;
    WaitChain chain;
    chain.start({{{}, 0, [&] { played += 'a'; }},
                 {[&] { return ready; }, 5000, [&] { played += 'b'; }},
                 {{}, 0, [&] { played += 'c'; }}});
    QVERIFY2(played.empty(), "a step played before the event loop ran");
    QVERIFY(chain.running());

    QTRY_COMPARE(played, std::string("a"));
    QTest::qWait(50);
    QCOMPARE(played, std::string("a"));
    ready = true;
    QTRY_COMPARE(played, std::string("abc"));
    QVERIFY(!chain.running());
}

void WaitChainTest::goesOnWhenAConditionNeverHolds()
{
    std::string played;
    WaitChain chain;
    chain.start({{[] { return false; }, 30, [&] { played += 'a'; }}, {{}, 0, [&] { played += 'b'; }}});
    QTRY_COMPARE(played, std::string("ab"));
}

void WaitChainTest::finishesAtOnceWhenAsked()
{
    std::string played;
    bool ready = false;
    WaitChain chain;
    chain.start({{[&] { return ready; }, 5000, [&] { played += 'a'; }},
                 {{}, 0, [&] {
                      played += 'b';
                      ready = false;
                  }},
                 {[] { return false; }, 100, [&] { played += 'c'; }}});
    QTimer::singleShot(20, [&] { ready = true; });
    QElapsedTimer clock;
    clock.start();
    chain.finishNow();
    QCOMPARE(played, std::string("abc"));
    QVERIFY(!chain.running());
    // Nothing is played twice once the event loop runs again.
    QTest::qWait(50);
    QCOMPARE(played, std::string("abc"));
}

QTEST_GUILESS_MAIN(WaitChainTest)
#include "test_wait_chain.moc"
