// Edge docking against the recording platform: slide frames, pauses and the reveal zone.
#include "app/edge_dock.h"
#include "monitor_text.h"
#include "platform/fake/recording_platform.h"

#include <QStringList>
#include <QTest>

#include <stdexcept>
#include <utility>

namespace {

// The width of the fake's one monitor.
constexpr int W = 1280;

platform::Monitor monitorOfWidth(int width) { return {{0, 0, width, 1024}, {0, 0, width, 1024}}; }

QString bounds(int left, int top, int width, int height)
{
    return QStringLiteral("bounds %1,%2 %3x%4").arg(left).arg(top).arg(width).arg(height);
}

// Loop frames first, first + step, ... each followed by its pause, then the final frame.
QStringList slideFrames(int first, int step, int count, int pause, int final, const platform::Rect &size)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << bounds(first + i * step, size.top, size.width, size.height);
        lines << QStringLiteral("sleep %1").arg(pause);
    }
    lines << bounds(final, size.top, size.width, size.height);
    return lines;
}

// Tells the dock what the window system tells, as the main window does.
class WiredDock : public platform::PlatformEvents {
public:
    WiredDock(platform::RecordingPlatform &fake, app::EdgeDock &dock) : dock_(dock) { fake.setEventReceiver(this); }
    void cellPressed() override {}
    void cellReleased() override {}
    void cellEscapePressed() override { dock_.SlideOut(); }
    void revealZoneTouched() override { dock_.RevealCheck(); }
    void pointerMoved() override { dock_.PointerMoved(); }
    void windowHandedOver() override { dock_.WindowHandedOver(); }

private:
    app::EdgeDock &dock_;
};

// A dock on the fake at the right edge of a W-wide screen, the window shown
// docked or hidden beyond the edge, the pointer on the edge column.
struct DockAtRightEdge {
    explicit DockAtRightEdge(bool shown) : state(stateOf(shown)), fake(fakeOf(shown)) {}

    static play::GameState stateOf(bool shown)
    {
        play::GameState state;
        state.windowShown = shown;
        return state;
    }
    static platform::RecordingPlatform fakeOf(bool shown)
    {
        platform::RecordingPlatform fake;
        fake.bounds = {shown ? W - 266 : W, 150, 266, 322};
        fake.cursor = platform::Point{W - 1, 300};
        fake.windowVisible = shown;
        return fake;
    }

    play::GameState state;
    platform::RecordingPlatform fake;
    app::EdgeDock dock{state, fake};
    WiredDock wired{fake, dock};
};

QStringList recorded(const platform::RecordingPlatform &fake)
{
    QStringList lines;
    for (const std::string &call : fake.calls)
        lines << QString::fromStdString(call);
    return lines;
}

} // namespace

class TestEdgeDock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void frameCounts_data();
    void frameCounts();
    void slideFromAnywhere_data();
    void slideFromAnywhere();
    void revealZone_data();
    void revealZone();
    void noRevealDuringSlide();
    void handOver();
    void callsDuringASlide_data();
    void callsDuringASlide();
    void failureDuringASlide_data();
    void failureDuringASlide();
    void monitorsChange_data();
    void monitorsChange();
    void paceOfTicks_data();
    void paceOfTicks();
};

void TestEdgeDock::workedExample_data()
{
    QTest::addColumn<bool>("slideIn");
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("startLeft");
    QTest::addColumn<int>("firstFrame");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("finalLeft");

    QTest::newRow("out over the left edge from 0") << false << true << 0 << 0 << -24 << 12 << -266;
    QTest::newRow("out over the right edge from W-266") << false << false << W - 266 << W - 266 << 24 << 12 << W;
    QTest::newRow("in at the right edge") << true << false << W << W << -18 << 15 << W - 266;
    QTest::newRow("in at the left edge") << true << true << -266 << -266 << 18 << 15 << 0;
}

