// The animation clock's rule, case by case, in milliseconds from an arbitrary origin.
#include "platform/qt/frame_clock.h"

#include <QtTest>

using platform::SincePreviousPause;

// Lets the enum travel in a QVariant, as the test table's columns and QFETCH need.
Q_DECLARE_METATYPE(SincePreviousPause)

namespace {

platform::FrameTime at(int milliseconds)
{
    return platform::FrameTime(std::chrono::milliseconds(milliseconds));
}

} // namespace

class FrameClockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameDue_data();
    void frameDue();
};

void FrameClockTest::frameDue_data()
{
    QTest::addColumn<SincePreviousPause>("since");
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("previousDue");
    QTest::addColumn<int>("setOffAt"); // -1: not in this pass of the event loop
    QTest::addColumn<bool>("inFull");
    QTest::addColumn<int>("due");

    const auto Drawing = SincePreviousPause::Drawing;
    const auto Wait = SincePreviousPause::WindowSystemWait;
    const auto New = SincePreviousPause::NewAnimation;
    // Pauses of 4 ms throughout.
    QTest::newRow("drawn quickly: the pause in full") << Drawing << 101 << 100 << -1 << false << 104;
    // The deadline counts from the previous one, not from now: 100 + 4 = 104, which leaves 1 ms to
    // wait.
    QTest::newRow("drawing took 3 ms: taken back") << Drawing << 103 << 100 << -1 << false << 104;
    QTest::newRow("drawing ran past the deadline: at once") << Drawing << 107 << 100 << -1 << false << 104;
    // Already 26 ms late, yet the deadline stays at 104: time lost to drawing has no limit on what
    // is taken back.
    QTest::newRow("ran long by many pauses: still summed") << Drawing << 130 << 100 << -1 << false << 104;
    QTest::newRow("short wait: taken back") << Wait << 102 << 100 << -1 << false << 104;
    // Counting from 100 would give 104, 46 ms ago. After a wait at most one pause is taken back,
    // so the frame is due now, at 150.
    QTest::newRow("long wait: one pause taken back") << Wait << 150 << 100 << -1 << false << 150;
    QTest::newRow("long wait, taken back in full") << Wait << 150 << 100 << -1 << true << 104;
    // A new animation counts from the event that set it off: 100 + 4 = 104, whatever the previous
    // deadline was.
    QTest::newRow("new animation set off by this pass's event") << New << 102 << 0 << 100 << false << 104;
    // 100 + 4 = 104 is long past, so the start is moved up to one pause before now: 116 + 4 = 120.
    QTest::newRow("new, set off long ago in this pass: one pause back") << New << 120 << 0 << 100 << false << 120;
    // With no event to count from, the pause runs from now: 120 + 4 = 124.
    QTest::newRow("new, nothing handled in this pass") << New << 120 << 0 << -1 << false << 124;
    // The old deadline would give 504. It is ignored, and taking waits back in full changes
    // nothing here.
    QTest::newRow("new animation forgets the old deadline") << New << 120 << 500 << -1 << true << 124;
}

void FrameClockTest::frameDue()
{
    QFETCH(SincePreviousPause, since);
    QFETCH(int, now);
    QFETCH(int, previousDue);
    QFETCH(int, setOffAt);
    QFETCH(bool, inFull);
    QFETCH(int, due);

    platform::PauseMoment moment;
    moment.now = at(now);
    moment.pause = std::chrono::milliseconds(4);
    moment.since = since;
    moment.previousDue = at(previousDue);
    // For -1 the field keeps its default, which stands for no event handled in this pass.
    if (setOffAt >= 0)
        moment.setOffAt = at(setOffAt);
    moment.waitsTakenBackInFull = inFull;
    QCOMPARE(platform::frameDue(moment), at(due));
}

QTEST_APPLESS_MAIN(FrameClockTest)
#include "test_frame_clock.moc"
