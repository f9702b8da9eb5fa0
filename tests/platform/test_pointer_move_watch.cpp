// The pointer's first move after a watch is asked for is told once; moves
// before it, or after the first, are not. The moves are made by xdotool
// through the X server's test extension, as a real device's would be.
#include "platform/qt/event_wait.h"
#include "platform/qt/x11/pointer_move_watch.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

class PointerMoveWatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toldOnceAfterEachWatch_data();
    void toldOnceAfterEachWatch();
};

void PointerMoveWatchTest::toldOnceAfterEachWatch_data()
{
    // w: watch for the next move; m: move the pointer.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("told");
    QTest::newRow("a move after the watch") << "wm" << 1;
    QTest::newRow("a burst of moves after one watch") << "wmmm" << 1;
    QTest::newRow("each watch its own move") << "wmwm" << 2;
    QTest::newRow("a move with no watch") << "m" << 0;
    QTest::newRow("a watch with no move") << "w" << 0;
}

void PointerMoveWatchTest::toldOnceAfterEachWatch()
{
    QFETCH(QString, steps);
    QFETCH(int, told);
    platform::PointerMoveWatch watch;
    int moves = 0;
    watch.setMovedHandler([&moves] { ++moves; });

    int step = 0;
    for (const QChar action : steps) {
        if (action == u'w') {
            QVERIFY(watch.watchNextMove());
            continue;
        }
        // Back and forth, so that the pointer never rests against a screen edge.
        const QString dx = QString::number(++step % 2 ? 7 : -7);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), QStringLiteral("--"), dx, QStringLiteral("5")}), 0);
        platform::processEventsUntil([] { return false; }, 200);
    }
    platform::processEventsUntil([] { return false; }, 200);
    QCOMPARE(moves, told);
}

QTEST_MAIN(PointerMoveWatchTest)
#include "test_pointer_move_watch.moc"