// Cell size 30 at speed 3: a 266-pixel window, hide step 24, reveal step 18, pause 4 ms.
void TestEdgeDock::workedExample()
{
    QFETCH(bool, slideIn);
    QFETCH(bool, leftSide);
    QFETCH(int, startLeft);
    QFETCH(int, firstFrame);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(int, finalLeft);

    play::GameState state;
    state.leftSide = leftSide;
    state.windowShown = !slideIn;
    platform::RecordingPlatform fake;
    fake.bounds = {startLeft, 150, 266, 322};
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);

    QStringList expected = slideFrames(firstFrame, step, count, 4, finalLeft, fake.bounds);
    if (slideIn) {
        dock.SlideIn();
        expected = QStringList{QStringLiteral("reveal-zone none"), QStringLiteral("slide-begin"),
                               QStringLiteral("show-window")}
            + expected;
        // In front only once the window system has handed the window over.
        expected << QStringLiteral("slide-end") << QStringLiteral("handed-over") << QStringLiteral("foreground");
    } else {
        dock.SlideOut();
        expected.prepend(QStringLiteral("slide-begin"));
        // The edge columns at the hidden window's height, both ends included.
        expected << QStringLiteral("hide-window") << QStringLiteral("slide-end")
                 << QStringLiteral("reveal-zone %1,150 2x323").arg(leftSide ? 0 : W - 1);
    }

    QCOMPARE(recorded(fake), expected);
    QCOMPARE(state.windowShown, slideIn);
}

void TestEdgeDock::frameCounts_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("hideFrames");
    QTest::addColumn<int>("revealFrames");

    QTest::newRow("20 px, speed 5, right") << 20 << 5 << false << 186 << 7 << 9;
    QTest::newRow("30 px, speed 3, left") << 30 << 3 << true << 266 << 12 << 15;
    QTest::newRow("40 px, speed 1, left") << 40 << 1 << true << 346 << 18 << 24;
    // A window frame can make the outer width a whole number of steps: 270 = 15 × 18.
    QTest::newRow("framed 270 px wide, right") << 30 << 3 << false << 270 << 12 << 15;
}

// From the docked position out and back: the loop frames, each with its pause,
// then the final frame; the window ends where it started.
void TestEdgeDock::frameCounts()
{
    QFETCH(int, cellSize);
    QFETCH(int, speed);
    QFETCH(bool, leftSide);
    QFETCH(int, width);
    QFETCH(int, hideFrames);
    QFETCH(int, revealFrames);

    play::GameState state;
    state.cellSize = cellSize;
    state.speed = speed;
    state.leftSide = leftSide;
    const platform::Rect docked{leftSide ? 0 : W - width, 150, width, 8 * cellSize + 82};
    platform::RecordingPlatform fake;
    fake.bounds = docked;
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);

    dock.SlideOut();
    QCOMPARE(int(fake.callsStartingWith("bounds ").size()), hideFrames + 1);
    QCOMPARE(fake.sleptMilliseconds(), hideFrames * (7 - speed));
    QCOMPARE(fake.bounds.left, leftSide ? -width : W);
    QVERIFY(!fake.windowVisible);

    fake.clearCalls();
    dock.SlideIn();
    QCOMPARE(int(fake.callsStartingWith("bounds ").size()), revealFrames + 1);
    QCOMPARE(fake.sleptMilliseconds(), revealFrames * (7 - speed));
    QCOMPARE(fake.bounds, docked);
    QVERIFY(fake.windowVisible);
}

void TestEdgeDock::slideFromAnywhere_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("startLeft");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("hideFrames");
    QTest::addColumn<int>("dockedLeft");

    QTest::newRow("dragged away, right side") << false << 400 << 300 << 37 << W - 266;
    QTest::newRow("dragged away, left side") << true << 400 << 300 << 28 << 0;
    QTest::newRow("switched to left while docked right") << true << W - 266 << 150 << 54 << 0;
    QTest::newRow("switched to right while docked left") << false << 0 << 150 << 54 << W - 266;
    // 288 = 12 hide steps: the last loop frame must not land on the hidden position.
    QTest::newRow("right side, a whole number of steps from hidden") << false << W - 288 << 150 << 12 << W - 266;
    QTest::newRow("left side, a whole number of steps from hidden") << true << 22 << 150 << 12 << 0;
}

