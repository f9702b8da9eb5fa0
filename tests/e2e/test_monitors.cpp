// Docking with more than one monitor (scripts/with-desktop with
// WITH_DESKTOP_MONITORS, under the desktop named in TAMBLOR_DESKTOP): the
// window docks at an outer edge of the monitors, where no other monitor lies
// beyond at the window's height, hides from all of them, and comes back only from that edge,
// also after monitors were plugged in or out, beside a panel that reserves a
// strip of the edge, and under a scale. Every position is read from the X
// server; the pointer is real input. Under GNOME on Wayland the compositor
// places the monitors, side by side, and nothing lays them out anew: the
// cases that need another layout are skipped there.
#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/monitors.h"
#include "tests/e2e/support/tools.h"

#include <QtTest>

using namespace e2e;

namespace {

constexpr int WaitMs = 5000;
// A pointer that touched no reveal strip leaves the window hidden this long
// at least; the program wakes up to every move, so a wrong reveal shows well
// within it.
constexpr int StaysHiddenMs = 1500;
constexpr int Medium = 2;

using Layout = QList<QRect>;

const QRect Left1280(0, 0, 1280, 1024);
const QRect Right1280(1280, 0, 1280, 1024);
const Layout SideBySide{Left1280, Right1280};
// A smaller monitor right of a larger one, its top lower than the larger's.
const Layout LowerSmallerRight{QRect(0, 0, 1920, 1080), QRect(1920, 600, 1280, 720)};

// Why the frame is not docked at the area's edge on that side, wholly within
// the area's height; empty when it is.
QString dockProblem(const QRect &frame, const QRect &area, DockSide side)
{
    const QString where = QStringLiteral("frame %1, monitors %2, docking area %3+%4+%5")
                              .arg(frameText(frame), monitorsText(monitors()))
                              .arg(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()))
                              .arg(area.x())
                              .arg(area.y());
    if (frame.isNull())
        return QStringLiteral("no frame to read; ") + where;
    if (side == DockSide::Right && frame.right() != area.right())
        return QStringLiteral("right edge at %1, not %2; ").arg(frame.right()).arg(area.right()) + where;
    if (side == DockSide::Left && frame.left() != area.left())
        return QStringLiteral("left edge at %1, not %2; ").arg(frame.left()).arg(area.left()) + where;
    if (frame.top() < area.top() || frame.bottom() > area.bottom())
        return QStringLiteral("not within the monitor's height; ") + where;
    return {};
}

// The edge column at the window's height, where the pointer brings it back.
QPoint edgePoint(const QRect &screenArea, const QRect &frame, DockSide side)
{
    return {side == DockSide::Right ? screenArea.right() : screenArea.left(), frame.center().y()};
}

// A program started with a layout of its own, docked; settings written first.
struct DockedProgram {
    ProgramHome home;
    ProgramRun run{home};
    WindowId window = 0;
    QRect frame;
};

// The scale the program runs at, for the rows that set one: an Xft.dpi
// resource in the X server, or QT_SCALE_FACTOR in the program's environment.
class Scale {
public:
    Scale(int dpi, const QByteArray &factor) : factor_(factor)
    {
        if (dpi > 0) {
            kept_ = runTool(QStringLiteral("xrdb"), {QStringLiteral("-query")}).output;
            QProcess xrdb;
            xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
            xrdb.waitForStarted();
            xrdb.write("Xft.dpi: " + QByteArray::number(dpi) + '\n');
            xrdb.closeWriteChannel();
            set_ = xrdb.waitForFinished() && xrdb.exitCode() == 0;
            dpiSet_ = true;
        }
        if (!factor_.isEmpty())
            qputenv("QT_SCALE_FACTOR", factor_);
    }
    ~Scale()
    {
        if (dpiSet_) {
            QProcess xrdb;
            xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-load")});
            xrdb.waitForStarted();
            xrdb.write(kept_);
            xrdb.closeWriteChannel();
            xrdb.waitForFinished();
        }
        if (!factor_.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
    }
    bool ok() const { return !dpiSet_ || set_; }

private:
    QByteArray factor_;
    QByteArray kept_;
    bool dpiSet_ = false;
    bool set_ = false;
};

} // namespace

class MonitorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void docksAtTheOuterEdgeAndComesBackFromThere_data();
    void docksAtTheOuterEdgeAndComesBackFromThere();
    void crossingBetweenMonitorsLeavesItHidden_data();
    void crossingBetweenMonitorsLeavesItHidden();
    void followsMonitorsPluggedInAndOut_data();
    void followsMonitorsPluggedInAndOut();
    void docksBesideAPanelAtTheEdge();

private:
    void startDocked(DockedProgram &program, DockSide side, const QRect &area, int sizeCode = Medium);
    // Esc; the window leaves every monitor.
    void hide(DockedProgram &program);
    // The pointer at the edge column brings the window back, docked in the area.
    void revealAt(DockedProgram &program, QPoint edge, const QRect &area, DockSide side);
    // The pointer there leaves the hidden window hidden, and nowhere in sight.
    void staysHiddenAt(DockedProgram &program, QPoint point);
};

// Two monitors side by side, the left one primary, the pointer on neither edge.
void MonitorTest::init()
{
    qInfo("desktop: %s", qPrintable(qEnvironmentVariable("TAMBLOR_DESKTOP", QStringLiteral("unnamed"))));
    if (monitorsPlacedByCompositor()) {
        // Xwayland names its primary output a little after the session is up.
        QTRY_VERIFY_WITH_TIMEOUT(!monitors().isEmpty() && monitors().first().primary, WaitMs);
        QCOMPARE(geometriesOf(monitors()), SideBySide);
    } else {
        QVERIFY(setMonitors(SideBySide));
    }
    QVERIFY(moveMouse({640, 512}));
}

void MonitorTest::startDocked(DockedProgram &program, DockSide side, const QRect &area, int sizeCode)
{
    QVERIFY2(program.home.problem().isEmpty(), qPrintable(program.home.problem()));
    storeDockSettings(program.home, side, sizeCode, 5);
    QVERIFY(program.run.start());
    program.window = waitForManagedMainWindow(program.run);
    QVERIFY2(program.window, "no managed window titled \"Tamblor\"");
    QTRY_COMPARE_WITH_TIMEOUT(dockProblem(outerFrame(program.window), area, side), QString(), WaitMs);
    program.frame = outerFrame(program.window);
}

void MonitorTest::hide(DockedProgram &program)
{
    QVERIFY(activateWindow(program.window));
    QVERIFY(pressKeys({QStringLiteral("Escape")}));
    QTRY_COMPARE_WITH_TIMEOUT(programShownOn(program.window, monitors()), QString(), WaitMs);
}

void MonitorTest::revealAt(DockedProgram &program, QPoint edge, const QRect &area, DockSide side)
{
    QVERIFY(moveMouse(edge));
    QTRY_VERIFY2_WITH_TIMEOUT(isMapped(program.window),
                              qPrintable(QStringLiteral("not back with the pointer at %1,%2; monitors %3")
                                             .arg(edge.x())
                                             .arg(edge.y())
                                             .arg(monitorsText(monitors()))),
                              WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(dockProblem(outerFrame(program.window), area, side), QString(), WaitMs);
    program.frame = outerFrame(program.window);
    // Away from the edge again, so that it stays when hidden next.
    QVERIFY(moveMouse({640, 512}));
}

void MonitorTest::staysHiddenAt(DockedProgram &program, QPoint point)
{
    QVERIFY(moveMouse(point));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StaysHiddenMs) {
        const QString shown = programShownOn(program.window, monitors());
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("back with the pointer at %1,%2: %3")
                                                 .arg(point.x())
                                                 .arg(point.y())
                                                 .arg(shown)));
        QThread::msleep(50);
    }
}

void MonitorTest::docksAtTheOuterEdgeAndComesBackFromThere_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("primary");
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QByteArray>("scaleFactor");
    QTest::addColumn<int>("dockedOn"); // of the layout
    QTest::newRow("side by side, right") << SideBySide << 0 << false << 0 << QByteArray() << 1;
    QTest::newRow("side by side, right one primary, right") << SideBySide << 1 << false << 0 << QByteArray() << 1;
    QTest::newRow("side by side, left") << SideBySide << 0 << true << 0 << QByteArray() << 0;
    QTest::newRow("side by side, right one primary, left") << SideBySide << 1 << true << 0 << QByteArray() << 0;
    // The window starts at a height where the lower monitor doesn't reach:
    // nothing lies beyond the larger one's right edge there.
    QTest::newRow("lower smaller on the right, right") << LowerSmallerRight << 0 << false << 0 << QByteArray() << 0;
    QTest::newRow("lower smaller on the right, left") << LowerSmallerRight << 0 << true << 0 << QByteArray() << 0;
    QTest::newRow("Xft.dpi 192, right") << SideBySide << 0 << false << 192 << QByteArray() << 1;
    QTest::newRow("Xft.dpi 192, left") << SideBySide << 0 << true << 192 << QByteArray() << 0;
    QTest::newRow("QT_SCALE_FACTOR 1.25, right") << SideBySide << 0 << false << 0 << QByteArray("1.25") << 1;
    QTest::newRow("QT_SCALE_FACTOR 1.5, right") << SideBySide << 0 << false << 0 << QByteArray("1.5") << 1;
    QTest::newRow("QT_SCALE_FACTOR 2, right") << SideBySide << 0 << false << 0 << QByteArray("2") << 1;
}

