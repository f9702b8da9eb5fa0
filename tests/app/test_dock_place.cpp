// Where the window docks, hides and is brought back, on desktops of one or
// several monitors, with and without panels.
#include "app/dock_place.h"
#include "monitor_text.h"

#include <QTest>

// Checks the docking geometry as a pure calculation: a text list of monitors, a side and a window
// rectangle go in, and one placement comes out. The data method fills a table of layouts, and Qt
// Test runs the test method once per row, comparing every expected column with the result. No
// window is opened, so the rows stay independent of the desktop they run on.
class TestDockPlace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesOnAnOuterEdge_data();
    void placesOnAnOuterEdge();
};

void TestDockPlace::placesOnAnOuterEdge_data()
{
    QTest::addColumn<QString>("monitors");
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<QPoint>("window"); // top left of a 266 x 322 window
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("dockedLeft");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("hiddenLeft");
    // First column of the reveal zone. At a right edge of 1280 it is 1279, the last column on the
    // monitor; at a left edge it is the edge itself.
    QTest::addColumn<int>("zoneLeft");

    const QString sideBySide = QStringLiteral("1280x1024+0+0 1280x1024+1280+0");
    QTest::newRow("one monitor, right") << "1280x1024+0+0" << false << QPoint(0, 150) << 0 << 1014 << 150 << 1280
                                        << 1279;
    QTest::newRow("one monitor, left") << "1280x1024+0+0" << true << QPoint(1014, 150) << 0 << 0 << 150 << -266 << 0;
    QTest::newRow("side by side, right, on the left one")
        << sideBySide << false << QPoint(0, 150) << 1 << 2294 << 150 << 2560 << 2559;
    // The expected monitor is an index into the list, not a position: the right one is listed
    // first, so the answer is 0.
    QTest::newRow("side by side, the right one primary")
        << "1280x1024+1280+0 1280x1024+0+0" << false << QPoint(0, 150) << 0 << 2294 << 150 << 2560 << 2559;
    QTest::newRow("side by side, left, on the right one")
        << sideBySide << true << QPoint(2294, 150) << 0 << 0 << 150 << -266 << 0;
    QTest::newRow("a monitor to the left of the primary")
        << "1280x1024+0+0 1280x1024-1280+0" << true << QPoint(0, 150) << 1 << -1280 << 150 << -1546 << -1280;
    QTest::newRow("stacked, on the lower one")
        << "1280x1024+0+0 1280x1024+0+1024" << false << QPoint(1014, 1200) << 1 << 1014 << 1200 << 1280 << 1279;
    QTest::newRow("a shorter one beside, the window below its bottom")
        << "1280x1024+0+0 1280x600+1280+0" << false << QPoint(1014, 700) << 0 << 1014 << 700 << 1280 << 1279;
    // The window covers rows 150 to 471 and the second monitor starts at 600, so 1920 is still an
    // outer edge at that height.
    QTest::newRow("a lower one beside, the window above its top")
        << "1920x1080+0+0 1280x720+1920+600" << false << QPoint(1654, 150) << 0 << 1654 << 150 << 1920 << 1919;
    // Rows 500 to 821 now reach the second monitor. The window goes to its edge, 3200 - 266 =
    // 2934, and its top moves down from 500 to 600.
    QTest::newRow("a lower one beside, at the window's height")
        << "1920x1080+0+0 1280x720+1920+600" << false << QPoint(1654, 500) << 1 << 2934 << 600 << 3200 << 3199;
    QTest::newRow("beyond a gap") << "1280x1024+0+0 1280x1024+1400+0" << false << QPoint(0, 150) << 1 << 2414 << 150
                                  << 2680 << 2679;
    QTest::newRow("mirrored") << "1280x1024+0+0 1280x1024+0+0" << false << QPoint(0, 150) << 0 << 1014 << 150 << 1280
                              << 1279;
    // Hidden beyond an edge that is no longer outer, or no longer there.
    QTest::newRow("hidden, a monitor plugged in beyond")
        << sideBySide << false << QPoint(1280, 150) << 1 << 2294 << 150 << 2560 << 2559;
    QTest::newRow("hidden, the monitor beyond unplugged")
        << "1280x1024+0+0" << false << QPoint(2560, 150) << 0 << 1014 << 150 << 1280 << 1279;
    // Panels: the window stands beside them, the zone stays at the edge.
    QTest::newRow("a panel at the right edge")
        << "1280x1024+0+0:R48" << false << QPoint(0, 150) << 0 << 966 << 150 << 1280 << 1279;
    // The panel shifts only the docked position, to 48; hiding still takes the window its full
    // width beyond the monitor's edge, to -266.
    QTest::newRow("a panel at the left edge") << "1280x1024+0+0:L48" << true << QPoint(0, 150) << 0 << 48 << 150
                                              << -266 << 0;
    QTest::newRow("a panel on the monitor beyond")
        << "1280x1024+0+0 1280x1024+1280+0:R48" << false << QPoint(0, 150) << 1 << 2246 << 150 << 2560 << 2559;
    QTest::newRow("a panel at the top, the window under it")
        << "1280x1024+0+0:T200" << false << QPoint(0, 150) << 0 << 1014 << 200 << 1280 << 1279;
    // The top is pulled up until the window fits: 1024 - 322 = 702.
    QTest::newRow("the window below the monitor's bottom")
        << "1280x1024+0+0" << false << QPoint(0, 2000) << 0 << 1014 << 702 << 1280 << 1279;
    // Fitting the bottom would give 300 - 322 = -22; the monitor's top wins, so the top is 0.
    QTest::newRow("a monitor lower than the window") << "1280x300+0+0" << false << QPoint(0, 150) << 0 << 1014 << 0
                                                     << 1280 << 1279;
    // With no monitor to go by, the window's own right side serves as the edge: 500 + 266 = 766.
    QTest::newRow("no monitors known") << "" << false << QPoint(500, 150) << 0 << 500 << 150 << 766 << 765;
}

void TestDockPlace::placesOnAnOuterEdge()
{
    QFETCH(QString, monitors);
    QFETCH(bool, leftSide);
    QFETCH(QPoint, window);
    QFETCH(int, monitor);
    QFETCH(int, dockedLeft);
    QFETCH(int, top);
    QFETCH(int, hiddenLeft);
    QFETCH(int, zoneLeft);

    const app::DockPlace place =
        app::PlaceDock(tests::monitorsFromText(monitors), leftSide, {window.x(), window.y(), 266, 322});

    QCOMPARE(place.monitor, monitor);
    QCOMPARE(place.dockedLeft, dockedLeft);
    QCOMPARE(place.top, top);
    QCOMPARE(place.hiddenLeft, hiddenLeft);
    // The right edge is exclusive, one past the zone's first column.
    QCOMPARE(place.edge, leftSide ? zoneLeft : zoneLeft + 1);
    // The zone is one row taller than the 322-pixel window, and starts at the adjusted top rather
    // than the one passed in.
    QCOMPARE(place.revealZone, (platform::Rect{zoneLeft, top, 2, 323}));
}

QTEST_GUILESS_MAIN(TestDockPlace)
#include "test_dock_place.moc"