// Hiding starts where the window stands and crosses the whole screen if need
// be; revealing brings it to the docked position of the current side, same top.
void TestEdgeDock::slideFromAnywhere()
{
    QFETCH(bool, leftSide);
    QFETCH(int, startLeft);
    QFETCH(int, top);
    QFETCH(int, hideFrames);
    QFETCH(int, dockedLeft);

    play::GameState state;
    state.leftSide = leftSide;
    platform::RecordingPlatform fake;
    fake.bounds = {startLeft, top, 266, 322};
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);

    dock.SlideOut();
    const QStringList frames =
        slideFrames(startLeft, leftSide ? -24 : 24, hideFrames, 4, leftSide ? -266 : W, fake.bounds);
    QCOMPARE(recorded(fake).mid(1, frames.size()), frames);

    fake.clearCalls();
    dock.SlideIn();
    const QStringList revealed = recorded(fake).filter(QStringLiteral("bounds "));
    QCOMPARE(revealed.constFirst(), bounds(leftSide ? -266 : W, top, 266, 322));
    QCOMPARE(revealed.constLast(), bounds(dockedLeft, top, 266, 322));
}

void TestEdgeDock::revealZone_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("reveals");

    // The hidden window's top is 150 and its height 322.
    QTest::newRow("right, X = W - 1") << false << false << true << W - 1 << 300 << true;
    QTest::newRow("right, X = W") << false << false << true << W << 300 << true;
    QTest::newRow("right, X = W - 2") << false << false << true << W - 2 << 300 << false;
    QTest::newRow("left, X = 0") << true << false << true << 0 << 300 << true;
    QTest::newRow("left, X = 1") << true << false << true << 1 << 300 << true;
    QTest::newRow("left, X = 2") << true << false << true << 2 << 300 << false;
    QTest::newRow("left side, pointer on the right edge") << true << false << true << W - 1 << 300 << false;
    QTest::newRow("Y = top") << false << false << true << W - 1 << 150 << true;
    QTest::newRow("Y = top + height") << false << false << true << W - 1 << 472 << true;
    QTest::newRow("Y = top + height + 1") << false << false << true << W - 1 << 473 << false;
    QTest::newRow("Y = top - 1") << false << false << true << W - 1 << 149 << false;
    QTest::newRow("window shown") << false << true << true << W - 1 << 300 << false;
    QTest::newRow("pointer unreadable") << false << false << false << W - 1 << 300 << false;
}

void TestEdgeDock::revealZone()
{
    QFETCH(bool, leftSide);
    QFETCH(bool, shown);
    QFETCH(bool, readable);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, reveals);

    play::GameState state;
    state.leftSide = leftSide;
    state.windowShown = shown;
    platform::RecordingPlatform fake;
    fake.bounds = {leftSide ? -266 : W, 150, 266, 322};
    if (readable)
        fake.cursor = platform::Point{x, y};
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);

    dock.RevealCheck();

    if (reveals) {
        QVERIFY(recorded(fake).contains(QStringLiteral("show-window")));
        QCOMPARE(recorded(fake).constLast(), QStringLiteral("foreground"));
    } else {
        QCOMPARE(recorded(fake), QStringList());
    }
    QCOMPARE(state.windowShown, shown || reveals);
}

// The window is shown again at the end of a reveal, and the event loop may
// run meanwhile: a tick or a touch of the zone then must not start a second
// slide inside the first.
void TestEdgeDock::noRevealDuringSlide()
{
    play::GameState state;
    state.windowShown = false;
    platform::RecordingPlatform fake;
    fake.bounds = {W, 150, 266, 322};
    fake.cursor = platform::Point{W - 1, 300};
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);
    fake.onWindowSlideEnd = [&dock] { dock.RevealCheck(); };

    dock.RevealCheck();

    QCOMPARE(int(fake.callsStartingWith("slide-begin").size()), 1);
    QVERIFY(state.windowShown);
}