// Docked at an outer edge on its side, whichever monitor is primary and at
// any scale: the frame ends at the monitor's last device pixel. Hidden, it
// shows on no monitor; the edge column brings it back there.
void MonitorTest::docksAtTheOuterEdgeAndComesBackFromThere()
{
    QFETCH(Layout, layout);
    QFETCH(int, primary);
    QFETCH(bool, leftSide);
    QFETCH(int, dpi);
    QFETCH(QByteArray, scaleFactor);
    QFETCH(int, dockedOn);
    const DockSide side = leftSide ? DockSide::Left : DockSide::Right;
    if (layout != SideBySide || primary != 0) {
        if (monitorsPlacedByCompositor())
            QSKIP("the compositor lays its monitors out side by side, the first primary, and nothing lays them out "
                  "anew");
        QVERIFY(setMonitors(layout, primary));
    }
    const Scale scale(dpi, scaleFactor);
    QVERIFY(scale.ok());
    const QRect outer = layout.at(dockedOn);

    DockedProgram program;
    // Small cells, so that the window fits a monitor at twice the size.
    startDocked(program, side, outer, 1);
    if (QTest::currentTestFailed())
        return;
    hide(program);
    if (QTest::currentTestFailed())
        return;
    revealAt(program, edgePoint(outer, program.frame, side), outer, side);
}

void MonitorTest::crossingBetweenMonitorsLeavesItHidden_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<QString>("crossing");
    for (const bool leftSide : {false, true}) {
        const char *const sideName = leftSide ? "left" : "right";
        for (const char *crossing : {"warps", "slow", "fast"})
            QTest::addRow("%s, %s", sideName, crossing) << leftSide << QString::fromLatin1(crossing);
    }
}

// With two monitors side by side, the pointer going from one to the other at
// the window's height, through the columns 1279 and 1280 where they meet,
// never brings the hidden window back: warped onto each column in turn, moved
// there as a device moves it a pixel at a time, or in one long move.
void MonitorTest::crossingBetweenMonitorsLeavesItHidden()
{
    QFETCH(bool, leftSide);
    QFETCH(QString, crossing);
    const DockSide side = leftSide ? DockSide::Left : DockSide::Right;
    const QRect outer = outerMonitor(monitors(), side);
    DockedProgram program;
    startDocked(program, side, outer);
    if (QTest::currentTestFailed())
        return;
    hide(program);
    if (QTest::currentTestFailed())
        return;

    const int y = program.frame.center().y();
    if (crossing == QStringLiteral("warps")) {
        for (const int x : {1279, 1280, 1279, 1280}) {
            staysHiddenAt(program, {x, y});
            if (QTest::currentTestFailed())
                return;
        }
    } else {
        // There and back: a pixel at a time over the columns around the
        // meeting ones, or from the middle of one monitor to the other's.
        const bool slow = crossing == QStringLiteral("slow");
        const int from = slow ? 1270 : 640;
        const int to = slow ? 1290 : 1920;
        const int step = slow ? 1 : to - from;
        QVERIFY(moveMouse({from, y}));
        for (int x = from + step; x <= to; x += step)
            QVERIFY(moveMouseLikeADevice({x, y}));
        staysHiddenAt(program, {to, y});
        if (QTest::currentTestFailed())
            return;
        for (int x = to - step; x >= from; x -= step)
            QVERIFY(moveMouseLikeADevice({x, y}));
        staysHiddenAt(program, {from, y});
        if (QTest::currentTestFailed())
            return;
    }
    revealAt(program, edgePoint(outer, program.frame, side), outer, side);
}

