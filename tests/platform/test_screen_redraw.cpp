// The watch on the screen's drawing reads an area as drawn only once all of
// it has been drawn since the watch began. A window of our own, mapped with a
// background, is drawn by the X server itself (no compositor here).
#include "platform/qt/event_wait.h"
#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/screen_redraw.h"

#include <QGuiApplication>
#include <QtTest>

#include <xcb/xcb.h>

using platform::ScreenRedrawWatch;

namespace {

const QRect Watched(100, 100, 200, 100);

// Maps a window that the manager leaves alone, filled by the X server.
xcb_window_t drawWindow(xcb_connection_t *connection, const QRect &area)
{
    xcb_screen_t *screen = platform::x11::screen(connection);
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    return window;
}

} // namespace

class ScreenRedrawTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheAreaDrawnOnlyWhenAllOfItIs_data();
    void readsTheAreaDrawnOnlyWhenAllOfItIs();
};

void ScreenRedrawTest::readsTheAreaDrawnOnlyWhenAllOfItIs_data()
{
    QTest::addColumn<QList<QRect>>("drawn");
    QTest::addColumn<bool>("areaDrawn");
    // The X server reports the whole screen as the watch begins: that is no drawing.
    QTest::newRow("nothing") << QList<QRect>{} << false;
    QTest::newRow("all of it at once") << QList<QRect>{Watched.adjusted(-10, -10, 10, 10)} << true;
    QTest::newRow("all of it in two parts")
        << QList<QRect>{{100, 100, 120, 100}, {200, 100, 100, 100}} << true;
    QTest::newRow("most of it") << QList<QRect>{Watched.adjusted(0, 10, 0, 0)} << false;
    QTest::newRow("elsewhere") << QList<QRect>{{400, 400, 200, 100}} << false;
}

void ScreenRedrawTest::readsTheAreaDrawnOnlyWhenAllOfItIs()
{
    QFETCH(QList<QRect>, drawn);
    QFETCH(bool, areaDrawn);
    xcb_connection_t *connection = platform::x11::connection();
    QVERIFY(connection);

    const ScreenRedrawWatch watch(Watched);
    QVERIFY(watch.watching());
    QList<xcb_window_t> windows;
    for (const QRect &area : drawn)
        windows << drawWindow(connection, area);
    platform::processEventsUntil([&watch] { return watch.areaDrawn(); }, 500);
    QCOMPARE(watch.areaDrawn(), areaDrawn);

    for (const xcb_window_t window : windows)
        xcb_destroy_window(connection, window);
    xcb_flush(connection);
}

QTEST_MAIN(ScreenRedrawTest)
#include "test_screen_redraw.moc"