// The window shown again is in front, and only then, once the window system
// has handed it over; a hide meanwhile can't wait for that.
void TestEdgeDock::handOver()
{
    DockAtRightEdge docked(false);
    auto &[state, fake, dock, wired] = docked;
    fake.handsOverAtSlideEnd = false;

    dock.RevealCheck();
    QCOMPARE(dock.state(), app::EdgeDock::State::HandingOver);
    QVERIFY(state.windowShown);
    QVERIFY(!recorded(fake).contains(QStringLiteral("foreground")));
    QCOMPARE(dock.PaceOfTicks(), app::EdgeDock::TickPace::Stopped);

    fake.finishHandOver();
    QCOMPARE(dock.state(), app::EdgeDock::State::Docked);
    QCOMPARE(recorded(fake).constLast(), QStringLiteral("foreground"));

    // Revealed again, and hidden before the hand-over is over: the window
    // goes without coming to the front on its way out.
    dock.SlideOut();
    fake.cursor = platform::Point{W - 1, 300};
    dock.RevealCheck();
    QCOMPARE(dock.state(), app::EdgeDock::State::HandingOver);
    fake.clearCalls();
    dock.SlideOut();
    QCOMPARE(dock.state(), app::EdgeDock::State::Hidden);
    QCOMPARE(recorded(fake).mid(0, 2), (QStringList{QStringLiteral("handed-over"), QStringLiteral("slide-begin")}));
    QVERIFY(!recorded(fake).contains(QStringLiteral("foreground")));
    QVERIFY(!fake.windowVisible);
}

enum class DuringSlide { Escape, Reveal, NewDeal, ScreenChange };
Q_DECLARE_METATYPE(DuringSlide)

void TestEdgeDock::callsDuringASlide_data()
{
    QTest::addColumn<bool>("slideIn");
    QTest::addColumn<DuringSlide>("call");
    QTest::addColumn<int>("finalLeft");

    QTest::newRow("second Esc while hiding") << false << DuringSlide::Escape << W;
    QTest::newRow("Esc while revealing") << true << DuringSlide::Escape << W - 266;
    QTest::newRow("reveal check while hiding") << false << DuringSlide::Reveal << W;
    QTest::newRow("reveal check while revealing") << true << DuringSlide::Reveal << W - 266;
    QTest::newRow("F2 while hiding") << false << DuringSlide::NewDeal << W;
    QTest::newRow("F2 while revealing") << true << DuringSlide::NewDeal << W - 266;
    QTest::newRow("screen narrower while hiding") << false << DuringSlide::ScreenChange << 1024;
    QTest::newRow("screen narrower while revealing") << true << DuringSlide::ScreenChange << 1024 - 266;
}

// The window system may run its event loop between the frames of a slide:
// what a call from there asks must not start a second slide or bend this one,
// and the slide ends where it must, at the screen's edge as it is then.
void TestEdgeDock::callsDuringASlide()
{
    QFETCH(bool, slideIn);
    QFETCH(DuringSlide, call);
    QFETCH(int, finalLeft);

    DockAtRightEdge docked(!slideIn);
    play::GameState &state = docked.state;
    platform::RecordingPlatform &fake = docked.fake;
    app::EdgeDock &dock = docked.dock;
    bool called = false;
    fake.onSleep = [&] {
        if (std::exchange(called, true))
            return;
        switch (call) {
        case DuringSlide::Escape: dock.SlideOut(); break;
        case DuringSlide::Reveal: dock.RevealCheck(); break;
        // A new deal repaints the cells, and nothing of the window.
        case DuringSlide::NewDeal: fake.paintSquare(0, {1, 2, 3}); break;
        case DuringSlide::ScreenChange:
            fake.monitorList = {monitorOfWidth(1024)};
            dock.MonitorsChanged();
            break;
        }
    };

    slideIn ? dock.RevealCheck() : dock.SlideOut();

    QCOMPARE(int(fake.callsStartingWith("slide-begin").size()), 1);
    QCOMPARE(dock.state(), slideIn ? app::EdgeDock::State::Docked : app::EdgeDock::State::Hidden);
    QCOMPARE(state.windowShown, slideIn);
    QCOMPARE(fake.windowVisible, slideIn);
    QCOMPARE(fake.bounds.left, finalLeft);
    if (!slideIn) {
        QVERIFY(fake.revealZone);
        QCOMPARE(fake.revealZone->left, finalLeft - 1);
    }
}