void MonitorTest::followsMonitorsPluggedInAndOut_data()
{
    QTest::addColumn<Layout>("before");
    QTest::addColumn<Layout>("after");
    QTest::addColumn<int>("primaryAfter");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("dockedOnAfter"); // of the layout after
    const Layout leftAlone{Left1280};
    const Layout rightUnplugged{Left1280, QRect()};
    const Layout largeAlone{LowerSmallerRight.first()};
    QTest::newRow("plugged in on the right, docked") << leftAlone << SideBySide << 0 << false << 1;
    QTest::newRow("plugged in on the right, hidden") << leftAlone << SideBySide << 0 << true << 1;
    QTest::newRow("right one unplugged, docked") << SideBySide << rightUnplugged << 0 << false << 0;
    QTest::newRow("right one unplugged, hidden") << SideBySide << rightUnplugged << 0 << true << 0;
    // Lower than the window: the larger monitor's edge stays the outer one.
    QTest::newRow("lower smaller plugged in on the right, hidden")
        << largeAlone << LowerSmallerRight << 0 << true << 0;
    QTest::newRow("right one made primary, docked") << SideBySide << SideBySide << 1 << false << 1;
    QTest::newRow("right one made primary, hidden") << SideBySide << SideBySide << 1 << true << 1;
}

// Monitors change while the program runs, its window docked on the right or
// hidden: it ends docked at the new outer edge, or hidden behind it, and the
// pointer brings it back from there, no longer from where the edge was.
void MonitorTest::followsMonitorsPluggedInAndOut()
{
    QFETCH(Layout, before);
    QFETCH(Layout, after);
    QFETCH(int, primaryAfter);
    QFETCH(bool, hidden);
    QFETCH(int, dockedOnAfter);
    if (monitorsPlacedByCompositor())
        QSKIP("nothing plugs the compositor's monitors in or out, moves them or makes another primary while it runs");
    QVERIFY(setMonitors(before));
    DockedProgram program;
    const QRect outerBefore = outerMonitor(monitors(), DockSide::Right);
    startDocked(program, DockSide::Right, outerBefore);
    if (QTest::currentTestFailed())
        return;
    if (hidden) {
        hide(program);
        if (QTest::currentTestFailed())
            return;
    }

    QVERIFY(setMonitors(after, primaryAfter));
    const QList<Monitor> now = monitors();
    const QRect outer = after.at(dockedOnAfter);
    if (!hidden) {
        QTRY_COMPARE_WITH_TIMEOUT(dockProblem(outerFrame(program.window), outer, DockSide::Right), QString(), WaitMs);
        program.frame = outerFrame(program.window);
        hide(program);
        if (QTest::currentTestFailed())
            return;
    }
    // The old edge column, where it now lies between monitors.
    const QPoint oldEdge = edgePoint(outerBefore, program.frame, DockSide::Right);
    if (oldEdge.x() != outer.right()
        && std::any_of(now.begin(), now.end(), [&](const Monitor &m) { return m.geometry.contains(oldEdge); })) {
        staysHiddenAt(program, oldEdge);
        if (QTest::currentTestFailed())
            return;
    } else {
        QCOMPARE(programShownOn(program.window, now), QString());
    }
    revealAt(program, edgePoint(outer, program.frame, DockSide::Right), outer, DockSide::Right);
}

// A panel of 48 pixels at the right edge of the right monitor: the docked
// window stands wholly left of it, at the edge of the work area, and the
// screen's last column, over the panel, still brings it back.
void MonitorTest::docksBesideAPanelAtTheEdge()
{
    constexpr int PanelWidth = 48;
    const QRect right = outerMonitor(monitors(), DockSide::Right);
    const EdgePanel panel(right, PanelWidth);
    QVERIFY(panel.isShown());
    const QRect area = right.adjusted(0, 0, -PanelWidth, 0);
    // The manager has taken the panel's strip off the work area.
    QTRY_COMPARE_WITH_TIMEOUT(frameText(workArea().value_or(QRect())), frameText(QRect(0, 0, area.right() + 1, 1024)),
                              WaitMs);

    DockedProgram program;
    startDocked(program, DockSide::Right, area);
    if (QTest::currentTestFailed())
        return;
    hide(program);
    if (QTest::currentTestFailed())
        return;
    revealAt(program, edgePoint(right, program.frame, DockSide::Right), area, DockSide::Right);
}

QTEST_GUILESS_MAIN(MonitorTest)
#include "test_monitors.moc"