void TestEdgeDock::failureDuringASlide_data()
{
    QTest::addColumn<bool>("slideIn");
    QTest::newRow("hiding") << false;
    QTest::newRow("revealing") << true;
}

// An error thrown from within a slide reaches the caller, and the window is
// shown docked and in front: never lost beyond the edge, nor left without a
// way back.
void TestEdgeDock::failureDuringASlide()
{
    QFETCH(bool, slideIn);
    DockAtRightEdge docked(!slideIn);
    auto &[state, fake, dock, wired] = docked;
    int pauses = 0;
    fake.onSleep = [&pauses] {
        if (++pauses == 3)
            throw std::runtime_error("out of memory");
    };

    QVERIFY_THROWS_EXCEPTION(std::runtime_error, slideIn ? dock.RevealCheck() : dock.SlideOut());

    QCOMPARE(dock.state(), app::EdgeDock::State::Docked);
    QVERIFY(state.windowShown);
    QVERIFY(fake.windowVisible);
    QCOMPARE(fake.bounds.left, W - 266);
    QCOMPARE(recorded(fake).constLast(), QStringLiteral("foreground"));
    QVERIFY(fake.revealZone == std::nullopt);
    // Still the dock it was: the window hides and comes back.
    fake.onSleep = nullptr;
    dock.SlideOut();
    QCOMPARE(dock.state(), app::EdgeDock::State::Hidden);
    dock.RevealCheck();
    QCOMPARE(dock.state(), app::EdgeDock::State::Docked);
}

void TestEdgeDock::monitorsChange_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("leftBefore");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("leftAfter");
    QTest::addColumn<int>("dockedAfter");

    const QString one = QStringLiteral("1280x1024+0+0");
    const QString two = QStringLiteral("1280x1024+0+0 1280x1024+1280+0");
    QTest::newRow("shown at the right, the screen shrinks")
        << false << true << one << W - 266 << "1024x768+0+0" << 1024 - 266 << 1024 - 266;
    QTest::newRow("shown at the right, a monitor plugged in beyond") << false << true << one << W - 266 << two
                                                                     << 2560 - 266 << 2560 - 266;
    QTest::newRow("shown at the right, a panel comes") << false << true << one << W - 266 << "1280x1024+0+0:R48"
                                                       << W - 48 - 266 << W - 48 - 266;
    QTest::newRow("hidden at the right, a monitor plugged in beyond") << false << false << one << W << two << 2560
                                                                      << 2560 - 266;
    QTest::newRow("hidden at the right, the monitor beyond unplugged")
        << false << false << two << 2560 << one << W << W - 266;
    QTest::newRow("hidden at the right, a panel comes")
        << false << false << one << W << "1280x1024+0+0:R48" << W << W - 48 - 266;
    QTest::newRow("shown at the left, the screen shrinks") << true << true << one << 0 << "1024x768+0+0" << 0 << 0;
    QTest::newRow("hidden at the left, a monitor plugged in beyond")
        << true << false << one << -266 << "1280x1024+0+0 1280x1024-1280+0" << -1280 - 266 << -1280;
}

// The window moves to the edge of the new layout, or waits hidden beyond it;
// the reveal zone lies at that edge and nowhere else.
void TestEdgeDock::monitorsChange()
{
    QFETCH(bool, leftSide);
    QFETCH(bool, shown);
    QFETCH(QString, before);
    QFETCH(int, leftBefore);
    QFETCH(QString, after);
    QFETCH(int, leftAfter);
    QFETCH(int, dockedAfter);

    play::GameState state;
    state.leftSide = leftSide;
    state.windowShown = shown;
    platform::RecordingPlatform fake;
    fake.monitorList = tests::monitorsFromText(before);
    fake.bounds = {leftBefore, 150, 266, 322};
    fake.windowVisible = shown;
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);
    if (!shown)
        dock.MonitorsChanged(); // stands hidden, the zone watched

    fake.monitorList = tests::monitorsFromText(after);
    dock.MonitorsChanged();
    QCOMPARE(fake.bounds, (platform::Rect{leftAfter, 150, 266, 322}));
    QCOMPARE(fake.windowVisible, shown);
    QCOMPARE(state.windowShown, shown);
    if (shown)
        return;
    const int edgeColumn = leftSide ? leftAfter + 266 : leftAfter - 1;
    QCOMPARE(fake.revealZone, (std::optional<platform::Rect>{{edgeColumn, 150, 2, 323}}));

    const int oldEdgeColumn = leftSide ? leftBefore + 266 : leftBefore - 1;
    if (oldEdgeColumn != edgeColumn) {
        fake.cursor = platform::Point{oldEdgeColumn, 200};
        dock.RevealCheck();
        QVERIFY(!state.windowShown);
    }
    fake.cursor = platform::Point{edgeColumn, 200};
    dock.RevealCheck();
    QVERIFY(state.windowShown);
    QCOMPARE(fake.bounds, (platform::Rect{dockedAfter, 150, 266, 322}));
}

void TestEdgeDock::paceOfTicks_data()
{
    // One letter a tick: the pointer at A or B, or unreadable (-); m is the
    // window system telling of a move between ticks. Each tick answers how
    // the ticks go on: stopped (x), slow (s) or full (f).
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("movesTold");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("paces");

    QTest::newRow("shown") << true << true << "AB" << "xx";
    QTest::newRow("hidden, the pointer moving") << false << true << "ABAB" << "ffff";
    // Once at rest, the move watch is asked for, and one more full tick follows.
    QTest::newRow("hidden, the pointer at rest") << false << true << "AAAA" << "ffss";
    QTest::newRow("moved while the watch was asked for") << false << true << "AABB" << "fffs";
    QTest::newRow("woken by a move, at rest again") << false << true << "AAAmBBB" << "ffsffs";
    QTest::newRow("woken by a move back to where it was") << false << true << "AAAmAA" << "ffsfs";
    // A pointer put elsewhere by a program is no move the window system tells of.
    QTest::newRow("put elsewhere during the slow ticks") << false << true << "AAABB" << "ffsfs";
    QTest::newRow("moves not told") << false << false << "AAAA" << "ffff";
    QTest::newRow("pointer unreadable") << false << true << "---" << "fff";
}

void TestEdgeDock::paceOfTicks()
{
    QFETCH(bool, shown);
    QFETCH(bool, movesTold);
    QFETCH(QString, ticks);
    QFETCH(QString, paces);

    play::GameState state;
    state.windowShown = shown;
    platform::RecordingPlatform fake;
    fake.bounds = {shown ? W - 266 : W, 150, 266, 322};
    fake.tellsPointerMoves = movesTold;
    app::EdgeDock dock(state, fake);
    const WiredDock wired(fake, dock);

    QString answered;
    for (const QChar tick : ticks) {
        if (tick == u'm') {
            dock.PointerMoved();
            continue;
        }
        fake.cursor.reset();
        if (tick != u'-')
            fake.cursor = tick == u'A' ? platform::Point{100, 100} : platform::Point{200, 300};
        dock.RevealCheck();
        switch (dock.PaceOfTicks()) {
        case app::EdgeDock::TickPace::Stopped: answered += u'x'; break;
        case app::EdgeDock::TickPace::Slow: answered += u's'; break;
        case app::EdgeDock::TickPace::Full: answered += u'f'; break;
        }
    }
    QCOMPARE(answered, paces);
}

QTEST_GUILESS_MAIN(TestEdgeDock)
#include "test_edge_dock.moc"
